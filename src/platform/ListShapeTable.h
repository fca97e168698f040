#pragma once
// A list's cells counted by shape (see ListColumnFit.h): what a shape
// stands for, its count and measure, the table that finds each shape once
// by its key and characters, and a kept column's counts.

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

// What a shape key stands for: the characters measured (a cell's shown
// text, with digits taken as 0 where the font allows), their count and the
// cell's style. Equal keys are taken as one shape only where all of this is
// equal too.
struct ListShape {
    int n = 0;
    quint8 tag = 0; // style | cut << 3 | fits its cells << 4
    QString text;   // a cell of the shape (its first n characters, unless folded)
    QString folded; // the characters with digits as 0, where any digit was
    const char16_t *chars() const { return reinterpret_cast<const char16_t *>((folded.isNull() ? text : folded).utf16()); }
    bool is(const char16_t *s, qsizetype size, quint8 t) const;
};

// A shape met in a batch of rows, counted column by column where the rows
// are read (see ListColumnFit::takeShapes): the fit then measures each
// shape once, however many cells have it. A shape the column already has
// is counted in the column's own entry (ListColumnWidest), by every worker
// at once; the entry of a shape new to its column becomes one of the
// column's counts (in the block it lies in, where the column takes the
// block whole), so each shape has one entry. A shape measured far below
// the widest met may have none (ListColumnFit::keepsAbove).
struct ListShapeCount {
    // The cells of the shape, with the count of the column they stand for
    // (its generation): a column emptied starts a new generation, and a
    // count of another is no cells, so that an emptied column need not
    // visit every shape it keeps. A tally's own entries are of generation 0.
    quint64 counted = 0;
    // Measured where the shape was found, from what the list's thread had
    // learnt (see ListRowShapes::model); NaN where that thread must measure it.
    // Beside the count: the widest is found again from both alone, in the
    // first bytes of each entry.
    double measure = std::numeric_limits<double>::quiet_NaN();
    std::size_t key = 0; // the shape's hash
    ListShape shape;
    // The advance of a measure made there in pieces (of a cut cell's first
    // characters, as cut), which the list's thread confirms
    // (TextWidths::piecesHold); NaN where none.
    double pieced = std::numeric_limits<double>::quiet_NaN();
    // In the column's counts: the view's width for a cell of the shape,
    // where asked is the column's generation of the view's answers (else
    // not yet asked), and whether it is near the widest.
    int pixels = -1;
    quint32 asked = 0;
    bool near = false;
    // How far below the view's need the measure may be (a cut of letters
    // that may step back, not cut by the engine: Elision::keepingAtLeast).
    float below = 0;
    // The most the view may need of a cell of the shape.
    double reach() const { return measure + below; }

    static int cellsIn(quint64 counted, quint32 generation)
    {
        return quint32(counted >> 32) == generation ? int(quint32(counted)) : 0;
    }
    int cells(quint32 generation) const { return cellsIn(counted, generation); }
    void setCells(quint32 generation, int cells) { counted = quint64(generation) << 32 | quint32(cells); }
    // From any thread: a column's entry met by several workers at once.
    void addCells(quint32 generation, int cells);
    void takeCells(quint32 generation, int fewer); // as many fewer as it has

};
// Shapes, each once, found by key and characters: entries that stay where
// they are (blocks of them), and an open table of keys looked up by every
// kept cell of a fill. A probe mostly finds its key at once, and the
// entry's characters are compared: two shapes of one key take two slots.
// A place may hold no shape (a hole: no characters, no cells), where
// blocks were taken whole from another table.
class ListShapeTable {
public:
    ListShapeCount *find(std::size_t key, const char16_t *chars, qsizetype n, quint8 tag) const;
    ListShapeCount &insert(ListShapeCount &&entry);
    // Takes from's full blocks as they lie, after this table's last (whose
    // rest is left as holes), so that their entries need not be copied;
    // from keeps the entries of its last block, if not full. The places
    // taken are returned, found by no key until each is placed (or made a
    // hole).
    std::pair<std::size_t, std::size_t> adoptBlocks(ListShapeTable &from);
    void place(std::size_t i); // found by its key from now on (room reserved)
    void reserve(std::size_t count);
    void clear();
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    ListShapeCount &at(std::size_t i) const { return m_blocks[i / Block][i % Block]; }
    static bool hole(const ListShapeCount &entry) { return entry.shape.n == 0; }

private:
    static constexpr std::size_t Block = 256;
    // Eight bytes a slot, so that the table of a long list's names stays
    // small beside its entries: the key's high half, and the entry's place
    // plus one (0: free).
    struct Slot {
        quint32 check = 0;
        quint32 entry = 0;
    };
    std::vector<std::unique_ptr<ListShapeCount[]>> m_blocks;
    std::size_t m_count = 0;
    std::vector<Slot> m_index; // a power of two long, at most half full
};

// A kept column's cells counted by shape, kept as its cells change so that
// an edit costs the shapes of the cells it touched, not the whole column:
// each shape with its measure (the program's text model) and, for the
// shapes near the widest, the view's width for a cell of it.
struct ListColumnWidest {
    bool measured = false; // false: measured whole when next needed
    using Shape = ListShapeCount; // measured, with its pixels and near
    ListShapeTable shapes;
    // The count the shapes' cells stand for, and the view's answers (both
    // never 0: a tally's entries are of generation 0, and a shape made
    // asked of none).
    quint32 generation = 1;
    quint32 viewGeneration = 1;
    double top = -1;          // the widest measure a cell has; -1 when none
    // The widest measure of the shapes a fill let go (cells with no entry:
    // see ListColumnFit::keepsAbove); -inf when every shape has one.
    double floor = -std::numeric_limits<double>::infinity();
    bool topGone = false;     // the widest shape lost its last cell: found again from shapes
    std::vector<Shape *> near; // shapes within the bound of top (some may have lost their cells)
    int pixels = 0;           // the view's width for the widest cells

    static quint32 next(quint32 g) { return g + 1 == 0 ? 1 : g + 1; }
    // Counted again from no cells, in the same font: the shapes met keep
    // their measures, so a refill of the same records measures nothing
    // again (let go when they grow many). The view is asked again. A new
    // generation empties every shape at once: a refill visits only the
    // shapes it meets.
    void restart()
    {
        constexpr std::size_t kMaxKept = 1 << 20;
        for (Shape *s : near)
            s->near = false;
        near.clear();
        if (shapes.size() >= kMaxKept)
            shapes.clear();
        generation = next(generation);
        viewGeneration = next(viewGeneration);
        top = -1;
        floor = -std::numeric_limits<double>::infinity();
        topGone = false;
        pixels = 0;
        measured = true;
    }
    int cells(const Shape &s) const { return s.cells(generation); }
};
