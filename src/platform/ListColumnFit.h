#pragma once
// How wide a list box's columns are: the widths text the list was given
// (see ListBox.h), the headings and the cells the columns must show, and
// the widest cells of the columns that fit them, kept as the rows change.
// The list box holds the rows and cells; this holds the widths, and tells
// the list box when they must be applied again.
//
// A kept column is measured again only when its widest cell narrows or the
// list's font changes.

#include "platform/Elision.h"
#include "platform/ListShapeTable.h"

#include <QFont>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class ListBox;
struct ListBoxRow;
class WordAdvances;
class RunWidths;
struct ListColumnPlan;
struct ListCellShapes;
namespace TextWidths {
struct LearntModel;
}


struct ListShapeTally {
    // By kept column: the shapes new to the column.
    std::vector<ListShapeTable> counts;
    std::vector<std::pair<int, int>> toLearn; // (row, kept column): shapes the list's thread finds
    // An entry met, and cells of it not yet added there: an entry of the
    // column (kept) is added to once for a run of its cells, not once a cell.
    struct Hit {
        ListShapeCount *count = nullptr;
        bool kept = false;
        int pending = 0;
    };
    std::vector<Hit> last; // by kept column: the shape met last
    // By kept column: texts met lately, by where they lie, with their
    // shapes. A category's name is one text shared by every row showing it.
    struct Seen {
        const QChar *data = nullptr;
        qsizetype size = 0;
        Hit hit;
    };
    static constexpr std::size_t SeenTexts = 8;
    std::vector<std::array<Seen, SeenTexts>> seen;
    // By kept column: the column's entries met that may be near its widest
    // (within the bound of the widest of them met here), for the list's
    // thread to place among its widest.
    std::vector<std::vector<ListShapeCount *>> keptNear;
    std::vector<double> keptTop; // by kept column: the widest measure met here
    // By kept column: the widest measure of the shapes let go here, and
    // the last of them, which a run of its cells is counted in (for nothing).
    std::vector<double> dropped;
    std::vector<ListShapeCount> sinks;
};
struct ListRowShapes {
    std::vector<int> columns; // the kept columns
    std::vector<quint32> generations; // by kept column: the count its entries stand for
    std::vector<std::pair<int, bool>> kinds; // by kept column: the characters it shows, whether it fits its cells
    std::vector<ListShapeTally> tallies;
    // What the text model had learnt of the list's font in its own style
    // when the workers started, and what the list knows of that style's
    // last characters (ListColumnFit::learnShapes): read by every worker
    // while no thread learns. Null: the list's thread measures every shape.
    std::shared_ptr<const TextWidths::LearntModel> model;
    const ListCellShapes *cell = nullptr;
    int style = 0;
    double markAdvance = 0; // what the view counts for the mark of a cut in that style
    // From startShapes to learnShapes, only the list's thread counts rows
    // (the lead rows), learning what the font's digits allow beside the
    // characters met.
    bool learning = false;
    std::mutex handing;
    ListShapeTally tally() const;
    // A hit's cells not yet added, added where they belong.
    void flush(std::size_t k, ListShapeTally::Hit &hit) const;
    // A worker's tally, handed over once its rows are done.
    void hand(ListShapeTally &&tally);
};

