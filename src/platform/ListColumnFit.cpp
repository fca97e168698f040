#include "platform/ListColumnFit.h"

#include "platform/ListBox.h"
#include "platform/ListBoxRow.h"
#include "platform/ParallelFor.h"
#include "platform/TextWidths.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <QtAlgorithms>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <tuple>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A fitted column's widest cells, kept as its cells change so that an edit
// costs the measure of the cells it touched, not of the whole column.
// Each text is measured by the program's text widths (a look-up per
// character for plain text); the widest few then ask the view, which knows
// the cell's margins and font.
struct ListColumnWidest {
    bool measured = false; // false: measured whole when next needed
    double widest = -1;    // the widest text's measure; -1 when every cell is empty
    int atWidest = 0;      // cells of exactly that measure
    int pixels = 0;        // the view's width for the widest cells

    // Takes in cells of the given measures: each of met's shapes is
    // measure wide, in cells cells, the first of them at row.
    struct Met {
        double measure;
        int cells;
        int row;
    };
    void merge(std::vector<Met> met, const std::function<int(int row)> &viewWidth)
    {
        double top = -1;
        for (const Met &m : met)
            top = std::max(top, m.measure);
        if (top < 0 || top < widest - 1)
            return;
        int count = 0;
        for (const Met &m : met)
            count += m.measure == top ? m.cells : 0;
        // The view is asked of the widest few shapes, a cell of each.
        const auto wide = std::partition(met.begin(), met.end(), [top](const Met &m) { return m.measure >= top - 1; });
        std::sort(met.begin(), wide, [](const Met &a, const Met &b) { return a.measure > b.measure; });
        int px = 0;
        for (auto m = met.begin(); m != wide && m - met.begin() < 16; ++m)
            px = std::max(px, viewWidth(m->row));
        // Cells kept from before that still stand within a pixel of the
        // widest keep their say in the width.
        pixels = top > widest + 1 ? px : std::max(pixels, px);
        atWidest = top > widest ? count : top == widest ? atWidest + count : atWidest;
        widest = std::max(widest, top);
    }
};

// Each column's width, its need, and whether it is hidden or flexible.
struct ListColumnPlan {
    std::vector<double> widths, floors, needs; // floors: the headings
    std::vector<bool> hidden, flexible;
};

namespace {
QString pair(char16_t a, char16_t b)
{
    const QChar both[] = {QChar(a), QChar(b)};
    return QString(both, 2);
}

// Keys that no shape has (a hash may be anything, but not these, as alike
// as two texts can be): an empty cell, and one whose shape needs what only
// the list's own thread may learn of the font.
constexpr std::size_t EmptyCell = ~std::size_t(0);
constexpr std::size_t ToLearn = ~std::size_t(0) - 1;
} // namespace

// What lets cells of one style of the list's font be measured by their
// shapes: whether its ten digits have one advance and one kerning between
// them, and beside which characters a digit may be any digit. Only for the
// characters the program's text widths measure by their advances and pairs
// (TextWidths.cpp), in a font they measure so.
struct ListCellShapes {
    static constexpr char16_t Plain = 0x250;
    enum Kind : signed char { Unknown = 0, Alike = 1, Digit = 2, Unlike = -1, NotPlain = -2 };
    bool digitsAlike = false;
    std::array<signed char, Plain> beside{}; // by character: its Kind, learnt as met

    ListCellShapes()
    {
        for (char16_t c = 0; c < Plain; ++c)
            beside[c] = digit(c) ? Digit : plain(c) ? Unknown : NotPlain;
    }
    static bool plain(char16_t c) { return c >= 0x20 && c < Plain && (c < 0x7f || c >= 0xa0) && c != 0xad; }
    static bool digit(char16_t c) { return c >= u'0' && c <= u'9'; }
};

ListColumnFit::ListColumnFit(const ListBox &list, const std::vector<ListBoxRow> &rows) : m_list(list), m_rows(rows) {}

ListColumnFit::~ListColumnFit() = default;

void ListColumnFit::setColumnCount(int count)
{
    m_fitCells.resize(std::size_t(count), false);
    m_showChars.resize(std::size_t(count), 0);
    m_userWidths.resize(std::size_t(count), 0);
    // The columns that remain keep their cells, and so their widest.
    m_widest.resize(std::min(m_widest.size(), std::size_t(count)));
}

