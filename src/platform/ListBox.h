#pragma once
// The list box control: rows of text cells in columns, with headings that
// sort the list when pressed. The rows, the sorting and the selection live in
// the control's own model and work whether or not the control is ever shown,
// so a list that is never put on screen serves as a sorter.
//
// Sorting compares cell texts without regard to letter case and keeps rows
// with equal texts in the order they had (a stable sort), so "Alpha" and
// "ALPHA" always end up next to each other.
//
// A heading press, by the user or from code (HeadingIndex / PressHeader):
//   - the user's press first raises HeaderPressed; true there ends the press;
//   - a user's press on the heading that is already pressed reverses that
//     column's direction (a press from code never does, so pressing a
//     heading from code twice gives the same order);
//   - the heading becomes the pressed one (HeadingIndex), then SortColumn is
//     raised; true there means the handler arranged the order itself;
//     otherwise the column becomes the sorted column and the list sorts by it
//     in that column's direction (direction 0 marks it without sorting).
// A press from code made inside one of these handlers raises no events
// again: it only marks and sorts, so a handler can press other headings.
//
// Column widths come as one text, one entry per column, separated by commas:
// "25%" a share of the list's width, "40" pixels, "2*" a share of what the
// other entries leave (a lone "*" is "1*"). An entry of 0 in any form hides
// its column, whose cells keep their texts. Columns without an entry share
// what is left equally.
//
// A line longer than its cell is painted cut as the column's fit measures
// it (Elision::shown): its first characters and "…", laid out alone within
// the cell.
//
// Rows, columns and cells are counted from 0. A row or column outside the
// list is an OutOfBoundsException.
//
// Speed: the sort folds each key once, on every core, compares first the keys'
// first eight code units packed into two numbers, and puts the rows in order
// in place. A list window (the event and span lists, the database window's
// records, the Found list, the Media List, the iCalendar import window) opens
// at least as wide as ReadableWidth asks, through ScreenPlacement's
// widenOnScreen.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTreeView;
class ListBoxModel;
class ListColumnFit;
struct ListBoxRow;
struct ListRowShapes;