// How the view sizes a cell of column holding text in style (bold 1,
// italic 2, underline 4): what it needs to show whole what the column
// promises.
using ListCellHint = std::function<int(int column, const QString &text, int style)>;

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
    // are next applied.
    //
    // Each kept column counts its cells by shape: a cell's shown text (a
    // cut one as its first characters and the rest of the word the cut
    // falls in: the view cuts the whole shaped text, where a glyph may join
    // characters across the cut) with each digit taken as 0 where the
    // list's font gives the ten digits one advance and the same kerning
    // beside the characters around them (a run of digits all beside such
    // characters: a rule of the font's over three glyphs makes every digit
    // of "F19" count), and not in the last place, whose glyph's overhang
    // the view counts. A list's dates and numbers then come in a few
    // hundred shapes, each measured once by the text model (a cut name as
    // the view counts its first characters, TextWidths::cutWidth, and the
    // mark's own advance, Elision.h); the view is asked about one cell of
    // each shape within ViewBound of the widest (the model and the view
    // differ by a pixel of rounding and the font's sizes), so no cell is
    // cut. A key is a hash of the shape; a shape is found by its key and
    // its characters, so two shapes of one key stay two. The counts stay through edits: rows removed lower
    // them, and the widest shapes gone leave the next ones, not a pass over
    // the rows. A fill finds its shapes where its rows are made (AddRows
    // with a row maker).
    static constexpr int TurnRows = 4096;
    static constexpr double ViewBound = 2;

    // The counts follow the cells that change: a cell about to change
    // leaves them (true when it was counted), and comes back after it;
    // rows added (first to last) and rows about to go. Each answers whether
    // the widths must be applied again.
    bool cellLeaving(int row, int column);
    bool cellChanged(int row, int column, bool counted);
    bool rowsAdded(int first, int last, ListRowShapes *made = nullptr);
    // A fill whose rows are made on worker threads: startShapes before (on
    // the list's thread); each worker counts the shapes of the rows it makes
    // (takeShapes) in a tally of its own while their texts are still in its
    // core's cache (fetching them again afterwards is what a pass over a
    // long list costs most) and hands it over; then rowsAdded with them.
    void startShapes(ListRowShapes &shapes) const;
    // The shapes of the tallies handed so far (the first LeadRows rows of
    // a fill, made on the list's thread) measured here, teaching the text
    // model what the names use; then what it has learnt is handed to the
    // workers (ListRowShapes::model), which measure the other rows' new
    // shapes from it alone, leaving this thread only what it must learn.
    void learnShapes(ListRowShapes &shapes) const;
    static constexpr int LeadRows = 256;
    void takeShapes(const ListRowShapes &shapes, ListShapeTally &tally, int row,
                    const std::vector<QString> &cells) const;
    bool rowsRemoving(const std::vector<int> &rows);
    // After a change of the list's font or style: every kept column
    // measured again when next needed (another font), or asked of the view
    // again (the same font); an emptied list knows its columns hold nothing
    // and starts a new count of measures.
    bool forget(bool emptied);
    // A new turn of the event loop: the changes measured one by one start
    // counting again.
    void newTurn() { m_turnMeasures = 0; }
    // Tests: the key of a shape of these characters and tag (style | cut << 3
    // | fits its cells << 4).
    static std::size_t shapeHash(QStringView shape, int tag);
    // Whether the view shows text whole in a room of pixels in the list's
    // font in style (bold 1, italic 2), as far as the program's text model
    // tells without shaping the text: painting cuts only the others.
    bool surelyWhole(const QString &text, int style, int room) const;
    // How the view sizes a cell (set once by the list box).
    void setCellHint(ListCellHint hint) { m_cellHint = std::move(hint); }