void ListColumnFit::setFitsCells(int column, bool fit)
{
    m_fitCells.resize(std::size_t(m_list.ColumnCount()), false);
    m_fitCells[std::size_t(column)] = fit;
    if (std::size_t(column) < m_widest.size())
        m_widest[std::size_t(column)] = ListColumnWidest{};
}

bool ListColumnFit::fitsCells(int column) const
{
    return std::size_t(column) < m_fitCells.size() && m_fitCells[std::size_t(column)];
}

bool ListColumnFit::anyFitsCells() const
{
    return std::find(m_fitCells.begin(), m_fitCells.end(), true) != m_fitCells.end();
}

void ListColumnFit::setShowsChars(int column, int chars)
{
    m_showChars.resize(std::size_t(m_list.ColumnCount()), 0);
    m_showChars[std::size_t(column)] = std::max(0, chars);
    if (std::size_t(column) < m_widest.size())
        m_widest[std::size_t(column)] = ListColumnWidest{};
}

int ListColumnFit::showsChars(int column) const
{
    return fitsCells(column) || std::size_t(column) >= m_showChars.size() ? 0 : m_showChars[std::size_t(column)];
}

void ListColumnFit::setUserWidth(int column, int pixels)
{
    m_userWidths.resize(std::size_t(m_list.ColumnCount()), 0);
    m_userWidths[std::size_t(column)] = std::max(0, pixels);
}

int ListColumnFit::userWidth(int column) const
{
    return std::size_t(column) < m_userWidths.size() ? m_userWidths[std::size_t(column)] : 0;
}

int ListColumnFit::headingWidth(int column) const
{
    return m_fitHeadings && m_list.HasHeading() ? m_list.view()->header()->sectionSizeHint(column) : 0;
}

namespace {
// One entry of a widths text.
struct WidthEntry {
    enum Kind { Pixels, Percent, Share } kind = Share;
    double value = 1;
};

WidthEntry parseWidth(QString text)
{
    text = text.trimmed();
    WidthEntry e;
    if (text.isEmpty())
        return e;
    if (text.endsWith(QLatin1Char('%'))) {
        e.kind = WidthEntry::Percent;
        text.chop(1);
    } else if (text.endsWith(QLatin1Char('*'))) {
        text.chop(1);
        e.value = text.trimmed().isEmpty() ? 1 : text.toDouble();
        return e;
    } else {
        e.kind = WidthEntry::Pixels;
    }
    e.value = std::max(0.0, text.trimmed().toDouble());
    return e;
}

// Gives each column its share of the room, but never less than its need:
// the columns above their needs keep their proportions among themselves.
// Where the room falls short of the needs, the floors (the headings) come
// first and the rest of the room goes towards the needs in proportion to
// what they ask beyond the floors; short of the floors, the room is shared
// by them. Columns not flexible keep their widths; the flexible ones share
// the room they leave (room) by their widths as given.
void widenToNeeds(std::vector<double> &widths, const std::vector<double> &floors, const std::vector<double> &needs,
                  const std::vector<bool> &flexible, double room)
{
    double floored = 0, needed = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (flexible[c]) {
            floored += floors[c];
            needed += needs[c];
        }
    }
    if (needed > room) {
        const double beyond = std::max(0.0, room - floored);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (flexible[c])
                widths[c] = floored >= room ? (floored > 0 ? floors[c] * room / floored : 0)
                                            : floors[c] + (needs[c] - floors[c]) * beyond / (needed - floored);
        }
        return;
    }
    // Columns whose share falls below their need are held at it, until the
    // share of the others (scale * width) covers every need of theirs.
    std::vector<bool> held(widths.size());
    for (std::size_t c = 0; c < widths.size(); ++c)
        held[c] = !flexible[c];
    for (bool settled = false; !settled;) {
        double free = 0, heldRoom = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (flexible[c])
                (held[c] ? heldRoom : free) += held[c] ? needs[c] : widths[c];
        }
        const double scale = free > 0 ? (room - heldRoom) / free : 0;
        settled = true;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (!held[c] && widths[c] * scale < needs[c]) {
                held[c] = true;
                settled = false;
            }
        }
        if (settled) {
            for (std::size_t c = 0; c < widths.size(); ++c)
                if (flexible[c])
                    widths[c] = held[c] ? needs[c] : widths[c] * scale;
        }
    }
}