class ListBox : public QWidget {
    Q_OBJECT
public:
    // Sort directions of a column.
    enum SortDirection { SortNone = 0, SortAscending = 1, SortDescending = -1 };
    // Alignment codes of columns and cells (0: the column's, or left).
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };
    // Grid-line styles.
    enum GridStyle { GridDefault = 0, GridNone = 1, GridThinDotted = 2, GridThinSolid = 3 };

    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    // ---- Columns and headings ---------------------------------------------
    int ColumnCount() const;
    // Cells of dropped columns are lost; new columns start empty, ascending.
    void setColumnCount(int count);
    bool HasHeading() const { return m_hasHeading; }
    void setHasHeading(bool shown);
    QString Heading(int column) const;
    // Column -1 sets every heading from one TAB-joined text: field i is the
    // heading of column i, columns without a field get an empty heading.
    void setHeading(int column, const QString &text);
    void setHeadings(const QString &tabJoined) { setHeading(-1, tabJoined); }
    QString ColumnWidths() const;
    void setColumnWidths(const QString &widths);
    // The width in pixels the column has now; 0 for a hidden column.
    int ColumnWidthActual(int column) const;
    // When on, the widths leave room for the vertical scroll bar, and a
    // column given as a share or a percentage gets at least what it needs:
    // its heading whole and the characters it shows (setColumnShowsChars).
    // The room comes from the columns above their needs, which keep their
    // proportions among themselves.
    void setColumnsFitHeadings(bool fit);
    // A column that shows chars characters needs the first chars characters
    // of each of its cells counted as below (shorter cells whole, WholeCells
    // every cell whole, 0 nothing), with the mark of a cut where a cell is longer.
    static constexpr int WholeCells = 1 << 24;
    // What list windows open wide enough to show of each name.
    static constexpr int NameChars = 20;
    void setColumnShowsChars(int column, int chars);
    // The list's width at which every shown column gets what it needs (a
    // column given in pixels or fitting its cells takes its width): for a
    // window that opens wide enough to read its list.
    int ReadableWidth() const;
    // When on, the columns are never laid out narrower than ReadableWidth:
    // a narrower list scrolls sideways instead of cutting what they show.
    void setColumnsScrollWhenNarrow(bool scroll);
    // A column that fits its cells is as wide as its widest cell (of every
    // row, found without shaping each: see ListColumnFit.h) and its
    // heading, while headings fit, whatever its entry says;
    // the percentages and shares of the other columns then divide what it
    // leaves in their proportions.
    void setColumnFitsCells(int column, bool fit);
    int ColumnAlignment(int column) const;
    void setColumnAlignment(int column, int alignment);
    // An editable column's cells are edited in place (double click or F2);
    // columns are plain when made.
    bool ColumnEditable(int column) const;
    void setColumnEditable(int column, bool editable);
    bool ColumnsResizable() const;
    void setColumnsResizable(bool resizable);

    // ---- Rows and cells ----------------------------------------------------
    int ListCount() const;
    int RowCount() const { return ListCount(); }
    // The row added or inserted last; -1 when none was since the list was emptied.
    int LastIndex() const { return m_lastIndex; }
    // Adds a row at the end with text in column 0 (and further columns from
    // the further texts).
    void AddRow(const QString &text);
    void AddRow(const QStringList &cells);
    // Appends many rows at once (one model change: for lists of many rows).
    void AddRows(const std::vector<QStringList> &rows);
    // The same, taking the cells over instead of copying them.
    void AddRows(std::vector<std::vector<QString>> &&rows);
    // Appends count rows made by make(i, cells) on every core (see
    // ParallelFor.h: make only reads shared state). The columns that fit
    // their cells take each row's texts as it is made, while they are fresh,
    // and know a text met again where its characters lie (a category's one
    // shared name) by that place: make hands out texts that own or share
    // their characters (any QString made, copied or sliced), never
    // QString::fromRawData over a buffer it writes again for the next row.
    using RowMaker = std::function<void(int i, std::vector<QString> &cells)>;
    void AddRows(int count, const RowMaker &make);
    // Removes the given rows in one pass; the other selected rows stay selected.
    void RemoveRows(std::vector<int> rows);
    // Inserts a row before row (row = ListCount appends).
    void InsertRow(int row, const QString &text);
    void RemoveRow(int row);
    void DeleteAllRows();
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QString List(int row) const { return Cell(row, 0); }
    QVariant CellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant &tag);
    QVariant RowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);
    // Cell styles, drawn on top of the list's font.
    bool CellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    bool CellItalic(int row, int column) const;
    void setCellItalic(int row, int column, bool italic);
    bool CellUnderline(int row, int column) const;
    void setCellUnderline(int row, int column, bool underline);
    // AlignDefault follows the column.
    int CellAlignment(int row, int column) const;
    void setCellAlignment(int row, int column, int alignment);
    // Invalid colour: the list's text colour.
    QColor CellTextColor(int row, int column) const;
    void setCellTextColor(int row, int column, const QColor &color);

    // ---- Selection ---------------------------------------------------------
    bool MultipleSelection() const;
    void setMultipleSelection(bool multiple);
    // The first selected row, -1 when none; setting it selects only that row
    // and -1 clears the selection.
    int ListIndex() const;
    void setListIndex(int row);
    bool Selected(int row) const;
    void setSelected(int row, bool selected);
    int SelCount() const;
    // The selected rows in list order.
    std::vector<int> SelectedRows() const { return selectedRows(); }

    // ---- Scrolling ---------------------------------------------------------
    // The row shown at the top.
    int ScrollPosition() const;
    void setScrollPosition(int row);

    // ---- Sorting -----------------------------------------------------------
    // The column Sort orders by; -1 before any sort.
    int SortedColumn() const { return m_sortedColumn; }
    void setSortedColumn(int column);
    int ColumnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    // The pressed heading, -1 when none. Setting it presses that heading
    // from code (see above); -1 releases every heading without sorting.
    int HeadingIndex() const { return m_headingIndex; }
    void setHeadingIndex(int column);
    void PressHeader(int column) { setHeadingIndex(column); }
    // Orders the rows by the sorted column in its direction; does nothing
    // without a sorted column or with direction none.
    void Sort();
    // Orders each run of adjacent rows with equal text in primary (letter
    // case ignored) by secondary, stably, as one change; the runs stay where
    // they are and the sorted column is not touched.
    void SortWithinRuns(int primary, int secondary, int direction);

    // ---- Look --------------------------------------------------------------
    QString TextFont() const;
    void setTextFont(const QString &family); // "System" is the system font
    int TextSize() const;
    void setTextSize(int points); // 0 is the system's size
    int GridLinesHorizontal() const { return m_gridHorizontal; }
    void setGridLinesHorizontal(int style);
    int GridLinesVertical() const { return m_gridVertical; }
    void setGridLinesVertical(int style);
    void setScrollBarVertical(bool shown);
    void setScrollBarHorizontal(bool shown);
    // Repaints the rows now.
    void Refresh();

    // ---- Events ------------------------------------------------------------
    // Handlers return true when they took the event. Each runs guarded.
    // A heading was pressed by the user, before anything else happens.
    std::function<bool(int column)> HeaderPressed;
    // The list is about to sort by the pressed heading.
    std::function<bool(int column)> SortColumn;
    // A mouse press on a cell, before the list selects its row; x and y are
    // inside the cell. True keeps the list from handling the press.
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<void(int row, int column)> DoubleClick;
    // The selection changed (by the user or by code).
    std::function<void()> Change;
    // Before a cell is drawn: paint its background into cell. True means the
    // handler drew all of it, so the list draws no selection highlight
    // there; the cell's text is drawn either way.
    std::function<bool(QPainter &painter, const QRect &cell, int row, int column)> CellBackgroundPaint;
    // A key typed while the list has the focus; true keeps it from the list
    // and its window.
    std::function<bool(const QString &key)> KeyDown;

    // The view, for the platform's own uses (placing, focus).
    QTreeView *view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ListBoxDelegate;
    friend class ListBoxModel;
    void checkRow(int row) const;
    void checkColumn(int column) const;
    void userPressedHeading(int column);
    void pressHeading(int column, bool byUser);
    void sortBy(int column, int direction);
    void applyWidths() const;
    // A cell about to change leaves the fit's counts, and comes back after it.
    bool fitCellLeaving(int row, int column);
    void fitCellChanged(int row, int column, bool counted);
    int cellHint(int column, const QString &text, int style) const;
    void refitLater();
    void countInTurn();
    void appendRows(std::vector<ListBoxRow> &&added, ListRowShapes *shapes);
    void postOnce(bool &posted, void (ListBox::*then)());
    void newFitTurn();
    void applyPostedWidths();
    void showSortIndicator();
    void selectionChanged();
    std::vector<int> selectedRows() const;
    bool raise(const std::function<bool()> &handler);
    bool mousePressOnCell(QEvent *event);

    QTreeView *m_view = nullptr;
    QWidget *m_viewport = nullptr; // the view's viewport, whose mouse events this list filters
    QWidget *m_headerViewport = nullptr; // the heading's, where the user sizes columns
    bool m_userSizing = false;            // a mouse button is down on the heading
    mutable bool m_applyingWidths = false; // the widths being set are the list's own
    ListBoxModel *m_model = nullptr;
    std::vector<int> m_sortDirections;    // one per column
    std::vector<int> m_alignments;        // one per column
    int m_sortedColumn = -1;
    int m_headingIndex = -1;
    int m_lastIndex = -1;
    int m_gridHorizontal = GridDefault;
    int m_gridVertical = GridDefault;
    int m_inHeadingEvent = 0;             // > 0 while HeaderPressed or SortColumn runs
    bool m_hasHeading = true;
    bool m_columnsResizable = true;
    bool m_quietSelection = false;        // restoring a selection that did not change
    mutable int m_widthsAppliedFor = -1;  // the list width the column widths were computed for
    bool m_scrollWhenNarrow = false;      // columns laid out at least at the readable width
    std::unique_ptr<ListColumnFit> m_fit; // the columns' widths
    bool m_refitPosted = false;           // the widths are to be applied again for changed cells
    bool m_turnPosted = false;            // the fit's count of this turn's measures is to start again
};
