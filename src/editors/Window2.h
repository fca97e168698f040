#pragma once
// The span editor: the name, descriptive text, colour, category, time zone,
// auto-update flag and the two instants ("From:" and "To:") of one span.
// There is only ever one (its implicit instance); its own commands hide it
// and never close it, so its fields and held values live on between uses.
// Other windows also use it as the service that stores, orders and deletes
// spans (MakeTheSpanRecord, SSortEvents, deletethespan).
//
// Two modes, told apart by the buttons: new-span mode ("record" and "make
// timeline" shown and enabled) and edit mode on span therecordtoedit
// ("save Edit" and "delete"); "cancel" is always there. Callers set the
// mode and the one-shot requests messagefrom / isSearch, then show the
// editor; its next activation acts on them.
//
// Bodies by concern:
//   Window2.cpp            construction, controls, accessors, menu binding, modes
//   Window2_lifecycle.cpp  open, activation, deactivation, resize, move, placement
//   Window2_store.cpp      the date strings, storing, the start order, the auto-update list;
//                          record, save Edit, make timeline, cancel
//   Window2_step.cpp       loading a span, next and previous span; deleting a span
//   Window2_fields.cpp     name, colour, category and zone fields, drops, keys, menus, help, find
//   Window2_dates.cpp      dates in pasted or dropped text, quick entry, calendar, clock, switch, zero time
//   Window2_durations.cpp  adding a span's duration to the start or taking it from the end
//
// Choices: an edited span keeps its zone, and its unsaved colour, category and
// auto-update box, across activations; the zone rule reads HoldSstring1;
// deletethespan keeps therecordtoedit in step (an editor whose span went
// returns to a new span), rebuilds Ssorted by a stable sort when it did not
// hold the span, and drops auto-update indices that name no span; save Edit
// shows "Auto Update" as the flag stands; SSortEvents finds its place by
// binary search (equal starts: the newer first). Pasted or dropped text is
// read by QuickDateEntry::findTwoDates. The duration list is built in one
// batch (ListBox::AddRows); a subtraction that ends on day 0 gives the last
// day of the month before; the list's close box counts as "cancel".

#include "editors/CalendarOpener.h"
#include "editors/RecordEditing.h"
#include "editors/TimeZoneHost.h"
#include "model/testwindow.h"
#include "platform/Color.h"
#include "platform/Date.h"
#include "platform/Window.h"
#include "search/WSearch.h"

#include <QString>
#include <optional>
#include <vector>

class CheckBox;
class DateInputCC;
class ImageWell;
class Label;
class Line;
class PopupMenu;
class QPushButton;
class Rectangle;
class Separator;
class TextArea;
class TextField;