// What a column that shows chars characters must show of a cell.
QString shownPart(const QString &text, int chars)
{
    return chars <= 0 || text.size() <= chars ? text : text.left(chars) + QChar(0x2026);
}
} // namespace

// ---- The widest cells -----------------------------------------------------------

// The list's font, taken once (and again after it changes).
void ListColumnFit::takeFont() const
{
    if (m_pixelSize >= 0)
        return;
    const QFont &f = m_list.font();
    m_family = f.family();
    m_pixelSize = QFontInfo(f).pixelSize();
}

double ListColumnFit::textWidth(int style, const QString &text) const
{
    takeFont();
    return TextWidths::width(m_family, m_pixelSize, style & 1, style & 2, style & 4, text);
}

// Learnt once for each font and style, for every list that shows it (a
// handful: the fonts and sizes lists are set to).
ListCellShapes &ListColumnFit::cellShapes(int style) const
{
    ListCellShapes *&shapes = m_shapes[std::size_t(style)];
    if (shapes)
        return *shapes;
    takeFont();
    static std::map<std::tuple<QString, int, int>, std::unique_ptr<ListCellShapes>> fonts;
    std::unique_ptr<ListCellShapes> &known = fonts[{m_family, m_pixelSize, style}];
    if (!known) {
        known = std::make_unique<ListCellShapes>();
        if (TextWidths::shapesByModel(m_family, m_pixelSize, style & 1, style & 2)) {
            const double one = textWidth(style, QStringLiteral("0")), two = textWidth(style, QStringLiteral("00"));
            bool alike = true;
            for (char16_t a = u'0'; a <= u'9' && alike; ++a) {
                alike = textWidth(style, QString(QChar(a))) == one;
                for (char16_t b = u'0'; b <= u'9' && alike; ++b)
                    alike = textWidth(style, pair(a, b)) == two;
            }
            known->digitsAlike = alike;
        }
    }
    shapes = known.get();
    return *shapes;
}

// Whether a digit beside c (before or after it) measures the same whatever digit it is.
bool ListColumnFit::digitsAlikeBeside(ListCellShapes &shapes, char16_t c, int style) const
{
    if (ListCellShapes::digit(c))
        return true;
    if (!ListCellShapes::plain(c))
        return false;
    signed char &known = shapes.beside[c];
    if (known == ListCellShapes::Unknown) {
        const double before = textWidth(style, pair(c, u'0')), after = textWidth(style, pair(u'0', c));
        bool alike = true;
        for (char16_t d = u'1'; d <= u'9' && alike; ++d)
            alike = textWidth(style, pair(c, d)) == before && textWidth(style, pair(d, c)) == after;
        known = alike ? ListCellShapes::Alike : ListCellShapes::Unlike;
    }
    return known == ListCellShapes::Alike;
}

namespace {
// A text's characters with each digit as 0 (into shape), which of them
// are digits (a bit each) and whether all are printable ASCII. A fill
// passes every kept cell through here, so it takes eight characters at a
// time where SSE2 is at hand (the last eight overlapping the eight before:
// a partial block copied out was slower). At most 64 characters.
struct DigitPass {
    quint64 digits = 0;
    bool ascii = true;
};

DigitPass zeroDigits(const char16_t *s, qsizetype n, char16_t *shape)
{
    DigitPass pass;
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i bias = _mm_set1_epi16(short(0x8000));
        const __m128i zero = _mm_set1_epi16(short(u'0')), space = _mm_set1_epi16(0x20);
        const __m128i tenBiased = _mm_set1_epi16(short(0x8000 + 10));
        const __m128i printableBiased = _mm_set1_epi16(short(0x8000 + 0x5f));
        quint64 printable = 0;
        const auto block = [&](qsizetype i) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
            const __m128i digit = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(c, zero), bias), tenBiased);
            const __m128i plain = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(c, space), bias), printableBiased);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(shape + i),
                             _mm_or_si128(_mm_and_si128(digit, zero), _mm_andnot_si128(digit, c)));
            pass.digits |= quint64(_mm_movemask_epi8(_mm_packs_epi16(digit, digit)) & 0xff) << i;
            printable |= quint64(_mm_movemask_epi8(_mm_packs_epi16(plain, plain)) & 0xff) << i;
        };
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8)
            block(i);
        if (i < n)
            block(n - 8); // the last eight, again where they overlap
        const quint64 all = n == 64 ? ~quint64(0) : (quint64(1) << n) - 1;
        pass.ascii = (printable & all) == all;
        return pass;
    }
