#pragma once
// The event editor: the name, descriptive text, date, category, colour and
// time zone of one event. There is only ever one (its implicit instance);
// its own commands hide it and never close it, so its fields and held
// values live on between uses.
//
// Two modes, told apart by whether "record" is enabled: new-event mode
// ("record" and "Done (make TimeLine)") and edit mode on event
// RecordsModule::TheRecordToEdit ("Save Edit", "delete", "cancel"). Callers
// set the mode and the one-shot requests isanedit / isSearch / messagefrom,
// then show the editor; its next activation acts on them.
//
// Bodies by concern:
//   Window1.cpp            construction, controls, accessors, menu binding
//   Window1_lifecycle.cpp  open, activation, deactivation, resize, move, placement
//   Window1_store.cpp      the date string, storing, the time order; record, Save Edit, Done, cancel
//   Window1_fields.cpp     name, colour and category fields; loading an event or a date
//   Window1_dates.cpp      quick entry, date paste and drop, calendar, clock, zero time
//   Window1_step.cpp       next and previous event; deleting an event
//   Window1_menus.cpp      menu enabling, keys, the colour drag, help, find
//
// It is a CalendarOpener, a TimeZoneHost (kind 1, STtz its zone label) and a
// SearchHost. Choices: activation clears holdTZ only in new-event mode, so an
// edited event keeps its zone; in edit mode only a load shows the stored
// colour and category, later activations keep the user's unsaved ones and
// refill the category rows (RecordEditing::refillKeepingCategory finds the
// chosen category again by name after deletions); a category made from the
// popup's "New Category" is in the rows when the dialog returns. MakeRecord
// takes the zone rule's year from HoldEstring (the database window stages
// events without the date box). DeleteTheRecord renumbers TheRecordToEdit and
// App::dupevents (and hides an editor whose event it deleted), works out every
// media key move before making any, and compares a zoned event with the extent
// in the document's zone; Save Edit leaves dupevents alone; a loaded day
// beyond the month selects its last day. EditorMenus sets menu items only
// while the application has a bar (the writer makes the editor for its "RE,"
// line).

#include "editors/CalendarOpener.h"
#include "editors/RecordEditing.h"
#include "editors/TimeZoneHost.h"
#include "platform/Color.h"
#include "platform/Date.h"
#include "platform/Window.h"
#include "search/WSearch.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class DateInputCC;
class ImageWell;
class Label;
class PopupMenu;
class QPushButton;
class Rectangle;
class Separator;
class TextArea;
class TextField;
class ZORVtimezone;

