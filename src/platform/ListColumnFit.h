#pragma once
// How wide a list box's columns are: the widths text the list was given
// (see ListBox.h), the headings and the cells the columns must show, and
// the widest cells of the columns that fit them, kept as the rows change.
// The list box holds the rows and cells; this holds the widths, and tells
// the list box when they must be applied again.
//
// A kept column is measured again only when its widest cell narrows or the
// list's font changes.

#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

class ListBox;
struct ListBoxRow;
struct ListColumnWidest;
struct ListColumnPlan;
struct ListCellShapes;

// The shapes met in a batch of rows, counted column by column where the
// rows are read (see ListColumnFit::takeShapes): the fit then measures each
// shape once, however many cells have it.
struct ListShapeCount {
    int cells = 0; // cells of that shape
    int row = 0;   // the first row of the batch that has it
};
struct ListShapeTally {
    std::vector<std::unordered_map<std::size_t, ListShapeCount>> counts; // by kept column
    std::vector<std::pair<int, int>> toLearn; // (row, kept column): shapes the list's thread finds
    std::vector<std::size_t> lastKey;         // by kept column: the shape met last
    std::vector<ListShapeCount *> lastCount;
    // By kept column: texts met lately, by where they lie, with their
    // shapes. A category's name is one text shared by every row showing it.
    struct Seen {
        const QChar *data = nullptr;
        qsizetype size = 0;
        std::size_t key = 0;
    };
    static constexpr std::size_t SeenTexts = 8;
    std::vector<std::array<Seen, SeenTexts>> seen;
};
struct ListRowShapes {
    std::vector<int> columns; // the kept columns
    std::vector<ListShapeTally> tallies;
    std::mutex handing;
    ListShapeTally tally() const;
    // A worker's tally, handed over once its rows are done.
    void hand(ListShapeTally &&tally);
};

class ListColumnFit {
public:
    ListColumnFit(const ListBox &list, const std::vector<ListBoxRow> &rows);
    ~ListColumnFit();

    void setColumnCount(int count);
    const QString &widthsText() const { return m_widthsText; }
    void setWidthsText(const QString &widths) { m_widthsText = widths; }
    bool fitHeadings() const { return m_fitHeadings; }
    void setFitHeadings(bool fit) { m_fitHeadings = fit; }
    void setFitsCells(int column, bool fit);
    void setShowsChars(int column, int chars);
    bool fitsCells(int column) const;
    int showsChars(int column) const;
    // A width the user gave a column through its heading: it stays through
    // refills, edits, sorts and new widths texts, and no cell widens it.
    void setUserWidth(int column, int pixels);
    int userWidth(int column) const;
    // Whether the widest cell of a column is kept (it fits its cells or shows characters).
    bool keepsWidest(int column) const { return fitsCells(column) || showsChars(column) > 0; }

    // Each column's width in a list listWidth pixels wide; 0 for a hidden column.
    std::vector<int> widths(int listWidth) const;
    // The list's width at which every shown column gets what it needs.
    int readableWidth(int listWidth) const;

    // What the widths promise. A column that fits its cells or shows
    // characters is as wide as the widest of its cells: every cell of a
    // batch of rows (a fill), every cell changed and every row added or
    // removed alone. Beyond TurnRows rows measured one by one in one turn
    // of the event loop (a whole column of cells set one by one), the
    // columns changed since are measured again, every cell, when the widths
    // are next applied. A cell is measured by its shape: its text with each
    // digit taken as 0 where the font gives the ten digits one advance and
    // the same kerning beside the characters around it (checked once for
    // the font), else its text. A list's dates and numbers come in a few
    // dozen shapes, each measured once, exactly; so no cell is cut, and a
    // fill costs a pass over the shown characters of its kept columns, made
    // where the rows are made (AddRows with a row maker).
    static constexpr int TurnRows = 4096;

    // The kept widest cells follow the cells that change: a cell's measure
    // before its change (-1 when empty or not counted), and after it, rows
    // added (first to last) and rows about to go. Each answers whether the
    // widths must be applied again.
    double measure(int row, int column) const;
    double measureBefore(int row, int column) const;
    bool cellChanged(int row, int column, double before);
    bool rowsAdded(int first, int last, const ListRowShapes *made = nullptr);
    // A fill whose rows are made on worker threads: startShapes before (on
    // the list's thread); each worker counts the shapes of the rows it makes
    // (takeShapes) in a tally of its own while their texts are still in its
    // core's cache (fetching them again afterwards is what a pass over a
    // long list costs most) and hands it over; then rowsAdded with them.
    void startShapes(ListRowShapes &shapes) const;
    void takeShapes(const ListRowShapes &shapes, ListShapeTally &tally, int row,
                    const std::vector<QString> &cells) const;
    bool rowsRemoving(const std::vector<int> &rows);
    // Every kept column measured again when next needed; an emptied list
    // knows its columns hold nothing and starts a new count of measures.
    bool forget(bool emptied);
    // A new turn of the event loop: the changes measured one by one start
    // counting again.
    void newTurn() { m_turnMeasures = 0; }

private:
    bool anyFitsCells() const;
    // A kept column whose widest is up to date, which changes must reach.
    bool counting(int column) const;
    bool anyCounting() const;
    bool overTurn(std::size_t rows, int column = -1);
    int styleOf(int row, int column) const;
    std::size_t cellKey(int row, int column, bool learn) const;
    std::size_t textKey(const QString &text, int column, int style, bool learn) const;
    double measureKey(int row, int column, std::size_t key) const;
    void measureRows(const std::vector<int> &columns, int first, int last) const;
    void measureShapes(const ListRowShapes &shapes, int first) const;
    void findShapes(ListRowShapes &shapes, int first, int last) const;
    void count(ListShapeTally &tally, std::size_t k, int row, std::size_t key) const;
    void takeFont() const;
    double textWidth(int style, const QString &text) const;
    ListCellShapes &cellShapes(int style) const;
    bool digitsAlikeBeside(ListCellShapes &shapes, char16_t c, int style) const;
    std::size_t shapeKey(QStringView shown, std::size_t seed, int style, bool cut, bool learn) const;
    int headingWidth(int column) const;
    int cellsWidth(int column) const;
    std::function<int(int row)> viewWidth(int column) const;
    int outsideColumns() const;
    void plan(double total, ListColumnPlan &plan) const;

    const ListBox &m_list;
    const std::vector<ListBoxRow> &m_rows;
    QString m_widthsText;                 // as last set
    bool m_fitHeadings = false;
    std::vector<bool> m_fitCells;         // by column: as wide as its widest cell
    std::vector<int> m_showChars;         // by column: the characters of each cell it needs
    std::vector<int> m_userWidths;        // by column: the user's width, 0 when none
    mutable std::vector<ListColumnWidest> m_widest; // by column, as far as measured
    std::size_t m_turnMeasures = 0;       // rows measured one by one in this turn
    // The measures of the shapes shown so far, by a hash of the shape and
    // its style: a refill of the same records measures nothing again.
    // Kept for the list's font (its family and pixel size, taken once),
    // with what its digits allow in each style (bold, italic, underline).
    mutable std::unordered_map<std::size_t, double> m_measured;
    mutable std::array<ListCellShapes *, 8> m_shapes{}; // shared by every list of the font
    mutable QString m_family;
    mutable int m_pixelSize = -1;
};
