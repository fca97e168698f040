#pragma once
// The iCalendar import window: it reads one iCalendar file at a time
// (through IcsReader), lists its entries in the staging list iLB, lets the
// user make entries events or spans, colour them and give them import
// categories, and builds a new timeline from the list.
//
// Staging list columns: 0 name, 1 start, 2 end (SQL date-time texts),
// 3 zone, 4 type ("Event"/"Span" from the cut-off, "EVENT"/"SPAN" set by
// hand; read without regard to letter case), 5 duration text, 6 colour
// swatch, 7 category; hidden: 8 the entry's number, 9 start rank, 10
// duration rank, 11 the entry's number zero-padded (the builder's key).
// Ranks and padded numbers widen to the digits of the entry count, so they
// sort as text.
//
// Bodies: Wical1.cpp (window, controls, small handlers), Wical1_read.cpp
// (reading, WakeUp, errors), Wical1_list.cpp (filling and the list's
// events), Wical1_commands.cpp (the PB buttons), Wical1_build.cpp (the new
// timeline).
//
// File > "import ical" (App_import.cpp) has readCalendar read and check the
// file first; only a file with events resets the document. A broken file is
// reported with the step and line and nothing is listed. A new import resets
// the import categories with their popup, the calendar's zone name and name;
// "import" and the File command stop when a save is cancelled or fails; the
// built timeline is untitled. Ranks come from 64-bit seconds. The build uses
// TZ_getOffset, App::showMainTimeline and Wmergedup::ShowNotice.

#include "editors/CategoryHosts.h"
#include "import/icsRecord.h"
#include "import/icsTimezone.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class CheckBox;
class GroupBox;
class IcsReader;
class Label;
class ListBox;
class PopupMenu;
class QPainter;
class QPushButton;
class TextArea;
class TextField;
class TimeControl;

class Wical1 : public Window, public ImplicitInstance<Wical1>, public ImportCategoryHost {
    Q_OBJECT
public:
    Wical1();

    enum Column {
        ColName = 0, ColStart, ColEnd, ColZone, ColType, ColDuration, ColColor, ColCategory,
        ColNumber, ColStartRank, ColDurationRank, ColKey
    };
    // The buttons of PB by index.
    enum Button { PBspan = 0, PBevent, PBdo, PBcolor, PBnewcat, PBapply, PBimport, PBendimport, PBbadrecords };

    // ---- Controls ----
    GroupBox *GroupBox1() const { return m_GroupBox1; }
    GroupBox *GroupBox2() const { return m_GroupBox2; }
    GroupBox *GroupBox3() const { return m_GroupBox3; }
    Label *StaticText1() const { return m_StaticText1; }
    Label *StaticText2() const { return m_StaticText2; }
    Label *StaticText3() const { return m_StaticText3; }
    Label *StaticText4() const { return m_StaticText4; }
    Label *StaticText5() const { return m_StaticText5; }
    Label *StaticText6() const { return m_StaticText6; }
    QPushButton *PB(int index) const;
    PopupMenu *PopupMenu1() const override { return m_PopupMenu1; }
    ::Rectangle *Rectangle1() const override { return m_Rectangle1; }
    CheckBox *CheckBox1() const { return m_CheckBox1; }
    TimeControl *TimeControl1() const { return m_TimeControl1; }
    TextField *EditField2() const { return m_EditField2; }
    ListBox *iLB() const { return m_iLB; }
    TextArea *EditField1() const { return m_EditField1; }

    // ---- Handlers ----
    void PB_Action(int index);
    void PopupMenu1_Change();
    void iLB_Open();
    bool iLB_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column);
    bool iLB_CellClick(int row, int column);
    void iLB_Change();
    bool iLB_SortColumn(int column);
    bool _ZORVHelpWindow_Action();

    // ---- Reading ----
    // Reads and checks the file before anything else changes: false, after
    // telling the user what is wrong (doerror), when it cannot be read, is
    // damaged or holds no event to import.
    static bool readCalendar(const FolderItemPtr &file, IcsReader &reader);
    // Starts the import of a file readCalendar read: the window is reset and
    // shown, and the staging list filled with the reader's entries.
    void WakeUp(const FolderItemPtr &file, IcsReader &&reader);
    void initialize_ical2();
    void fillListbox();
    // Tells the user why the file cannot be imported.
    static void doerror(const QString &fileName, const QString &reason);

    // ---- Building ----
    void icalToZORV();
    void FillZORVrecords();
    void showRecordsWithoutTimeline();

    // ---- Properties ----
    int ilbcount = 0;                       // the staging list's last row when the build started
    int heldsortcolumn = 0;                 // the heading last pressed
    bool isittoZORV = false;                // a build has started
    QString calFileTimezone;                // the calendar's zone name (X-WR-TIMEZONE)
    QString filename;                       // the name of the file being imported
    FolderItemPtr F_ical;                   // the file being imported
    std::vector<icsRecord> icsRecords{icsRecord()};   // entries from index 1
    std::vector<icsTimezone> icsTZs{icsTimezone()};   // zones from index 1
    std::int64_t eventCutOffDuration = 0;   // entries at most this long (seconds) are events
    std::optional<icsTimezone> calFiletz;   // the staged zone named calFileTimezone, found by the build
    bool badrecord = false;                 // never set: "Bad Records" stays hidden
    QString calname;                        // the calendar's name (X-WR-CALNAME)

    // The calendar's name made safe as a file name: no "/", "\", control
    // characters or leading dots, at most 100 characters.
    static QString safeFileName(const QString &name);

protected:
    void Event_Activate() override;
    void Event_Resized() override;
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;

private:
    void Layout();
    void CreateControls();
    void createTypeGroup();
    void createColorAndCategoryGroups();
    void createListAndButtons();
    QPushButton *makePB(int index, const QString &caption, int left, int top, int width, int height);
    void AddMenuHandlers();

    // The record behind a staging row (its column 8), or none.
    icsRecord *recordOfRow(int row);
    // The zone cell of an entry.
    QString zoneText(const icsRecord &r) const;
    // Rows of the list whose selection flag is set.
    std::vector<int> selectedRows() const;

    // The staging commands.
    void makeSpans();
    void makeEvents();
    void retypeFromCutOff();
    void colorSelected();
    void newCategory();
    void applyCategory();
    void importCommand();
    void endImport();

    GroupBox *m_GroupBox1 = nullptr;
    GroupBox *m_GroupBox2 = nullptr;
    GroupBox *m_GroupBox3 = nullptr;
    Label *m_StaticText1 = nullptr;
    Label *m_StaticText2 = nullptr;
    Label *m_StaticText3 = nullptr;
    Label *m_StaticText4 = nullptr;
    Label *m_StaticText5 = nullptr;
    Label *m_StaticText6 = nullptr;
    std::vector<QPushButton *> m_PB;
    PopupMenu *m_PopupMenu1 = nullptr;
    ::Rectangle *m_Rectangle1 = nullptr;
    CheckBox *m_CheckBox1 = nullptr;
    TimeControl *m_TimeControl1 = nullptr;
    TextField *m_EditField2 = nullptr;
    ListBox *m_iLB = nullptr;
    TextArea *m_EditField1 = nullptr;
};