#endif
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        const bool digit = char16_t(c - u'0') < 10;
        pass.digits |= quint64(digit) << i;
        pass.ascii = pass.ascii && char16_t(c - 0x20) < 0x5f;
        shape[i] = digit ? u'0' : c;
    }
    return pass;
}

// A hash of n characters, four at a time (a look-up of a text's shape is
// made for every kept cell of a fill, where Qt's string hash cost more
// than the rest of the look-up).
std::size_t hashText(const char16_t *s, qsizetype n, std::size_t seed)
{
    const auto mix = [](quint64 h, quint64 w) {
        h = (h ^ w) * 0xbf58476d1ce4e5b9ull;
        return h ^ (h >> 31);
    };
    quint64 h = seed ^ (quint64(n) * 0x9E3779B97F4A7C15ull);
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, s + i, sizeof w);
        h = mix(h, w);
    }
    if (i < n) {
        quint64 w = 0;
        if (n >= 4)
            std::memcpy(&w, s + n - 4, sizeof w); // the last four, again where they overlap
        else
            std::memcpy(&w, s, std::size_t(n) * sizeof(char16_t));
        h = mix(h, w);
    }
    h = (h ^ (h >> 32)) * 0xd6e8feb86659fd93ull;
    return std::size_t(h ^ (h >> 32));
}
} // namespace

// The hash of a shown text's shape: each digit taken as 0 where every
// digit measures the same in its place, the other characters as they are;
// the text itself where it holds a character measured otherwise, or is
// longer than MaxShape.
// Digits are taken as 0 only where each neighbour is a digit, the text's
// start or end, or a character the font was found to measure alike beside
// any digit (learnt as met); a cut text ends in the mark of the cut,
// beside which no digit is taken as 0.
// A fill finds the shape of every kept cell, so the usual case (printable
// ASCII, every digit's neighbour known alike) costs one pass that tests
// nothing per character but its range.
std::size_t ListColumnFit::shapeKey(QStringView shown, std::size_t seed, int style, bool cut, bool learn) const
{
    if (!learn && !m_shapes[std::size_t(style)])
        return ToLearn;
    ListCellShapes &shapes = cellShapes(style);
    constexpr qsizetype MaxShape = 64; // one bit per character below
    const qsizetype n = shown.size();
    const char16_t *s = shown.utf16();
    if (!shapes.digitsAlike || n > MaxShape)
        return hashText(s, n, seed);
    std::array<char16_t, MaxShape> shape;
    const DigitPass pass = zeroDigits(s, n, shape.data());
    const quint64 digits = pass.digits;
    const bool ascii = pass.ascii;
    if (!digits)
        return hashText(s, n, seed);
    const quint64 all = n == MaxShape ? ~quint64(0) : (quint64(1) << n) - 1;
    const bool lastKept = cut && (digits >> (n - 1)) & 1; // a digit before the cut mark
    bool unlearnt = false; // met a character beside a digit that only learning can tell
    const auto alike = [&](char16_t c) {
        signed char &kind = shapes.beside[c];
        if (kind == ListCellShapes::Unknown && !learn)
            unlearnt = true;
        else if (kind == ListCellShapes::Unknown)
            kind = digitsAlikeBeside(shapes, c, style) ? ListCellShapes::Alike : ListCellShapes::Unlike;
        return kind != ListCellShapes::Unlike;
    };
    bool everyNeighbourAlike = ascii;
    for (quint64 beside = ((digits << 1) | (digits >> 1)) & ~digits & all; beside && everyNeighbourAlike;
         beside &= beside - 1)
        everyNeighbourAlike = alike(s[qCountTrailingZeroBits(beside)]);
    if (!everyNeighbourAlike) {
        // Digit by digit: a digit beside a character measured otherwise keeps its own.
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            if (c >= ListCellShapes::Plain || shapes.beside[c] == ListCellShapes::NotPlain)
                return hashText(s, n, seed);
        }
        for (qsizetype i = 0; i < n; ++i) {
            if (!((digits >> i) & 1))
                continue;
            const bool before = i == 0 || (digits >> (i - 1)) & 1 || alike(s[i - 1]);
            const bool after = i == n - 1 || (digits >> (i + 1)) & 1 || alike(s[i + 1]);
            if (!before || !after)
                shape[std::size_t(i)] = s[i];
        }
    }
    if (unlearnt)
        return ToLearn;
    if (lastKept)
        shape[std::size_t(n - 1)] = s[n - 1];
    return hashText(shape.data(), n, seed);
}

