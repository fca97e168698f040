#pragma once
// What the event list (Window3) and the span list (SpanList) share: a tool
// window over the records of the open document, or over the records one
// timeline window shows, as rows of one list box with hidden columns for
// the row's fill position (column 0), sort keys and the record index.
//
// A row reaches its record through its record-index column, which moves
// with the row through every sort; the rows are refilled from the record
// store at every activation and after every deletion. Commands act on
// exactly the selected rows, in list order (a gapped selection included).
//
// The two windows differ in their columns and cells (the Kind they give)
// and in the record arrays behind them (their overrides). Bodies are split
// by concern: RecordList.cpp (layout, life, menus, keys and pointer),
// _sort (headings, clicks, bands), _zones (the zone column and file time),
// _text (detail text and Copy for Table), _commands (menu commands).
//
// Choices: Delete Record takes out only the deleted rows (the others keep
// their texts and order until the next fill, their record indices renumbered),
// through the store's batch delete (RecordsModule_batchDelete: one pass per
// array, the extent once, the flags once). A deletion made anywhere else (an
// editor's "delete") reaches the open list the same way (followDeletion),
// and the timeline windows' lists of shown records, which a list of a
// timeline window fills from, follow it too. A stale Windex falls back to the
// whole document, where a new list starts. The reset touches only lists that
// are open (one it made would write its default frame over the placement the
// next document brings). A timeline's request selects the row of its record.
// Date columns fit their widest date (ListBox::setColumnFitsCells,
// ListColumnFit.h); the other columns share the rest by their percentages,
// none below its heading and the first 20 characters of its names
// (setColumnShowsChars). The window opens at least as wide as that needs,
// widened from its stored size and kept on the screen, never with a raised
// minimum; it writes the size it was placed at (sizeToStore), so the widening
// never reaches the document. File time and the zone column survive every
// refill; bands are computed in one pass after each fill and sort; the second
// sort is ListBox::SortWithinRuns (Option, or Ctrl+Shift where the window
// manager takes Alt). The drag-out carries UTF-8 text and "Events.txt" /
// "Spans.txt" in a private folder (DragItem::setText); Copy adds an HTML form
// (Clipboard::setHTML). Detail-text sizes are pixels of the target device
// (screen or printer); Print prints the detail text through StyledTextPrinter
// (printDetailText).
//
// Speed: the zone column and file-time dates are worked out on every core
// before they are set; rows are made with room for the zone column; date
// fields are read as views (DateFields::fields) and date, length and key texts
// written at their exact size; Copy for Table writes runs of rows on every
// core. A timeline window's own list commands (bound in
// NewTimelineW_menus.cpp) list its records.

#include "platform/Color.h"
#include "platform/Window.h"
#include "timeline/TimelineListLink.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class ListBox;
class QLabel;
class QPainter;
class PrinterGraphics;
class QPaintDevice;
class TextArea;
class ZORVtimezone;
class NewTimelineW;
namespace WindowPrefs {
struct Columns;
}

class RecordList : public Window, public TimelineListLink {
    Q_OBJECT
public:
    // What a kind of list is made of.
    struct Kind {
        bool spans;
        QString noun;            // "Events" / "Spans": titles and the help title
        int width, height;       // size at creation
        int minWidth, minHeight; // smallest size
        int listHeight;          // the list box's height at creation
        int bottomGap;           // what Event_Resized leaves below the list
        QString headings;        // TAB-joined, the plain layout
        QString widths;          // the plain layout
        QString zoneWidths;      // with the zone column
        int columns;             // the plain layout's column count
        std::vector<int> dateColumns;     // rewritten by file time
        std::vector<int> dataColumns;     // what Copy for Table copies
        std::vector<std::pair<int, int>> keyOf; // heading -> its key column
        int positionKeyColumn;
        int recordColumn;
        QString titleSeparator;  // after the file name in the detail text's title
        QString windowFillTitle; // the title a timeline window's list takes; empty: kept
        const char *activateCode, *windowFillCode, *mouseDownCode, *copyCode, *printCode, *resizeCode;
    };

