#pragma once
// The multi-purpose list window. One instance, made invisible at the first
// reference, serves four uses through its list ListBox1 and the hidden list
// L2:
//   - a hidden sorter of category and view names (the caller fills
//     ListBox1, presses heading 0, reads the rows and closes the window;
//     while the instance is in sight, a window of its own sorts);
//   - the span editor's duration picker (modal; a click, the Return key or
//     "cancel" hands the choice over and hides the window);
//   - the zone comparison of record and document dates (compareZones);
//   - the run buffer of the lists' secondary sort (SecondSort, which closes
//     the window when done).
// Whatever one use leaves (title, headings, rows, iszonecompare) stays until
// the window is closed; closing forgets everything, the remembered duration
// picks included.

#include "platform/Window.h"

#include <QString>

class ListBox;
class QLabel;
class QPushButton;

// The span editor's side of the duration picker: the two fields a pick, the
// Return key or "cancel" write for the editor to read once the modal picker
// returns. The span editor carries them (it derives from this) and points
// testwindow::durationTaker at itself before it shows the picker.
struct DurationHandOver {
    int durationpic = 0;   // list number of the chosen span (> 0); -1 after "cancel"
    QString durationtime;  // the chosen span's duration as a record date string
};

class testwindow : public Window, public ImplicitInstance<testwindow> {
    Q_OBJECT
public:
    testwindow();

    // The picker's titles, and the layout title no use ever shows.
    static inline const QString addTitle = QStringLiteral("add duration to  start");
    static inline const QString subtractTitle = QStringLiteral("subtract duration from end");
    static inline const QString layoutTitle = QStringLiteral("Bad Records");

    // Controls.
    ListBox *ListBox1() const { return m_ListBox1; }
    QPushButton *PushButton1() const { return m_PushButton1; } // "close", or "cancel" in the picker
    QLabel *StaticText1() const { return m_StaticText1; }      // the picker's hint
    ListBox *L2() const { return m_L2; }                       // the secondary sort's buffer, never shown

    // Control handlers.
    bool ListBox1_SortColumn(int column);
    void ListBox1_Open();
    bool ListBox1_CellClick(int row, int column, int x, int y);
    void PushButton1_Action();
    // The Copy command: rows of ListBox1 from column 1 on (see copyText).
    bool _Editcopy_Action();

    // Orders every run of rows of list whose primary texts are equal (letter
    // case ignored) by the secondary column, in place, keeping the runs where
    // they are. Closes this window when done, also when there is nothing to
    // do (fewer than two rows, or a column outside the list).
    void SecondSort(ListBox &list, int primary, int secondary, bool ascending);

    // Fills ListBox1 with the record-zone and document-zone dates of every
    // span (spans true) or event, in time order, and shows the window. Only
    // for a document with a zone: without one it is a NilObjectException,
    // raised before the window changes.
    void compareZones(bool spans);

    // The text Copy puts on the clipboard: per row, every cell from column 1
    // on followed by a TAB, then a carriage return.
    QString copyText() const;

    // The remembered list number for the current title, or -1 when none is
    // remembered or its row is no longer in the list (spans deleted since).
    int rememberedListNumber() const;

    int TheAddListNumber = -1;       // list number last picked under the adding title; -1 none
    int theSubtractListNumber = -1;  // list number last picked under any other title; -1 none
    bool iszonecompare = false;      // ListBox1 shows a zone comparison
    // The span editor that showed the picker; a pick or "cancel" writes there.
    DurationHandOver *durationTaker = nullptr;

protected:
    bool Event_KeyDown(const QString &key) override;
    void Event_Resized() override;
    void Event_EnableMenuItems() override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    bool hasLayoutTitle() const;
    bool isAddTitle() const { return Title() == addTitle; }
    void remember(int listNumber);
    void handOver(int durationpic, const QString &durationtime);
    void fillZoneRows(bool spans, const QString &fileTag);

    ListBox *m_ListBox1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QLabel *m_StaticText1 = nullptr;
    ListBox *m_L2 = nullptr;
};