int ListColumnFit::styleOf(int row, int column) const
{
    const ListBoxCellExtra *extra = m_rows[std::size_t(row)].extra(column);
    return extra ? int(extra->bold) | int(extra->italic) << 1 | int(extra->underline) << 2 : 0;
}

// The key of a cell's shape and style; with learn false (any thread may
// ask) ToLearn where the font must be asked first.
std::size_t ListColumnFit::cellKey(int row, int column, bool learn) const
{
    return textKey(m_rows[std::size_t(row)].cells[std::size_t(column)], column, styleOf(row, column), learn);
}

std::size_t ListColumnFit::textKey(const QString &text, int column, int style, bool learn) const
{
    if (text.isEmpty())
        return EmptyCell;
    const int chars = showsChars(column);
    const bool cut = chars > 0 && text.size() > chars;
    const QStringView shown = cut ? QStringView(text).left(chars) : QStringView(text);
    const std::size_t seed = std::size_t(style | int(cut) << 3) * 0x9E3779B97F4A7C15ull;
    return shapeKey(shown, seed, style, cut, learn);
}

// Each shape is measured once for the list's font and kept (a hash stands
// for it; shapes of equal hashes are taken as one, as alike as two texts
// can be); the kept measures are let go when they grow many.
double ListColumnFit::measure(int row, int column) const
{
    return measureKey(row, column, cellKey(row, column, true));
}

// The measure of a cell whose shape is key, taken from the kept measures.
double ListColumnFit::measureKey(int row, int column, std::size_t key) const
{
    if (key == EmptyCell)
        return -1;
    constexpr std::size_t kMaxKept = 1 << 20;
    if (m_measured.size() >= kMaxKept)
        m_measured.clear();
    const auto [kept, isNew] = m_measured.try_emplace(key, 0.0);
    if (isNew)
        kept->second = textWidth(styleOf(row, column),
                                 shownPart(m_rows[std::size_t(row)].cells[std::size_t(column)], showsChars(column)));
    return kept->second;
}

// A cell the view sizes whole; of a column that shows characters, the part
// it must show in the cell's font, with the view's margins around the text
// and a pixel for rounding.
std::function<int(int row)> ListColumnFit::viewWidth(int column) const
{
    const QTreeView *view = m_list.view();
    const int chars = showsChars(column);
    if (chars <= 0)
        return [view, column](int row) { return view->sizeHintForIndex(view->model()->index(row, column)).width(); };
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    return [this, view, column, chars, margins](int row) {
        const QVariant cellFont = view->model()->data(view->model()->index(row, column), Qt::FontRole);
        const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : m_list.font());
        return metrics.horizontalAdvance(shownPart(m_rows[std::size_t(row)].cells[std::size_t(column)], chars))
               + margins;
    };
}

ListShapeTally ListRowShapes::tally() const
{
    ListShapeTally tally;
    tally.counts.resize(columns.size());
    tally.lastKey.assign(columns.size(), EmptyCell);
    tally.lastCount.assign(columns.size(), nullptr);
    tally.seen.resize(columns.size());
    return tally;
}

void ListRowShapes::hand(ListShapeTally &&tally)
{
    const std::lock_guard<std::mutex> lock(handing);
    tallies.push_back(std::move(tally));
}

void ListColumnFit::startShapes(ListRowShapes &shapes) const
{
    shapes.columns.clear();
    for (int c = 0; c < int(m_widest.size()); ++c)
        if (counting(c))
            shapes.columns.push_back(c);
    if (!shapes.columns.empty())
        cellShapes(0); // a fill's cells have the plain style
}

// A cell of row (of the batch) in the k-th kept column has the shape key.
// A column of dates in time order repeats its shapes row after row.
void ListColumnFit::count(ListShapeTally &tally, std::size_t k, int row, std::size_t key) const
{
    if (key == EmptyCell)
        return;
    if (key == ToLearn) {
        tally.toLearn.emplace_back(row, int(k));
        return;
    }
    if (key != tally.lastKey[k]) {
        tally.lastKey[k] = key;
        tally.lastCount[k] = &tally.counts[k].try_emplace(key, ListShapeCount{0, row}).first->second;
    }
    ++tally.lastCount[k]->cells;
}