    explicit RecordList(const Kind &kind);

    // ---- Properties (AV, MessageFrom, Windex, subIsShowing: TimelineListLink) ----
    int RowCount = 0;               // rows written by the last fill that wrote rows
    bool isprint = false;           // the detail text is being built for the printer
    bool CBtimeValue = false;       // dates show the time of day
    bool ListUseMonths = false;     // dates show the month's name
    bool UseGraphFont = false;      // the detail text uses the timelines' font of names
    bool UseGraphSize = false;      // ... and their size
    bool AddTextToExport = false;   // the detail text adds the records' texts at the end
    bool EmbedTextInNames = false;  // ... or under each entry
    bool ExportUseColors = false;   // entries in the records' colours
    bool enablesecondsort = false;  // the list was last sorted by category, not by name
    bool listInFiletime = false;    // dates of zoned records shown in the document's zone
    bool GMT_offset_showing = false; // the zone column is shown

    // ---- Controls ----
    QLabel *StaticText1() const { return m_StaticText1; }
    ListBox *ListBox1() const { return m_ListBox1; }
    TextArea *EditField1() const { return m_EditField1; }

    // ---- List box events (RecordList_sort.cpp) ----
    bool ListBox1_HeaderPressed(int column);
    bool ListBox1_SortColumn(int column);
    bool ListBox1_CellClick(int row, int column);
    void ListBox1_Change();
    bool ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column);
    // The band colour index (0 or 1) of each row, computed in one pass from
    // the sorted column's texts (the whole row when none), after every fill
    // and sort; painting reads it, so the bands never depend on paint order.
    void computeBands();
    // Orders the rows inside each run of equal sorted-column texts by the
    // pressed heading (its key column when it has one), ascending.
    void secondSort(int column);
    int bandOf(int row) const;

    // ---- Menu commands (RecordList_commands.cpp, RecordList_text.cpp) ----
    bool _EditCopy_Action();
    bool _FilePrint_Action();
    bool _ZORVHelpWindow_Action();
    bool _OptionsAppearance_Action();
    bool _OptionsExport_Action();
    bool _OptionsEditRecord_Action();
    bool _ShowFrontTimeline_Action();
    bool _MShowAll_Action();
    bool _OptionsDeleteRecord_Action();
    bool _OptionsCopyforTable_Action();
    bool _OptionsshowGMTOffSet_Action();
    bool _OptionsListinFileTime_Action();
    bool _OptionsCompareTZtimes_Action();

    // What the list commands do: Windex set (-1 the whole document, else a
    // timeline window's index), then shown and redrawn.
    void showFor(int windowIndex);
    // The title after the records listed: "File " and the noun for the whole
    // document, else the timeline window's name and the noun (a window that
    // has closed leaves the list on the whole document).
    void retitle();

    // ---- Rows ----
    // Empties the list and writes one row per record: every record of the
    // document in time order for a windowIndex below 0, else the records
    // timeline window windowIndex lists (none when it is not open). Then
    // the file time and the zone column are brought up to date and the bands
    // computed.
    void fillthelist(int windowIndex);
    void UpdatelistGMToffset();
    void UpdatelistFileTime();
    // Deletes the records of the selected rows, marks the document changed
    // and takes out their rows; the other rows stay until the next fill.
    void deletetherecords();
    // Records of this list's kind went, here or in any other window
    // (newIndex: each old index's new one, 0 for a deleted one): their rows
    // go, and the others keep their texts and places with their record
    // indices renumbered, so each still reaches the record it shows.
    void followDeletion(const std::vector<int> &newIndex);
    virtual void edittherecord(int n) = 0;
    // The record a row shows, from its hidden record-index column.
    int recordOfRow(int row) const;
    // The selected rows in list order.
    std::vector<int> chosenRows() const;

    // ---- Texts (RecordList_text.cpp) ----
    // The detail text of the selected rows (every row when none is), as
    // plain text and the colour each stretch starts with.
    struct DetailText {
        QString text;
        std::vector<std::pair<int, Color>> colours; // (position, colour) where a colour starts
        QString font;
        double size = 0;
    };
    DetailText detailText() const;
    // Builds the detail text into EditField1, styled, all selected. Sizes are
    // pixels of the device the text is for (the screen, or the printer).
    DetailText filldetailtext(QPaintDevice *device = nullptr);
    // Prints the detail text with an inch of margin at the left, right and
    // top of the printable area (PrintingModule's resolution and size) and
    // none at the bottom; the number of pages printed.
    int printDetailText(PrinterGraphics &printer);
    // Empties EditField1 and makes it 10 by 10 again.
    void cleardetailtext();
    // The Copy for Table text of the selected rows.
    QString copyForTableText() const;
    // The text size of the detail text: the list's size or the timelines'
    // name size, scaled to the printer while printing.
    double detailTextSize() const;

    const Kind &kind() const { return m_kind; }
    // The size the document keeps: the one the window was placed at (or
    // had), while it keeps the size it was widened to at its opening.
    QSize sizeToStore() const;

    // ---- Window events (public: the tests raise them as the framework does) ----
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    bool Event_Close() override;
    void Event_Resized() override;
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseEnter() override;
    void Event_MouseMove(int x, int y) override;
    void Event_MouseExit() override;