private:
    struct Shape;
    bool anyFitsCells() const;
    // A kept column whose widest is up to date, which changes must reach.
    bool counting(int column) const;
    bool anyCounting() const;
    bool overTurn(std::size_t rows, int column = -1);
    int styleOf(int row, int column) const;
    std::pair<int, bool> kindOf(int column) const { return {showsChars(column), fitsCells(column)}; }
    void keepColumns(ListRowShapes &shapes, std::vector<int> columns) const;
    Shape shapeOf(const QString &text, std::pair<int, bool> kind, int style, bool learn, char16_t *buffer) const;
    Shape cellShape(int row, int column, char16_t *buffer) const;
    double learntMeasure(const ListRowShapes &shapes, const QString &text, int column, const Shape &shape,
                         double &pieced) const;
    void takeModel(ListRowShapes &shapes) const;
    double measureText(const QString &text, int column, int style, double *below = nullptr) const;
    double cutMeasure(QStringView shown, qsizetype chars, int style, double *below, double *across = nullptr) const;
    double aloneExcess(int style, QStringView text, qsizetype chars, double across) const;
    double kerningAcross(int style, QStringView text, qsizetype chars) const;
    void measure(ListShapeCount &counted, int column) const;
    double lineWidth(int style, const QString &line, bool overhang) const;
    void add(int column, const Shape &shape, const QString &text, int cells,
             double known = std::numeric_limits<double>::quiet_NaN()) const;
    void remove(int column, const Shape &shape) const;
    double bound(double top) const;
    bool settle(int column) const;
    void confirmNear(ListColumnWidest &fit, int column) const;
    int viewWidth(int column, const QString &text, int style) const;
    void measureRows(const std::vector<int> &columns, int first, int last) const;
    void measureShapes(ListRowShapes &shapes, int first) const;
    double keepsAbove(double top) const;
    void take(int column, ListShapeCount &&met) const;
    void takeAdopted(int column, std::pair<std::size_t, std::size_t> places) const;
    ListShapeCount *keptFor(int column, const ListShapeCount &met) const;
    void makeKept(int column, ListShapeCount &met) const;
    void tallyIn(int column, ListShapeCount &counted, int cells) const;
    void findShapes(ListRowShapes &shapes, int first, int last) const;
    void count(const ListRowShapes &shapes, ListShapeTally &tally, std::size_t k, int row, const QString &text,
               const Shape &shape) const;
    ListShapeTally::Hit hitOf(const ListRowShapes &shapes, ListShapeTally &tally, std::size_t k, const QString &text,
                              const Shape &shape) const;
    void noteKept(ListShapeTally &tally, std::size_t k, ListShapeCount &kept) const;
    void takeFont() const;
    int styleIn(int style) const;
    double textWidth(int style, const QString &text) const;
    QFont cellFont(int style) const;
    const Elision::Mark &mark(int style) const;
    WordAdvances &words(int style) const;
    RunWidths &runs(int style) const;
    // Found inline: asked for nearly every shape a fill meets.
    ListCellShapes &cellShapes(int style) const
    {
        ListCellShapes *const shapes = m_shapes[std::size_t(style)];
        return shapes ? *shapes : makeCellShapes(style);
    }
    ListCellShapes &makeCellShapes(int style) const;
    bool digitsAlikeBeside(ListCellShapes &shapes, char16_t c, int style) const;
    std::size_t shapeKey(QStringView shown, std::size_t seed, int style, bool learn, char16_t *shape,
                         bool &folded) const;
    int headingWidth(int column) const;
    int cellsWidth(int column) const;
    int outsideColumns() const;
    void plan(double total, ListColumnPlan &plan) const;

    const ListBox &m_list;
    const std::vector<ListBoxRow> &m_rows;
    QString m_widthsText;                 // as last set
    bool m_fitHeadings = false;
    std::vector<bool> m_fitCells;         // by column: as wide as its widest cell
    std::vector<int> m_showChars;         // by column: the characters of each cell it needs
    std::vector<int> m_userWidths;        // by column: the user's width, 0 when none
    // By column, as far as measured; the measures stay through refills in one font.
    mutable std::vector<ListColumnWidest> m_widest;
    std::size_t m_turnMeasures = 0;       // rows measured one by one in this turn
    // What the list's font allows in each style (bold, italic, underline).
    mutable std::array<ListCellShapes *, 8> m_shapes{}; // shared by every list of the font
    mutable std::array<std::optional<Elision::Mark>, 8> m_marks; // by style: the mark of a cut
    mutable std::array<std::unique_ptr<WordAdvances>, 8> m_words; // by style: the words of cut names measured
    mutable std::array<std::unique_ptr<RunWidths>, 8> m_runs;     // by style: the runs of lines measured
    mutable QFont m_font;
    mutable QString m_family;
    mutable int m_pixelSize = -1;
    mutable int m_baseStyle = 0;    // the list font's own bold, italic and underline
    mutable bool m_modelFont = false; // the program's text model measures the list's font
    mutable double m_sizeError = 0;  // how far the model's pixel size is from the font's
    ListCellHint m_cellHint;
};