void ListColumnFit::takeShapes(const ListRowShapes &shapes, ListShapeTally &tally, int row,
                               const std::vector<QString> &cells) const
{
    for (std::size_t k = 0; k < shapes.columns.size(); ++k) {
        const std::size_t c = std::size_t(shapes.columns[k]);
        if (c >= cells.size() || cells[c].isEmpty()) {
            count(tally, k, row, EmptyCell);
            continue;
        }
        const QString &text = cells[c];
        ListShapeTally::Seen &seen = tally.seen[k][(quintptr(text.constData()) >> 4) % ListShapeTally::SeenTexts];
        if (seen.data != text.constData() || seen.size != text.size()) {
            const std::size_t key = textKey(text, int(c), 0, false);
            if (key == ToLearn) {
                count(tally, k, row, key);
                continue;
            }
            seen = {text.constData(), text.size(), key};
        }
        count(tally, k, row, seen.key);
    }
}

// The rows' shapes are counted on every core, row by row, every column at
// once, each text fetched a few rows ahead: each cell's text lies elsewhere
// in memory, and waiting for one text at a time is what a pass over a long
// list costs most (a fill's row makers spare it: see takeShapes).
void ListColumnFit::findShapes(ListRowShapes &shapes, int first, int last) const
{
    constexpr int ahead = 8;
    const std::vector<int> &columns = shapes.columns;
    cellShapes(0); // the plain style's, made here; the others' where met
    parallelChunks(last - first + 1, [&](int begin, int end) {
        ListShapeTally tally = shapes.tally();
        for (int i = begin; i < end; ++i) {
            const int row = first + i;
            if (i + 2 * ahead < end)
                __builtin_prefetch(m_rows[std::size_t(row + 2 * ahead)].cells.data());
            if (i + ahead < end) {
                const std::vector<QString> &cells = m_rows[std::size_t(row + ahead)].cells;
                for (int c : columns) {
                    __builtin_prefetch(cells[std::size_t(c)].constData());
                    __builtin_prefetch(cells[std::size_t(c)].constData() + 32);
                }
            }
            for (std::size_t k = 0; k < columns.size(); ++k)
                count(tally, k, i, cellKey(row, columns[k], false));
        }
        shapes.hand(std::move(tally));
    });
}

// Each shape is then measured here, once, with the shapes only this thread
// could find.
void ListColumnFit::measureShapes(const ListRowShapes &shapes, int first) const
{
    for (std::size_t k = 0; k < shapes.columns.size(); ++k) {
        const int column = shapes.columns[k];
        std::unordered_map<std::size_t, ListColumnWidest::Met> met;
        const auto take = [&](std::size_t key, int cells, int row) {
            const auto [m, isNew] = met.try_emplace(key, ListColumnWidest::Met{0, 0, row});
            if (isNew)
                m->second.measure = measureKey(row, column, key);
            m->second.cells += cells;
        };
        for (const ListShapeTally &tally : shapes.tallies) {
            for (const auto &[key, counted] : tally.counts[k])
                take(key, counted.cells, first + counted.row);
            for (const auto &[row, kk] : tally.toLearn)
                if (std::size_t(kk) == k)
                    take(cellKey(first + row, column, true), 1, first + row);
        }
        std::vector<ListColumnWidest::Met> measures;
        measures.reserve(met.size());
        for (const auto &[key, m] : met)
            if (key != EmptyCell)
                measures.push_back(m);
        m_widest[std::size_t(column)].merge(std::move(measures), viewWidth(column));
    }
}

void ListColumnFit::measureRows(const std::vector<int> &columns, int first, int last) const
{
    if (last < first || columns.empty())
        return;
    ListRowShapes shapes;
    shapes.columns = columns;
    findShapes(shapes, first, last);
    measureShapes(shapes, first);
}

// A kept column measured whole, with every other kept column that waits for it.
int ListColumnFit::cellsWidth(int column) const
{
    m_widest.resize(std::size_t(m_list.ColumnCount()));
    if (!m_widest[std::size_t(column)].measured) {
        std::vector<int> columns{column};
        for (int c = 0; c < int(m_widest.size()); ++c) {
            if (c != column && keepsWidest(c) && !m_widest[std::size_t(c)].measured)
                columns.push_back(c);
        }
        for (int c : columns)
            m_widest[std::size_t(c)] = ListColumnWidest{.measured = true};
        measureRows(columns, 0, int(m_rows.size()) - 1);
    }
    return m_widest[std::size_t(column)].pixels;
}