class Window2 : public Window,
                public ImplicitInstance<Window2>,
                public CalendarOpener,
                public SearchHost,
                public TimeZoneHost,
                public DurationHandOver {
    Q_OBJECT
public:
    // The control-array kinds of this window: a label, a line and a
    // separator told apart by an element index.
    class StaticText1Element;
    class Line1Element;
    class Separator1Element;

    Window2();

    // ---- Properties --------------------------------------------------------
    int Scategoryhold = 0;     // the category popup's row kept across a rebuild of its rows
    QString HoldSstring1;      // start of the span to store, as a record date string
    QString HoldSstring2;      // end of the span to store
    // durationpic and durationtime (the duration list's hand-over) come from DurationHandOver.
    QString year1;             // year text the free-text reader found for the start
    QString year2;             // the same for the end
    QString thename;           // name of the span to store
    QString thetext;           // descriptive text of the span to store
    Color thecolor{0, 0, 0};   // colour of the span to store
    int thecategory = 0;       // category number of the span to store, 0 for none
    int therecordtoedit = 0;   // index of the span shown in edit mode
    bool messagefrom = false;  // the next activation loads span therecordtoedit
    bool cbquick = false;      // quick typed date entry is on
    bool isSearch = false;     // filled from search results: the next activation keeps everything
    DateInputCC *datebox1 = nullptr; // the start date box ("From:")
    DateInputCC *datebox2 = nullptr; // the end date box ("To:")
    // holdTZ (the zone of the span edited or made) and TZW (its time-zone
    // drawer) come from TimeZoneHost.

    // ---- Controls ----------------------------------------------------------
    Rectangle *Rectangle3() const { return m_Rectangle3; }   // the span's colour behind the text's caption
    Label *StaticText8() const { return m_StaticText8; }     // "Descriptive Text :"
    TextField *EditField2() const { return m_EditField2; }   // the name
    Label *StaticText1(int index) const;                     // elements 6 to 10; null otherwise
    TextArea *EditField3() const { return m_EditField3; }    // the descriptive text
    Line *Line1(int index) const;                            // element 6; null otherwise
    Rectangle *Rectangle1() const { return m_Rectangle1; }   // the span's colour
    PopupMenu *PopupMenu6() const { return m_PopupMenu6; }   // the category
    QPushButton *srecord() const { return m_srecord; }       // "record"
    QPushButton *scancel() const { return m_scancel; }       // "cancel"
    Rectangle *Rectangle2() const { return m_Rectangle2; }   // the chosen category's colour
    Separator *Separator1(int index) const;                  // elements 1 and 2; null otherwise
    QPushButton *sdone() const { return m_sdone; }           // "make timeline"
    QPushButton *sdelete() const { return m_sdelete; }       // "delete"
    QPushButton *ssaveedit() const { return m_ssaveedit; }   // "save Edit"
    CheckBox *CBupdate() const { return m_CBupdate; }        // "Auto Update"
    TextField *EFQ1() const { return m_EFQ1; }               // quick entry of the start
    TextField *EFQ2() const { return m_EFQ2; }               // quick entry of the end
    Label *StaticText13() const { return m_StaticText13; }   // the quick entry's field order
    ImageWell *IWtz() const { return m_IWtz; }               // the globe: opens the time-zone window
    Label *StaticText9() const { return m_StaticText9; }     // "TZ = "
    Label *STtz() const { return m_STtz; }                   // the zone's code, "?" for none

    // ---- Control handlers --------------------------------------------------
    void EditField2_LostFocus();
    void EditField2_GotFocus();
    bool Rectangle1_MouseDown(int x, int y);
    void PopupMenu6_Open();
    void PopupMenu6_Change();
    void srecord_Action();
    void scancel_Action();
    void sdone_Action();
    void sdelete_Action();
    void ssaveedit_Action();
    void EFQ1_LostFocus();
    void EFQ2_LostFocus();
    void EFQ2_GotFocus();
    void StaticText13_Open();
    bool StaticText13_MouseDown(int x, int y);
    bool IWtz_MouseDown(int x, int y);
    void IWtz_Open();

    // ---- Menu handlers (each returns false) ----------------------------------
    bool _ZORVHelpWindow_Action();
    bool _EditDatePaste_Action();
    bool _editcalendar_Action();
    bool _MacDateenddate_Action();
    bool _MacDatestartdate_Action();
    bool _RecordOptionsSwitchDates_Action();
    bool _AddIntervaltostart_Action();
    bool _AddIntervalfromEnd_Action();
    bool _RecordOptionsZeroSeconds_Action();
    bool _RecordOptionsTextInput_Action();
    bool _RecordOptionsNextRecord_Action();
    bool _RecordOptionsPreviousRecord_Action();
    bool _EditDatePasteSet_Action();
    bool _editfind_Action();

    // ---- Methods -----------------------------------------------------------
    // Both date boxes as record date strings, into HoldSstring1 and
    // HoldSstring2; the year fields lose their leading zeros.
    void BuildTimeString();
    // HoldSstring1 and HoldSstring2 into the two date boxes.
    void Sfilldatafields();
    // Inserts span n into the start order Ssorted (1..Scount-1 hold the
    // others) and finds the latest-ending span again.
    void SSortEvents(int n);
    // Writes the staged values into span n and places it in the start order.
    void MakeTheSpanRecord(int n);
    // Removes span n and renumbers everything keyed by span index.
    void deletethespan(int n);
    // The duration list: one row per span in start order, in testwindow.
    void dothedurations();
    // Looks for one or two dates in text and fills the boxes: two dates in
    // time order, one date into the box whichfocus names; says so when the
    // text holds none.
    void Parsethedate(const QString &text);
    // The search dialog's confirmation: close it and show the results.
    void searchdo() override;

    // The two button arrangements.
    void setNewSpanMode();
    void setEditMode();
    // True in new-span mode.
    bool newSpanMode() const;

    // The box that pasted or dropped text fills: 1 the start, 2 the end.
    int whichFocus() const { return whichfocus; }
    // Text dropped on the window; its height chooses the date box.
    void Event_DropObject(const QMimeData *data, int x, int y) override;

    // ---- TimeZoneHost ----------------------------------------------------------
    int zoneHostKind() const override { return 2; }
    Label *zoneLabel() const override { return m_STtz; }

    // ---- CalendarOpener ------------------------------------------------------
    int calendarSource() const override { return 2; }
    bool saveEditVisible() const override;
    void takeCalendarDates(const QString &start, const QString &end) override;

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

    // Span therecordtoedit into every control, in edit mode.
    void loadtheeditvalues();
    // Applies the remembered placement once per loaded document.
    void thewindow();

    int scategorycounthold = 0;    // rows of PopupMenu6 at its last fill
    std::optional<Date> d_P1;      // the date read from free text for the start
    std::optional<Date> d_P2;      // the same for the end
    int whichfocus = 0;            // the box that pasted or dropped text fills
    bool namegotfocus = false;     // EditField2 holds the focus
    bool eq2gotfocus = false;      // EFQ2 holds the focus

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void BindControlEvents();
    void AddMenuHandlers();
    // Steps shared by the handlers.
    void fillCategoryRows();
    void showCategory(int k);
    void refreshColourSample();
    void showHeldZone();
    void showEditedSpan(int n);
    bool readDatesForStore();
    void readControlsForStore();
    void flagForUpdate(int n);
    void unflagForUpdate(int n);
    void hideDateItems();
    void giveMenusBack();
    void loadSteppedSpan(int n);
    void rebuildStartOrder();
    bool pickDuration(const QString &title);

    Rectangle *m_Rectangle3 = nullptr;
    Label *m_StaticText8 = nullptr;
    TextField *m_EditField2 = nullptr;
    std::vector<Label *> m_StaticText1 = std::vector<Label *>(11);
    TextArea *m_EditField3 = nullptr;
    std::vector<Line *> m_Line1 = std::vector<Line *>(7);
    Rectangle *m_Rectangle1 = nullptr;
    PopupMenu *m_PopupMenu6 = nullptr;
    QPushButton *m_srecord = nullptr;
    QPushButton *m_scancel = nullptr;
    Rectangle *m_Rectangle2 = nullptr;
    std::vector<Separator *> m_Separator1 = std::vector<Separator *>(3);
    QPushButton *m_sdone = nullptr;
    QPushButton *m_sdelete = nullptr;
    QPushButton *m_ssaveedit = nullptr;
    CheckBox *m_CBupdate = nullptr;
    TextField *m_EFQ1 = nullptr;
    TextField *m_EFQ2 = nullptr;
    Label *m_StaticText13 = nullptr;
    ImageWell *m_IWtz = nullptr;
    Label *m_StaticText9 = nullptr;
    Label *m_STtz = nullptr;
};