class Window1 : public Window,
                public ImplicitInstance<Window1>,
                public CalendarOpener,
                public SearchHost,
                public TimeZoneHost {
    Q_OBJECT
public:
    // The control-array kinds of this window: a label and a separator told
    // apart by an element index.
    class StaticText1Element;
    class Separator1Element;

    Window1();

    // ---- Properties --------------------------------------------------------
    int Ecategoryhold = 0;     // the category popup's row kept across a rebuild of its rows
    QString HoldEstring;       // record date string of the event to store (BuildTimeString, the database window)
    QString holdstring;        // record date string Filldatafields puts into the date box
    QString messagefrom;       // "EditList": opened on a listed event; "no body" otherwise
    bool shiftthedate = false; // declared; nothing uses it
    bool isthisamerge = false; // the merge walks through events with duplicate dates
    QString thename;           // name of the event to store
    QString thetext;           // descriptive text of the event to store
    Color thecolor{0, 0, 0};   // colour of the event to store
    int thecategory = 0;       // category number of the event to store, 0 for none
    bool isanedit = false;     // the next activation loads event TheRecordToEdit
    bool cbquick = false;      // quick typed date entry is on
    bool isSearch = false;     // filled from search results: the next activation keeps everything
    DateInputCC *datebox = nullptr;            // the embedded date-input control
    // holdTZ (the zone of the event edited or made) and TZW (its time-zone
    // drawer) come from TimeZoneHost.

    // ---- Controls ----------------------------------------------------------
    QPushButton *done() const { return m_done; }        // "Done (make TimeLine)"
    TextField *EditField2() const { return m_EditField2; } // the name
    Label *StaticText1(int index) const;                  // elements 6 "NAME:", 7 "color", 8 "Category"; null otherwise
    TextArea *EditField3() const { return m_EditField3; } // the descriptive text
    Label *StaticText8() const { return m_StaticText8; }
    Rectangle *Rectangle1() const { return m_Rectangle1; } // the event's colour
    PopupMenu *PopupMenu6() const { return m_PopupMenu6; } // the category
    QPushButton *record() const { return m_record; }
    Rectangle *Rectangle2() const { return m_Rectangle2; } // the chosen category's colour
    QPushButton *saveEdit() const { return m_saveEdit; }
    Separator *Separator1(int index) const;               // elements 0 and 4; null otherwise
    QPushButton *cancel() const { return m_cancel; }
    QPushButton *delete_() const { return m_delete; }     // "delete" (a keyword of the language)
    TextField *EFQ1() const { return m_EFQ1; }            // quick date entry
    Label *StaticText10() const { return m_StaticText10; } // the quick entry's field order
    ImageWell *IWtz() const { return m_IWtz; }            // the globe: opens the time-zone window
    Label *StaticText11() const { return m_StaticText11; } // "TZ = "
    Label *STtz() const { return m_STtz; }                // the zone's code, "?" for none

    // ---- Control handlers --------------------------------------------------
    void done_Action();
    void EditField2_LostFocus();
    void EditField2_GotFocus();
    bool Rectangle1_MouseDown(int x, int y);
    void PopupMenu6_Open();
    void PopupMenu6_Change();
    void record_Action();
    void saveEdit_Action();
    void cancel_Action();
    void delete_Action();
    void EFQ1_LostFocus();
    void EFQ1_GotFocus();
    void StaticText10_Open();
    bool StaticText10_MouseDown(int x, int y);
    bool IWtz_MouseDown(int x, int y);
    void IWtz_Open();

    // ---- Menu handlers (each returns false) ----------------------------------
    bool _ZORVHelpWindow_Action();
    bool _EditDatePaste_Action();
    bool _editcalendar_Action();
    bool _MacDatestartdate_Action();
    bool _RecordOptionsZeroSeconds_Action();
    bool _RecordOptionsTextInput_Action();
    bool _RecordOptionsNextRecord_Action();
    bool _RecordOptionsPreviousRecord_Action();
    bool _EditDatePasteSet_Action();
    bool _editfind_Action();

    // ---- Methods -----------------------------------------------------------
    // The date box as a record date string, into HoldEstring; the year field
    // loses its leading zeros. The flag has no effect.
    void BuildTimeString(bool flag = true);
    // Inserts event n into the time order Esorted (1..Ecount-1 hold the others).
    void SortEvents(int n);
    // Writes the staged values into event n and places it in the time order.
    void MakeRecord(int n);
    // Removes event n and renumbers everything keyed by event index.
    void DeleteTheRecord(int n);
    // holdstring into the date box; messagefrom becomes "no body".
    void Filldatafields();
    // Event TheRecordToEdit into every control, in edit mode.
    void filltheeditevent();
    // The search dialog's confirmation: close it and show the results.
    void searchdo() override;

    // The two button arrangements.
    void setNewEventMode();
    void setEditMode();

    // ---- TimeZoneHost ----------------------------------------------------------
    int zoneHostKind() const override { return 1; }
    Label *zoneLabel() const override { return m_STtz; }

    // ---- CalendarOpener ------------------------------------------------------
    int calendarSource() const override { return 1; }
    bool saveEditVisible() const override;
    void takeCalendarDates(const QString &start, const QString &end) override;

    // ---- Shared with the windows that fill the editor ------------------------
    // The category popup's row of category number k, and back.
    static int categoryRow(int k) { return RecordEditing::categoryRow(k); }
    static int categoryOfRow(int row) { return RecordEditing::categoryOfRow(row); }
    // A record date string into the date box: year and era, month, day and
    // time. A month or day of 0 selects the first row when zeroIsFirstRow,
    // else no row; a day beyond the month's rows selects its last day.
    void setEventDate(const QString &date, bool zeroIsFirstRow);
    // Selects the category row of k and paints Rectangle2 in its colour.
    void showCategory(int k);
    // Text dropped on the window is read for a date like a paste.
    void Event_DropObject(const QMimeData *data, int x, int y) override;
    // The parsed date of the last paste or drop; none before the first.
    const std::optional<Date> &parsedDate() const { return D_P; }

protected:
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_Resized() override;
    void Event_Moved() override;
    bool Event_KeyDown(const QString &key) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_EnableMenuItems() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Applies the remembered placement once per loaded document.
    void thewindow();

    int month = 0;                 // declared; nothing uses it
    int ecategorycounthold = 0;    // rows of PopupMenu6 at its last fill
    std::optional<Date> D_P;       // the date parsed from pasted or dropped text
    bool e1hasfocus = false;       // declared; nothing sets it
    bool efq1gotfocus = false;     // EFQ1 holds the focus
    bool namegotfocus = false;     // EditField2 holds the focus

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void BindControlEvents();
    void AddMenuHandlers();
    // Steps shared by the handlers.
    void fillCategoryRows();
    void readControlsForStore();
    bool yearMissing();
    bool askDuplicate(const QString &otherName);
    void hideDateItems();
    void loadSteppedEvent(int n);
    void takeDateFromText(const QString &text);
    void showHeldZone();
    void replaceVisibleZoneWindow();
    bool zoneWindowVisible() const;

    QPushButton *m_done = nullptr;
    TextField *m_EditField2 = nullptr;
    std::vector<Label *> m_StaticText1 = std::vector<Label *>(9);
    TextArea *m_EditField3 = nullptr;
    Label *m_StaticText8 = nullptr;
    Rectangle *m_Rectangle1 = nullptr;
    PopupMenu *m_PopupMenu6 = nullptr;
    QPushButton *m_record = nullptr;
    Rectangle *m_Rectangle2 = nullptr;
    QPushButton *m_saveEdit = nullptr;
    std::vector<Separator *> m_Separator1 = std::vector<Separator *>(5);
    QPushButton *m_cancel = nullptr;
    QPushButton *m_delete = nullptr;
    TextField *m_EFQ1 = nullptr;
    Label *m_StaticText10 = nullptr;
    ImageWell *m_IWtz = nullptr;
    Label *m_StaticText11 = nullptr;
    Label *m_STtz = nullptr;
};