bool ListColumnFit::counting(int column) const
{
    return keepsWidest(column) && std::size_t(column) < m_widest.size() && m_widest[std::size_t(column)].measured;
}

bool ListColumnFit::anyCounting() const
{
    for (std::size_t c = 0; c < m_widest.size(); ++c)
        if (counting(int(c)))
            return true;
    return false;
}

// Counts rows measured one by one in this turn; past the turn's share the
// column changed (every kept column, for rows added or removed) is left to
// be measured whole when the widths are next applied.
bool ListColumnFit::overTurn(std::size_t rows, int column)
{
    m_turnMeasures += std::min(rows, std::size_t(TurnRows) + 1);
    if (m_turnMeasures <= std::size_t(TurnRows))
        return false;
    for (std::size_t c = 0; c < m_widest.size(); ++c)
        if (counting(int(c)) && (column < 0 || int(c) == column))
            m_widest[c].measured = false;
    return true;
}

double ListColumnFit::measureBefore(int row, int column) const
{
    return counting(column) && m_turnMeasures < std::size_t(TurnRows) ? measure(row, column) : -1;
}

// A cell that held the widest measure and no longer does leaves the column
// to be measured again (when no other cell is as wide); any other change
// merges in the cell's new measure.
bool ListColumnFit::cellChanged(int row, int column, double before)
{
    if (!counting(column))
        return false;
    if (overTurn(1, column))
        return true;
    ListColumnWidest &fit = m_widest[std::size_t(column)];
    const double after = measure(row, column);
    if (after == before)
        return false; // a colour, a tag, the same text again
    if (after < before && before == fit.widest && --fit.atWidest == 0) {
        fit.measured = false;
        return true;
    }
    // No wider than the widest: the view need not be asked.
    if (after <= fit.widest) {
        fit.atWidest += after == fit.widest;
        return false;
    }
    const int pixels = fit.pixels;
    fit.merge({{after, 1, row}}, viewWidth(column));
    return fit.pixels != pixels;
}

// A batch of rows is measured whole; rows added one by one count towards
// the turn's share.
bool ListColumnFit::rowsAdded(int first, int last, const ListRowShapes *made)
{
    if (!anyCounting())
        return false;
    if (first == last && overTurn(1))
        return true;
    std::vector<int> columns, pixels;
    for (int c = 0; c < int(m_widest.size()); ++c) {
        if (counting(c)) {
            columns.push_back(c);
            pixels.push_back(m_widest[std::size_t(c)].pixels);
        }
    }
    if (made && made->columns == columns)
        measureShapes(*made, first);
    else
        measureRows(columns, first, last);
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (m_widest[std::size_t(columns[k])].pixels != pixels[k])
            return true;
    return false;
}

// A batch of rows removed is looked at whole; a row removed alone counts
// towards the turn's share.
bool ListColumnFit::rowsRemoving(const std::vector<int> &rows)
{
    if (!anyCounting())
        return false;
    if (rows.size() == 1 && overTurn(1))
        return true;
    bool changed = false;
    for (std::size_t c = 0; c < m_widest.size(); ++c) {
        if (!counting(int(c)))
            continue;
        ListColumnWidest &fit = m_widest[c];
        for (int row : rows) {
            if (fit.widest >= 0 && measure(row, int(c)) == fit.widest && --fit.atWidest == 0) {
                fit.measured = false;
                changed = true;
                break;
            }
        }
    }
    return changed;
}

bool ListColumnFit::forget(bool emptied)
{
    if (!emptied) {
        // The font and style events of a list's first showing leave its font
        // as it was: what was measured in it stands.
        const QFont &f = m_list.font();
        if (m_pixelSize >= 0 && f.family() == m_family && QFontInfo(f).pixelSize() == m_pixelSize)
            return false;
        m_measured.clear(); // another font
        m_shapes = {};
        m_pixelSize = -1;
    }
    bool any = false;
    for (int c = 0; c < m_list.ColumnCount(); ++c)
        any = any || keepsWidest(c);
    if (!any)
        return false;
    m_widest.assign(std::size_t(m_list.ColumnCount()), ListColumnWidest{});
    if (emptied) {
        for (ListColumnWidest &fit : m_widest)
            fit.measured = true;
        m_turnMeasures = 0; // a new fill counts its own rows
    }
    return true;
}