protected:
    // ---- What each kind supplies ----
    // The records of the document in time order (1-based, element 0 unused) and their count.
    virtual const std::vector<int> &timeOrder() const = 0;
    virtual int recordCount() const = 0;
    // The records a timeline window lists (element 0 the count).
    virtual const std::vector<int> &windowOrder(const NewTimelineW &w) const = 0;
    // Appends the cells of the row of record r at fill position p to cells
    // (empty, with room for every column and the zone column).
    // Called from several threads at once while a list fills: reads only.
    virtual void rowCells(int r, int p, int keyWidth, std::vector<QString> &cells) const = 0;
    // After a whole-document fill (the event list marks equal seconds).
    virtual void afterDocumentFill() {}
    // The record's zone (held by the store; null when none), date strings
    // (one per date column), text and colour.
    virtual const ZORVtimezone *zoneOf(int r) const = 0;
    virtual std::vector<QString> datesOf(int r) const = 0;
    virtual QString textOf(int r) const = 0;
    virtual Color colourOf(int r) const = 0;
    // The entry of a row in the detail text, without the zone text and the final CR.
    virtual QString entryOf(int row, int n) const = 0;
    // The name size of the timelines.
    virtual double graphSize() const = 0;
    // Deletes records (ascending, distinct) from the store.
    virtual void deleteRecords(const std::vector<int> &records) = 0;
    virtual bool &placementFlag() const = 0;
    virtual void enableOwnMenus() {}
    // Event_KeyDown's answer after Command-W.
    virtual bool closeKeyResult() const = 0;

    // True when the stored placement was applied (see the .cpp for when it is).
    bool applyStoredPlacement();
    std::optional<QRect> storedPlacement() const;
    bool standsWherePlaced() const;
    void widenToRead();
    const WindowPrefs::Columns &placementColumns() const;
    QString cell(int row, int column) const;
    QString zoneHeadings() const;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void restoreSelection(int kept);
    void selectRecordRow(int positionInTimeOrder);
    void scrollNear(int row);
    std::vector<QString> dateTexts(int row, bool fileTime) const;
    void showDrag(int x, int y);
    bool secondSortKeyHeld() const;
    void updateCursor();

    const Kind &m_kind;
    QLabel *m_StaticText1 = nullptr;
    ListBox *m_ListBox1 = nullptr;
    TextArea *m_EditField1 = nullptr;
    std::vector<int> m_bands; // band of each row, by row
    bool m_inSortRequest = false;
    bool m_widenAtFill = false; // opened: widened to read once filled
    QSize m_givenSize;          // the size placed at, or had, before the widening
    QSize m_openedSize;         // the size placed and widened at the opening
    std::optional<QRect> m_placedFrom; // the row's placement last applied (left, top, width, height)
    QRect m_placedAt;                  // where that placement (and the widening after) left the window
};
