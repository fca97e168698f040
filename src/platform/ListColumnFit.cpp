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
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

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

    // Takes in the cells of rows first, first + 1, ... of the given measures.
    void merge(int first, const std::vector<double> &measures, const std::function<int(int row)> &viewWidth)
    {
        double top = -1;
        for (double m : measures)
            top = std::max(top, m);
        if (top < 0 || top < widest - 1)
            return;
        int count = 0, asked = 0, px = 0;
        for (std::size_t i = 0; i < measures.size(); ++i) {
            count += measures[i] == top;
            if (measures[i] >= top - 1 && asked < 16) {
                px = std::max(px, viewWidth(first + int(i)));
                ++asked;
            }
        }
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
} // namespace

namespace {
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

// The hash of a shown text's shape: each digit taken as 0 where every
// digit measures the same in its place, the other characters as they are;
// the text itself where it holds a character measured otherwise.
// Digits are taken as 0 only where each neighbour is a digit, the text's
// start or end, or a character the font was found to measure alike beside
// any digit (learnt as met); a cut text ends in the mark of the cut,
// beside which no digit is taken as 0.
std::size_t ListColumnFit::shapeKey(QStringView shown, std::size_t seed, int style, bool cut, bool learn) const
{
    if (!learn && !m_shapes[std::size_t(style)])
        return ToLearn;
    ListCellShapes &shapes = cellShapes(style);
    if (!shapes.digitsAlike)
        return qHash(shown, seed);
    const qsizetype n = shown.size();
    const char16_t *s = shown.utf16();
    std::size_t h = seed ^ 0xcbf29ce484222325ull;
    const auto mix = [&h](char16_t c) { h = (h ^ c) * 0x100000001b3ull; };
    bool unlearnt = false; // met a character beside a digit that only learning can tell
    const auto alike = [&](signed char &kind, char16_t c) {
        if (kind == ListCellShapes::Unknown && !learn)
            unlearnt = true;
        else if (kind == ListCellShapes::Unknown)
            kind = digitsAlikeBeside(shapes, c, style) ? ListCellShapes::Alike : ListCellShapes::Unlike;
        return kind != ListCellShapes::Unlike;
    };
    char16_t waiting = 0; // a digit that waits for the character after it
    signed char previousKind = ListCellShapes::Alike;
    char16_t previous = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        signed char kind = c < ListCellShapes::Plain ? shapes.beside[c] : ListCellShapes::NotPlain;
        if (kind == ListCellShapes::NotPlain)
            return qHash(shown, seed);
        if (waiting) {
            mix(alike(kind, c) ? u'0' : waiting);
            waiting = 0;
        }
        if (kind == ListCellShapes::Digit) {
            if (alike(previousKind, previous))
                waiting = c;
            else
                mix(c);
        } else {
            mix(c);
        }
        previousKind = kind;
        previous = c;
    }
    if (waiting)
        mix(cut ? waiting : u'0');
    return unlearnt ? ToLearn : h;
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
    const QString &text = m_rows[std::size_t(row)].cells[std::size_t(column)];
    if (text.isEmpty())
        return EmptyCell;
    const int chars = showsChars(column);
    const bool cut = chars > 0 && text.size() > chars;
    const QStringView shown = cut ? QStringView(text).left(chars) : QStringView(text);
    const int style = styleOf(row, column);
    const std::size_t seed = std::size_t(style | int(cut) << 3) * 0x9E3779B97F4A7C15ull;
    return shapeKey(shown, seed, style, cut, learn);
}

// Each shape is measured once for the list's font and kept (a hash stands
// for it; shapes of equal hashes are taken as one, as alike as two texts
// can be); the kept measures are let go when they grow many.
double ListColumnFit::measure(int row, int column) const
{
    return measureKey(row, column, cellKey(row, column, true), nullptr);
}

// last, when given, holds the shape measured last in this column and its
// measure: a column of dates in time order repeats its shapes row after row.
double ListColumnFit::measureKey(int row, int column, std::size_t key, std::pair<std::size_t, double> *last) const
{
    if (key == EmptyCell)
        return -1;
    if (last && last->first == key)
        return last->second;
    constexpr std::size_t kMaxKept = 1 << 20;
    if (m_measured.size() >= kMaxKept)
        m_measured.clear();
    const auto [kept, isNew] = m_measured.try_emplace(key, 0.0);
    if (isNew)
        kept->second = textWidth(styleOf(row, column),
                                 shownPart(m_rows[std::size_t(row)].cells[std::size_t(column)], showsChars(column)));
    if (last)
        *last = {key, kept->second};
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

// The rows' shapes are found on every core, row by row, every column at
// once, each text fetched a few rows ahead: each cell's text lies elsewhere
// in memory, and waiting for one text at a time is what a pass over a long
// list costs most. The shapes are then measured here, each once.
void ListColumnFit::measureRows(const std::vector<int> &columns, int first, int last) const
{
    if (last < first || columns.empty())
        return;
    constexpr int ahead = 8;
    const int n = last - first + 1;
    cellShapes(0); // the plain style's, made here; the others' where met
    std::vector<std::vector<std::size_t>> keys(columns.size(), std::vector<std::size_t>(std::size_t(n)));
    parallelChunks(n, [&](int begin, int end) {
        std::vector<const QChar *> lastTexts(columns.size(), nullptr);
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
            const ListBoxRow &r = m_rows[std::size_t(row)];
            for (std::size_t k = 0; k < columns.size(); ++k) {
                // A text shared with the row before (a category's name) has its shape.
                const QString &text = r.cells[std::size_t(columns[k])];
                const bool same = i > begin && r.extras.empty() && text.constData() == lastTexts[k] &&
                                  text.size() == m_rows[std::size_t(row - 1)].cells[std::size_t(columns[k])].size();
                keys[k][std::size_t(i)] = same ? keys[k][std::size_t(i - 1)] : cellKey(row, columns[k], false);
                lastTexts[k] = r.extras.empty() ? text.constData() : nullptr;
            }
        }
    });
    for (std::size_t k = 0; k < columns.size(); ++k) {
        std::vector<double> measures(static_cast<std::size_t>(n));
        std::pair<std::size_t, double> lastShape{EmptyCell, -1.0};
        for (int i = 0; i < n; ++i) {
            std::size_t key = keys[k][std::size_t(i)];
            if (key == ToLearn)
                key = cellKey(first + i, columns[k], true);
            measures[std::size_t(i)] = measureKey(first + i, columns[k], key, &lastShape);
        }
        m_widest[std::size_t(columns[k])].merge(first, measures, viewWidth(columns[k]));
    }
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
// kept columns are left to a sample of the whole list instead.
bool ListColumnFit::overTurn(std::size_t rows)
{
    m_turnMeasures += std::min(rows, std::size_t(TurnRows) + 1);
    if (m_turnMeasures <= std::size_t(TurnRows))
        return false;
    for (std::size_t c = 0; c < m_widest.size(); ++c)
        if (counting(int(c)))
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
    if (overTurn(1))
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
    fit.merge(row, {after}, viewWidth(column));
    return fit.pixels != pixels;
}

// A batch of rows is measured whole; rows added one by one count towards
// the turn's share.
bool ListColumnFit::rowsAdded(int first, int last)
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