// ---- The widths -----------------------------------------------------------------

// What the widths text gives each column in a list whose columns have
// total pixels between them, and what each needs: its heading whole (while
// headings fit) and the cells it must show. A column given in pixels, or
// fitting its cells, is not flexible: its width is its need.
void ListColumnFit::plan(double total, ListColumnPlan &plan) const
{
    const int count = m_list.ColumnCount();
    const QStringList texts = m_widthsText.split(QLatin1Char(','));
    const bool fitting = anyFitsCells();
    std::vector<WidthEntry> entries(static_cast<std::size_t>(count));
    double fixed = 0, shares = 0;
    for (int c = 0; c < count; ++c) {
        WidthEntry &e = entries[std::size_t(c)];
        if (c < texts.size() && !m_widthsText.trimmed().isEmpty())
            e = parseWidth(texts[c]);
        // Beside columns that fit their cells a percentage is a share of what they leave.
        if (e.kind == WidthEntry::Percent)
            e = fitting ? WidthEntry{WidthEntry::Share, e.value} : WidthEntry{WidthEntry::Pixels, total * e.value / 100.0};
        if (userWidth(c) > 0 && e.value > 0)
            e = {WidthEntry::Pixels, double(userWidth(c))};
        else if (fitsCells(c) && e.value > 0)
            e = {WidthEntry::Pixels, double(std::max(cellsWidth(c), headingWidth(c)))};
        (e.kind == WidthEntry::Share ? shares : fixed) += e.value;
    }
    const double rest = std::max(0.0, total - fixed);
    plan.widths.assign(std::size_t(count), 0.0);
    plan.floors.assign(std::size_t(count), 0.0);
    plan.needs.assign(std::size_t(count), 0.0);
    plan.hidden.assign(std::size_t(count), false);
    plan.flexible.assign(std::size_t(count), false);
    for (int c = 0; c < count; ++c) {
        const WidthEntry &e = entries[std::size_t(c)];
        const std::size_t i = std::size_t(c);
        plan.hidden[i] = e.value <= 0;
        if (plan.hidden[i])
            continue;
        const double w = e.kind == WidthEntry::Share ? (shares > 0 ? rest * e.value / shares : 0) : e.value;
        plan.widths[i] = w;
        // A width given in pixels is the program's own choice and stays, as
        // do the width a column's cells take and the user's width.
        const bool given = userWidth(c) > 0 || fitsCells(c) ||
                           (c < texts.size() && parseWidth(texts[c]).kind == WidthEntry::Pixels);
        plan.flexible[i] = m_fitHeadings && !given;
        plan.floors[i] = plan.flexible[i] ? headingWidth(c) : w;
        plan.needs[i] = std::max(plan.floors[i], plan.flexible[i] && showsChars(c) ? double(cellsWidth(c)) : 0.0);
    }
}

// The room the columns share: the list's inside, less the vertical scroll
// bar while headings fit.
int ListColumnFit::outsideColumns() const
{
    const QTreeView *view = m_list.view();
    const int scrollBar = m_fitHeadings ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) : 0;
    return 2 * view->frameWidth() + scrollBar;
}

std::vector<int> ListColumnFit::widths(int listWidth) const
{
    ListColumnPlan p;
    const double total = std::max(0, listWidth - outsideColumns());
    plan(total, p);
    if (m_fitHeadings) {
        double room = total;
        for (std::size_t c = 0; c < p.widths.size(); ++c)
            room -= p.flexible[c] ? 0 : p.widths[c];
        widenToNeeds(p.widths, p.floors, p.needs, p.flexible, std::max(0.0, room));
    }
    std::vector<int> pixels(p.widths.size(), 0);
    for (std::size_t c = 0; c < p.widths.size(); ++c) {
        if (!p.hidden[c])
            pixels[c] = std::max(1, int(p.widths[c] + 1e-6)); // a need met exactly stays met
    }
    return pixels;
}

int ListColumnFit::readableWidth(int listWidth) const
{
    ListColumnPlan p;
    plan(std::max(0, listWidth - outsideColumns()), p);
    double inside = 0;
    for (std::size_t c = 0; c < p.widths.size(); ++c)
        inside += p.hidden[c] ? 0 : p.flexible[c] ? std::ceil(p.needs[c]) : p.widths[c];
    return int(std::ceil(inside - 1e-6)) + outsideColumns();
}
