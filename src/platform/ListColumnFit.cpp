#include "platform/ListColumnFit.h"

#include "platform/ListBox.h"
#include "platform/ListBoxRow.h"
#include "platform/ParallelFor.h"
#include "platform/RunWidths.h"
#include "platform/TextWidths.h"
#include "platform/WordAdvances.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <QtAlgorithms>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Each column's width, its need, and whether it is hidden or flexible.
struct ListColumnPlan {
    std::vector<double> widths, floors, needs; // floors: the headings
    std::vector<bool> hidden, flexible;
};

// A cell's shape as it is found: its key, and the characters it stands
// for (the cell's own, or a copy with digits as 0).
struct ListColumnFit::Shape {
    std::size_t key = 0;
    const char16_t *chars = nullptr;
    qsizetype n = 0;
    quint8 tag = 0;
    bool folded = false;
};

namespace {
QString pair(char16_t a, char16_t b)
{
    const QChar both[] = {QChar(a), QChar(b)};
    return QString(both, 2);
}

// Keys that no shape has (hashText never gives them): an empty cell, and
// one whose shape needs what only the list's own thread may learn of the font.
constexpr std::size_t EmptyCell = ~std::size_t(0);
constexpr std::size_t ToLearn = ~std::size_t(0) - 1;
constexpr qsizetype MaxShape = 64; // a shape's characters, one bit each in DigitPass

ListShape shapeFor(const QString &text, const char16_t *chars, qsizetype n, quint8 tag, bool folded)
{
    return {int(n), tag, text, folded ? QString(reinterpret_cast<const QChar *>(chars), n) : QString()};
}

// The entry of table for the shape, made by make where none is.
template <class Make>
ListShapeCount &entryOf(ListShapeTable &table, std::size_t key, const char16_t *chars, qsizetype n, quint8 tag,
                        Make make)
{
    ListShapeCount *found = table.find(key, chars, n, tag);
    return found ? *found : table.insert(make());
}

// Where a text breaks into lines as the view draws it (a paragraph
// separator it draws on the line).
bool breaksLines(QStringView text)
{
    return text.contains(u'\n') || text.contains(QChar::LineSeparator);
}

// Whether a tab lies among a text's first n characters. Asked of every
// cut cell a fill meets: eight characters at a time where SSE2 is at hand
// (the last eight overlapping the eight before), as zeroDigits reads them.
bool tabAmong(const char16_t *s, qsizetype n)
{
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i tab = _mm_set1_epi16(short(u'\t'));
        __m128i met = _mm_setzero_si128();
        const auto block = [&](qsizetype i) {
            met = _mm_or_si128(met, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i)), tab));
        };
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8)
            block(i);
        if (i < n)
            block(n - 8);
        return _mm_movemask_epi8(met) != 0;
    }
#endif
    return std::find(s, s + n, u'\t') != s + n;
}

// Where the shape of a cell cut after its first chars characters ends:
// past the character after the cut, the rest of the word the cut falls in
// and the space after it, at most Reach characters on. The view counts
// the characters before the cut as the whole text shapes them: the
// kerning with the character after the cut, a glyph joining characters
// across it whole (TextWidths::cutWidth). A tab among the characters
// before the cut makes the text a shape of its own: the cut counts it
// otherwise than the text's advance does, so the view may show the whole
// text below the width its cut needs, as far as all of it reaches
// (Elision::keeping). So does a start whose script or direction comes
// from past it (digits, dashes and emoji before the first letter): alone,
// it would be shaped in another script, and font, than the view draws it in.
inline __attribute__((always_inline)) qsizetype cutEnd(QStringView text, qsizetype chars)
{
    constexpr qsizetype Reach = 8;
    if (tabAmong(text.utf16(), chars))
        return text.size();
    qsizetype end = std::min(text.size(), chars + 1 + Reach);
    if (text[chars] == u' ')
        end = chars + 1;
    for (qsizetype i = chars + 1; i < end; ++i)
        if (text[i] == u' ') {
            end = i + 1;
            break;
        }
    return Elision::settledWithin(text, end) ? end : text.size();
}
} // namespace

// What lets cells of one style of the list's font be measured by their
// shapes: whether its ten digits have one advance and one kerning between
// them, and beside which characters a digit may be any digit; and what the
// text model leaves out of what the view measures: a last glyph's overhang
// (by character, learnt as met), and what a cut laid out alone takes
// beyond what the engine counts: the mark's excess after the cut's last
// character (Elision::markExcess: by character in plain text, learnt as
// met; by its context in others, on the list's thread) and the kerning
// across the cut, where the model does not count it. Only for the characters the program's text widths
// measure by their advances and pairs (TextWidths.cpp), in a font they
// measure so.
struct ListCellShapes {
    static constexpr char16_t Plain = 0x250;
    enum Kind : signed char { Unknown = 0, Alike = 1, Digit = 2, Unlike = -1, NotPlain = -2 };
    bool digitsAlike = false;
    std::array<signed char, Plain> beside{}; // by character: its Kind, learnt as met
    std::array<float, Plain> overhang;        // by character, NaN until learnt
    std::array<float, Plain> markExcess;      // by a plain cut's last character, NaN until learnt
    QHash<quint64, float> contextExcess;      // by Elision::markContextKey, for other cuts
    QHash<quint32, float> pairKerning;        // by the pair at a cut the model does not measure
    // The last of those learnt for a pair at a cut, found without hashing
    // (a list measures every cut name it has not met): the kerning across
    // it and, where the pair tells it, the mark's excess; NaN until learnt.
    struct CutPair {
        quint32 pair = 0;
        float kerning, excess;
        qint16 script; // the excess's last character's Elision::markScript, -1 where its own
    };
    std::array<CutPair, 2048> cutPairs{};
    CutPair &cutPair(QChar a, QChar b)
    {
        const quint32 pair = quint32(a.unicode()) << 16 | b.unicode();
        CutPair &known = cutPairs[(pair * 2654435761u) >> 21];
        if (known.pair != pair)
            known = {pair, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), -1};
        return known;
    }

    ListCellShapes()
    {
        for (char16_t c = 0; c < Plain; ++c)
            beside[c] = digit(c) ? Digit : plain(c) ? Unknown : NotPlain;
        overhang.fill(std::numeric_limits<float>::quiet_NaN());
        markExcess.fill(std::numeric_limits<float>::quiet_NaN());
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
} // namespace

// ---- The widest cells -----------------------------------------------------------

// The list's font, taken once (and again after it changes). The program's
// text model measures it where it is the model's font of that family,
// pixel size and style: no letter spacing, stretch, other weight or case.
void ListColumnFit::takeFont() const
{
    if (m_pixelSize >= 0)
        return;
    const QFont &f = m_list.font();
    m_font = f;
    m_family = f.family();
    m_pixelSize = QFontInfo(f).pixelSize();
    m_baseStyle = int(f.bold()) | int(f.italic()) << 1 | int(f.underline()) << 2;
    const QFont model = TextWidths::font(m_family, m_pixelSize, f.bold(), f.italic(), f.underline());
    m_modelFont = f.weight() == model.weight() && f.letterSpacing() == model.letterSpacing() &&
                  f.letterSpacingType() == model.letterSpacingType() && f.wordSpacing() == model.wordSpacing() &&
                  f.stretch() == model.stretch() && f.capitalization() == model.capitalization() &&
                  f.kerning() == model.kerning() && f.styleStrategy() == model.styleStrategy() &&
                  f.hintingPreference() == model.hintingPreference() && f.styleName() == model.styleName();
    const double pixels = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * m_list.logicalDpiY() / 72.0;
    m_sizeError = pixels > 0 ? std::abs(m_pixelSize / pixels - 1) : 0;
}

bool ListColumnFit::surelyWhole(const QString &text, int style, int room) const
{
    takeFont();
    if (!m_modelFont)
        return false;
    const std::optional<double> advance = TextWidths::modelWidth(m_family, m_pixelSize, style & 1, style & 2, text);
    return advance && *advance + bound(*advance) <= room;
}

// A cell's style as its font shows it: its own bold, italic and underline
// where it has any (the view's font role), else the list font's.
int ListColumnFit::styleIn(int style) const
{
    takeFont();
    return style ? style : m_baseStyle;
}

// A text's advance: by the text model where it takes the text, a name of
// a script shaped in context word by word (each word shaped once).
double ListColumnFit::textWidth(int style, const QString &text) const
{
    takeFont();
    if (m_modelFont)
        if (const std::optional<double> w = TextWidths::modelWidth(m_family, m_pixelSize, style & 1, style & 2, text))
            return *w;
    if (WordAdvances &byWord = words(style); byWord.sums(text))
        return byWord.firstChars(text, text.size());
    if (!m_modelFont)
        return Elision::advance(cellFont(style), text);
    if (text.contains(QChar(0x9c))) // which the text model's measure stops at, and the view does not
        return Elision::advance(cellFont(style), text);
    return TextWidths::width(m_family, m_pixelSize, style & 1, style & 2, style & 4, text);
}

// Learnt once for each font and style, for every list that shows it (a
// handful: the fonts and sizes lists are set to). A font the model does
// not measure, or whose digits it takes only in a longer context, has no
// digits alike.
ListCellShapes &ListColumnFit::makeCellShapes(int style) const
{
    ListCellShapes *&shapes = m_shapes[std::size_t(style)];
    takeFont();
    static std::map<std::tuple<QString, int, int, bool>, std::unique_ptr<ListCellShapes>> fonts;
    std::unique_ptr<ListCellShapes> &known = fonts[{m_family, m_pixelSize, style, m_modelFont}];
    if (!known) {
        known = std::make_unique<ListCellShapes>();
        if (m_modelFont && TextWidths::shapesByModel(m_family, m_pixelSize, style & 1, style & 2)) {
            const double one = textWidth(style, QStringLiteral("0")), two = textWidth(style, QStringLiteral("00"));
            bool alike = true;
            for (char16_t a = u'0'; a <= u'9' && alike; ++a) {
                alike = textWidth(style, QString(QChar(a))) == one;
                for (char16_t b = u'0'; b <= u'9' && alike; ++b)
                    alike = textWidth(style, pair(a, b)) == two &&
                            TextWidths::modelWidth(m_family, m_pixelSize, style & 1, style & 2, pair(a, b));
            }
            known->digitsAlike = alike;
        }
    }
    shapes = known.get();
    return *shapes;
}

// Whether a digit beside c (before or after it) measures the same whatever
// digit it is, by the model alone.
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
        for (char16_t d = u'0'; d <= u'9' && alike; ++d)
            alike = textWidth(style, pair(c, d)) == before && textWidth(style, pair(d, c)) == after &&
                    TextWidths::modelWidth(m_family, m_pixelSize, style & 1, style & 2, pair(c, d)) &&
                    TextWidths::modelWidth(m_family, m_pixelSize, style & 1, style & 2, pair(d, c));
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
    h ^= h >> 32;
    return std::size_t(h >= ToLearn ? h - 2 : h); // never a key no shape has
}
} // namespace

// The hash of a shown text's shape: each digit taken as 0 where every
// digit measures the same in its place, the other characters as they are;
// the text itself where it holds a character measured otherwise, or is
// longer than MaxShape. folded tells whether shape holds the characters.
// Digits are taken as 0 only where each neighbour is a digit, the text's
// start or end, or a character the font was found to measure alike beside
// any digit (learnt as met); the last character stays as it is (the view
// counts its glyph's overhang), and a cut text ends in the mark of the cut.
// A fill finds the shape of every kept cell, so the usual case (printable
// ASCII, every digit's neighbour known alike) costs one pass that tests
// nothing per character but its range.
std::size_t ListColumnFit::shapeKey(QStringView shown, std::size_t seed, int style, bool learn, char16_t *shape,
                                    bool &folded) const
{
    folded = false;
    if (!learn && !m_shapes[std::size_t(style)])
        return ToLearn;
    ListCellShapes &shapes = cellShapes(style);
    const qsizetype n = shown.size();
    const char16_t *s = shown.utf16();
    if (!shapes.digitsAlike || n > MaxShape)
        return hashText(s, n, seed);
    const DigitPass pass = zeroDigits(s, n, shape);
    const quint64 digits = pass.digits & ~(quint64(1) << (n - 1)); // the last one kept
    shape[n - 1] = s[n - 1];
    if (!digits)
        return hashText(s, n, seed);
    const quint64 all = n == MaxShape ? ~quint64(0) : (quint64(1) << n) - 1;
    const quint64 anyDigit = pass.digits;
    bool unlearnt = false; // met a character beside a digit that only learning can tell
    // Asked for every digit's neighbours of every kept cell: kept inline,
    // where the compiler would otherwise call it once the unit grows.
    const auto alike = [&](char16_t c) __attribute__((always_inline)) {
        signed char &kind = shapes.beside[c];
        if (kind == ListCellShapes::Unknown && !learn)
            unlearnt = true;
        else if (kind == ListCellShapes::Unknown)
            kind = digitsAlikeBeside(shapes, c, style) ? ListCellShapes::Alike : ListCellShapes::Unlike;
        return kind != ListCellShapes::Unlike;
    };
    bool everyNeighbourAlike = pass.ascii;
    for (quint64 beside = ((digits << 1) | (digits >> 1)) & ~anyDigit & all; beside && everyNeighbourAlike;
         beside &= beside - 1)
        everyNeighbourAlike = alike(s[qCountTrailingZeroBits(beside)]);
    if (!everyNeighbourAlike) {
        // Run by run: the digits of a run beside a character measured
        // otherwise keep their own (in "F19" a rule over three glyphs may
        // make "F1" and the digit after it one glyph).
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            if (c >= ListCellShapes::Plain || shapes.beside[c] == ListCellShapes::NotPlain)
                return hashText(s, n, seed);
        }
        for (qsizetype first = 0; first < n;) {
            if (!((anyDigit >> first) & 1)) {
                ++first;
                continue;
            }
            qsizetype end = first + 1;
            while (end < n && (anyDigit >> end) & 1)
                ++end;
            if (!(first == 0 || alike(s[first - 1])) || !(end == n || alike(s[end])))
                std::copy(s + first, s + end, shape + first);
            first = end;
        }
    }
    if (unlearnt)
        return ToLearn;
    folded = true;
    return hashText(shape, n, seed);
}

std::size_t ListColumnFit::shapeHash(QStringView shape, int tag)
{
    return hashText(shape.utf16(), shape.size(), std::size_t(tag) * 0x9E3779B97F4A7C15ull);
}

int ListColumnFit::styleOf(int row, int column) const
{
    const ListBoxCellExtra *extra = m_rows[std::size_t(row)].extra(column);
    return extra ? int(extra->bold) | int(extra->italic) << 1 | int(extra->underline) << 2 : 0;
}

// A cell's shape in the style it shows, in a column of that kind (kindOf),
// and the characters the shape stands for; with learn false (any thread
// may ask) ToLearn where the font must be asked first. buffer holds
// MaxShape characters.
ListColumnFit::Shape ListColumnFit::shapeOf(const QString &text, std::pair<int, bool> kind, int style, bool learn,
                                            char16_t *buffer) const
{
    Shape shape;
    if (text.isEmpty()) {
        shape.key = EmptyCell;
        return shape;
    }
    style = learn ? styleIn(style) : style ? style : m_baseStyle;
    const qsizetype chars = Elision::kept(text, kind.first);
    const bool cut = chars > 0 && text.size() > chars;
    const QStringView shown = cut ? QStringView(text).left(cutEnd(text, chars)) : QStringView(text);
    shape.tag = quint8(style | int(cut) << 3 | int(kind.second) << 4);
    const std::size_t seed = std::size_t(shape.tag) * 0x9E3779B97F4A7C15ull;
    shape.key = shapeKey(shown, seed, style, learn, buffer, shape.folded);
    shape.chars = shape.folded ? buffer : shown.utf16();
    shape.n = shown.size();
    return shape;
}

ListColumnFit::Shape ListColumnFit::cellShape(int row, int column, char16_t *buffer) const
{
    return shapeOf(m_rows[std::size_t(row)].cells[std::size_t(column)], kindOf(column), styleOf(row, column), true,
                   buffer);
}

// The font a cell of style is shown in.
QFont ListColumnFit::cellFont(int style) const
{
    QFont f = m_list.font();
    if (style != m_baseStyle) {
        f.setBold(style & 1);
        f.setItalic(style & 2);
        f.setUnderline(style & 4);
    }
    return f;
}

// The mark of a cut as the view draws and counts it, learnt once for each style.
const Elision::Mark &ListColumnFit::mark(int style) const
{
    std::optional<Elision::Mark> &known = m_marks[std::size_t(style)];
    if (!known)
        known = Elision::markOf(cellFont(style));
    return *known;
}

RunWidths &ListColumnFit::runs(int style) const
{
    std::unique_ptr<RunWidths> &known = m_runs[std::size_t(style)];
    if (!known)
        known = std::make_unique<RunWidths>(cellFont(style));
    return *known;
}

WordAdvances &ListColumnFit::words(int style) const
{
    std::unique_ptr<WordAdvances> &known = m_words[std::size_t(style)];
    if (!known)
        known = std::make_unique<WordAdvances>(cellFont(style));
    return *known;
}

// A line's advance by the program's text model, with its last glyph's
// overhang where the view counts it (a cell it sizes whole). A line the
// model does not take (a ligature, a rule over three glyphs, another
// script, a font it does not measure) is laid out as the view lays it out,
// whose last glyph may not be its last character's: run by run where the
// font lacks some of its characters (RunWidths).
double ListColumnFit::lineWidth(int style, const QString &line, bool overhang) const
{
    if (line.isEmpty())
        return 0;
    if (!overhang)
        return textWidth(style, line);
    const char16_t last = line.back().unicode();
    const std::optional<double> advance =
        m_modelFont && last < ListCellShapes::Plain
            ? TextWidths::modelWidth(m_family, m_pixelSize, style & 1, style & 2, line)
            : std::nullopt;
    if (!advance)
        return runs(style).naturalWidth(line);
    float &known = cellShapes(style).overhang[last];
    if (std::isnan(known)) {
        const QFont f = TextWidths::font(m_family, m_pixelSize, style & 1, style & 2, style & 4);
        known = float(std::max(0.0, -QFontMetricsF(f).rightBearing(QChar(last))));
    }
    return *advance + known;
}

// What the view needs of a cell, measured by the program's text model: a
// cell the view sizes whole line by line, with its last glyph's overhang;
// of a column that shows characters, the part it must show. A cut plain
// text is its first characters as the view counts them where it cuts the
// whole text (TextWidths::cutWidth) and the mark's own advance: a name
// needs the full shaper only where a word the model refuses is cut, once
// for each word and place. Another text is cut by the engine itself,
// but for letters that may step back: their sum (word by word where the
// script allows, WordAdvances), below the need by at most below (where
// given; else cut too), so that only the shapes that may be the widest are
// cut (viewWidth).
double ListColumnFit::measureText(const QString &text, int column, int style, double *below) const
{
    const qsizetype chars = Elision::kept(text, showsChars(column));
    if (chars <= 0 && breaksLines(text)) {
        double widest = 0;
        QString line;
        for (const QChar c : text) {
            if (c == u'\n' || c == QChar::LineSeparator) {
                widest = std::max(widest, lineWidth(style, line, true));
                line.clear();
            } else {
                line += c;
            }
        }
        return std::max(widest, lineWidth(style, line, true));
    }
    if (chars <= 0 || text.size() <= chars)
        return lineWidth(style, text, chars <= 0);
    const QStringView shown = QStringView(text).left(cutEnd(text, chars));
    double across = std::numeric_limits<double>::quiet_NaN();
    const double counted = cutMeasure(shown, chars, style, below, &across);
    // The view paints the cut laid out alone: without the kerning across
    // the cut, and with the mark as it lays out after the last character.
    if (Elision::settledWithin(text, chars))
        return std::max(counted, counted + aloneExcess(style, text, chars, across));
    // The first characters of a text whose script comes from past them
    // shape alone otherwise than in the whole text, which the cut counts
    // them in: as the view needs them.
    const QFont font = cellFont(style);
    const Elision::Mark &cut = mark(style);
    if (Elision::laidAdvance(font, Elision::cutText(text, chars, cut.text)) <= std::floor(counted) + 1)
        return counted;
    if (below)
        *below = 0;
    return Elision::leastRoom(font, text, chars, Elision::keeping(font, text, chars, cut), cut);
}

// What the view's cut of shown counts for its first chars characters and
// the mark: by the model, else by the engine (or their sum, at most below
// the need by below, where given); and the kerning across the cut the
// model counted, where it measured it.
double ListColumnFit::cutMeasure(QStringView shown, qsizetype chars, int style, double *below, double *across) const
{
    const Elision::Mark &cut = mark(style);
    if (m_modelFont)
        if (const std::optional<double> w =
                TextWidths::cutWidth(m_family, m_pixelSize, style & 1, style & 2, shown, chars, across))
            return *w + cut.advance;
    if (below)
        return Elision::keepingAtLeast(cellFont(style), shown.toString(), chars, cut, *below, words(style));
    return Elision::keeping(cellFont(style), shown.toString(), chars, cut);
}

// What a cut of text after chars in style takes laid out alone beyond
// its count, given the kerning across the cut the count holds (NaN where
// the model did not count it: the engine's, kerningAcross): the mark's
// excess (Elision::markExcess) less that kerning. The excess is learnt
// once for each last character of a plain cut (its letters are all of one
// script) and for each context of another; both are then found by the
// pair at the cut, without hashing, as a list meets every cut name it has
// not met before.
double ListColumnFit::aloneExcess(int style, QStringView text, qsizetype chars, double across) const
{
    ListCellShapes &shapes = cellShapes(style);
    const QChar a = text[chars - 1], b = text[chars];
    ListCellShapes::CutPair &known = shapes.cutPair(a, b);
    if (std::isnan(across)) {
        if (std::isnan(known.kerning))
            known.kerning = float(kerningAcross(style, text, chars));
        across = known.kerning;
    }
    const QStringView first = text.first(chars);
    if (a.unicode() < ListCellShapes::Plain &&
        std::all_of(first.begin(), first.end(), [](QChar c) { return c.unicode() < ListCellShapes::Plain; })) {
        float &plain = shapes.markExcess[a.unicode()];
        if (std::isnan(plain))
            plain = float(Elision::markExcess(cellFont(style), Elision::markContext(text, chars), mark(style)));
        return plain - across;
    }
    // The pair tells the context but for the script of a last character
    // without one of its own (a space, a digit), which is checked.
    if (!std::isnan(known.excess) &&
        (known.script < 0 || known.script == Elision::markScript(text, chars)))
        return known.excess - across;
    const quint64 key = Elision::markContextKey(text, chars);
    auto found = shapes.contextExcess.constFind(key);
    if (found == shapes.contextExcess.constEnd())
        found = shapes.contextExcess.insert(
            key, float(Elision::markExcess(cellFont(style), Elision::markContext(text, chars), mark(style))));
    if (!a.isLowSurrogate() && b.category() != QChar::Mark_NonSpacing) { // else the context lies past the pair
        known.excess = found.value();
        known.script = a.script() > QChar::Script_Common ? -1 : qint16(Elision::markScript(text, chars));
    }
    return found.value() - across;
}

// The kerning the engine counts across a cut of text after chars in
// style where the model does not count it: the two characters' advance
// laid out together beyond their advances apart, learnt once for each
// pair. None where either joins letters (the cut keeps the letter before
// it joined) or is half of a pair of surrogates.
double ListColumnFit::kerningAcross(int style, QStringView text, qsizetype chars) const
{
    const QChar a = text[chars - 1], b = text[chars];
    const auto apart = [](QChar c) { return !c.isSurrogate() && c.joiningType() == QChar::Joining_None; };
    if (!apart(a) || !apart(b))
        return 0;
    ListCellShapes &shapes = cellShapes(style);
    const quint32 pair = quint32(a.unicode()) << 16 | b.unicode();
    auto found = shapes.pairKerning.constFind(pair);
    if (found == shapes.pairKerning.constEnd()) {
        const QFont font = cellFont(style);
        const double kerning = Elision::laidAdvance(font, QString(a) + b) - Elision::laidAdvance(font, QString(a)) -
                               Elision::laidAdvance(font, QString(b));
        found = shapes.pairKerning.insert(pair, float(kerning));
    }
    return found.value();
}

// A shape new to column measured, and how far below the need that may be.
void ListColumnFit::measure(ListShapeCount &counted, int column) const
{
    double below = 0;
    counted.measure = measureText(counted.shape.text, column, counted.shape.tag & 7, &below);
    counted.below = float(below);
}

// What measureText gives a cell of a shape new to its column, from what
// the list's thread had learnt when the workers started (takeModel); NaN
// where that thread must learn (a character, a pair, the mark after a last
// character or its overhang not met yet, another style, a text the model
// does not take).
double ListColumnFit::learntMeasure(const ListRowShapes &shapes, const QString &text, int column,
                                    const Shape &shape, double &pieced) const
{
    constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    if (!shapes.model)
        return unknown;
    const qsizetype chars = Elision::kept(text, showsChars(column));
    const bool cut = chars > 0 && text.size() > chars;
    if ((shape.tag & 7) != shapes.style || (chars <= 0 && breaksLines(text)))
        return unknown;
    if (cut) {
        bool byPieces = false;
        double across = 0;
        const std::optional<double> advance =
            TextWidths::learntCutWidth(*shapes.model, QStringView(text).left(shape.n), chars, &byPieces, &across);
        const char16_t last = text[chars - 1].unicode();
        const float excess = last < ListCellShapes::Plain ? shapes.cell->markExcess[last]
                                                          : std::numeric_limits<float>::quiet_NaN();
        if (!advance || std::isnan(excess))
            return unknown;
        if (byPieces)
            pieced = *advance;
        const double counted = *advance + shapes.markAdvance;
        return std::max(counted, counted - across + excess); // as measureText
    }
    const char16_t last = QStringView(text).back().unicode();
    if (last >= ListCellShapes::Plain)
        return unknown;
    const float after = chars <= 0 ? shapes.cell->overhang[last] : 0.0f;
    if (std::isnan(after))
        return unknown;
    bool byPieces = false;
    const std::optional<double> advance = TextWidths::learntWidth(*shapes.model, text, &byPieces);
    if (advance && byPieces)
        pieced = *advance;
    return advance ? *advance + after : unknown;
}

// What the workers measure from: the model of the list's font in its own
// style as learnt so far. A font the model does not measure leaves every
// shape to this thread.
void ListColumnFit::takeModel(ListRowShapes &shapes) const
{
    takeFont();
    shapes.style = m_baseStyle;
    shapes.cell = &cellShapes(m_baseStyle);
    shapes.markAdvance = mark(m_baseStyle).advance;
    shapes.model = m_modelFont ? TextWidths::learntModel(m_family, m_pixelSize, m_baseStyle & 1, m_baseStyle & 2)
                               : nullptr;
}

void ListColumnFit::learnShapes(ListRowShapes &shapes) const
{
    shapes.learning = false;
    if (shapes.columns.empty())
        return;
    for (ListShapeTally &tally : shapes.tallies) {
        for (std::size_t k = 0; k < shapes.columns.size(); ++k) {
            for (std::size_t i = 0; i < tally.counts[k].size(); ++i)
                if (ListShapeCount &counted = tally.counts[k].at(i); std::isnan(counted.measure))
                    measure(counted, shapes.columns[k]);
        }
    }
    takeModel(shapes);
}

// How far below the widest measure a shape may need as many pixels of the
// view: its rounding, and the model's whole pixel size against the font's.
double ListColumnFit::bound(double top) const
{
    return ViewBound + top * m_sizeError;
}

// Below this, a fill keeps no entry of a shape measured off the list's
// thread. It rises with top, so what a worker lets go stays below what the
// column keeps whatever the others meet; a thirty-second of the widest
// (about a wide character) beyond the view's bound, so that a removal
// seldom leaves the column's widest among the shapes let go.
double ListColumnFit::keepsAbove(double top) const
{
    return top - bound(top) - top / 32;
}

// cells more cells of a shape in column (text one of them); fewer, below.
void ListColumnFit::add(int column, const Shape &shape, const QString &text, int cells, double known) const
{
    if (shape.key == EmptyCell)
        return;
    ListColumnWidest &fit = m_widest[std::size_t(column)];
    ListColumnWidest::Shape &counted = entryOf(fit.shapes, shape.key, shape.chars, shape.n, shape.tag, [&] {
        ListColumnWidest::Shape made;
        made.setCells(fit.generation, 0);
        made.key = shape.key;
        made.shape = shapeFor(text, shape.chars, shape.n, shape.tag, shape.folded);
        if (std::isnan(known))
            measure(made, column);
        else
            made.measure = known;
        return made;
    });
    tallyIn(column, counted, cells);
}

// A tally's entry for a shape: the column's own takes its cells where the
// column has the shape, else the entry itself, measured, moves into the
// column's counts.
void ListColumnFit::take(int column, ListShapeCount &&met) const
{
    if (keptFor(column, met))
        return;
    const int cells = met.cells(0);
    makeKept(column, met);
    tallyIn(column, m_widest[std::size_t(column)].shapes.insert(std::move(met)), cells);
}

// A tally's entries in blocks the column took whole: each becomes the
// column's where it lies, or a hole where the column had its shape.
void ListColumnFit::takeAdopted(int column, std::pair<std::size_t, std::size_t> places) const
{
    ListShapeTable &shapes = m_widest[std::size_t(column)].shapes;
    for (std::size_t i = places.first; i < places.second; ++i) {
        ListShapeCount &met = shapes.at(i);
        if (keptFor(column, met)) {
            met = ListShapeCount{};
            continue;
        }
        const int cells = met.cells(0);
        makeKept(column, met);
        shapes.place(i);
        tallyIn(column, met, cells);
    }
}

// The column's entry for the shape of a tally's entry, with its cells
// added; null where the column has none.
ListShapeCount *ListColumnFit::keptFor(int column, const ListShapeCount &met) const
{
    ListShapeCount *found =
        m_widest[std::size_t(column)].shapes.find(met.key, met.shape.chars(), met.shape.n, met.shape.tag);
    if (found)
        tallyIn(column, *found, met.cells(0));
    return found;
}

// A tally's entry made ready to be the column's: measured here where the
// worker could not, of the column's generation with no cells yet.
void ListColumnFit::makeKept(int column, ListShapeCount &met) const
{
    const qsizetype chars = Elision::kept(met.shape.text, showsChars(column));
    if (!std::isnan(met.pieced) &&
        !TextWidths::piecesHold(m_family, m_pixelSize, m_baseStyle & 1, m_baseStyle & 2,
                                QStringView(met.shape.text).left(met.shape.n), met.pieced,
                                met.shape.tag & 8 ? chars : -1))
        met.measure = std::numeric_limits<double>::quiet_NaN(); // the font's pieces do not add up: measured whole
    if (std::isnan(met.measure))
        measure(met, column);
    met.setCells(m_widest[std::size_t(column)].generation, 0);
    met.asked = 0;
    met.near = false;
}

// cells more cells of a shape counted in column.
void ListColumnFit::tallyIn(int column, ListShapeCount &counted, int cells) const
{
    ListColumnWidest &fit = m_widest[std::size_t(column)];
    counted.setCells(fit.generation, fit.cells(counted) + cells);
    if (fit.topGone || counted.reach() < fit.top - bound(fit.top))
        return;
    if (counted.measure > fit.top) {
        fit.top = counted.measure;
        const double floor = fit.top - bound(fit.top);
        std::erase_if(fit.near, [floor](ListColumnWidest::Shape *s) {
            s->near = s->reach() >= floor;
            return !s->near;
        });
    }
    if (!counted.near) {
        counted.near = true;
        fit.near.push_back(&counted);
    }
}

void ListColumnFit::remove(int column, const Shape &shape) const
{
    if (shape.key == EmptyCell)
        return;
    ListColumnWidest &fit = m_widest[std::size_t(column)];
    ListShapeCount *counted = fit.shapes.find(shape.key, shape.chars, shape.n, shape.tag);
    if (!counted || fit.cells(*counted) <= 0)
        return;
    counted->setCells(fit.generation, fit.cells(*counted) - 1);
    if (fit.cells(*counted) == 0 && counted->measure == fit.top)
        fit.topGone = true;
}

// What the view needs of a cell of column holding text in style: its own
// size hint (ListCellHint); of a column that shows characters, the part it
// must show in the cell's font, whole or cut as the view cuts it, with the
// view's margins around the text.
int ListColumnFit::viewWidth(int column, const QString &text, int style) const
{
    const qsizetype chars = Elision::kept(text, showsChars(column));
    if (chars <= 0)
        return m_cellHint(column, text, style);
    const QTreeView *view = m_list.view();
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const QFont font = cellFont(style);
    // The view draws a text whole where its advance is at most the width,
    // and keeps its first characters above the width they and the mark
    // count, where the cut it paints, laid out alone, fits (Elision::shown).
    if (text.size() <= chars)
        return int(std::ceil(Elision::advance(font, text))) + margins;
    const Elision::Mark &cut = mark(style);
    return Elision::leastRoom(font, text, chars, Elision::keeping(font, text, chars, cut), cut) + margins;
}

// The column's width from its counts: the view asked about a cell of each
// shape within the bound of the widest measure (once for each shape, and
// once for each measure, last character and characters at the cut: the
// view sizes alike the cells the model measures alike that end alike and
// are cut alike). True when the width changed.
bool ListColumnFit::settle(int column) const
{
    ListColumnWidest &fit = m_widest[std::size_t(column)];
    if (fit.topGone) {
        // One pass over the shapes: those near the widest so far, then
        // those near the widest of all.
        fit.topGone = false;
        fit.top = -1;
        for (ListColumnWidest::Shape *s : fit.near)
            s->near = false;
        fit.near.clear();
        for (std::size_t i = 0; i < fit.shapes.size(); ++i) {
            ListShapeCount &s = fit.shapes.at(i);
            if (fit.cells(s) <= 0 || s.reach() < fit.top - bound(fit.top))
                continue;
            fit.top = std::max(fit.top, s.measure);
            fit.near.push_back(&s);
        }
        const double floor = fit.top - bound(fit.top);
        std::erase_if(fit.near, [floor](const ListColumnWidest::Shape *s) { return s->reach() < floor; });
        for (ListColumnWidest::Shape *s : fit.near)
            s->near = true;
        // Shapes let go may now be near the widest: measured whole again.
        if (fit.floor >= floor) {
            fit.measured = false;
            return true;
        }
    }
    confirmNear(fit, column);
    const int before = fit.pixels;
    fit.pixels = 0;
    std::map<std::tuple<double, char16_t, char16_t, char16_t, int>, int> asked;
    for (ListColumnWidest::Shape *s : fit.near) {
        if (fit.cells(*s) <= 0)
            continue;
        if (s->asked != fit.viewGeneration) {
            // A measure below the need says nothing of the view's width;
            // nor does a cut's, where the view paints the kept characters
            // as they shape alone (the kerning at the cut is the mark's,
            // and the script of a start without one of its own is not the
            // whole text's).
            const char16_t *chars = s->shape.chars();
            const qsizetype kept = s->shape.tag & 8 ? Elision::kept(s->shape.text, showsChars(column)) : 0;
            const bool alone = breaksLines(s->shape.text) || s->below > 0 ||
                               (kept > 0 && (kept >= s->shape.n || !Elision::settledWithin(s->shape.text, kept)));
            const auto key = std::make_tuple(s->measure, chars[s->shape.n - 1], kept > 0 ? chars[kept - 1] : u'\0',
                                             kept > 0 ? chars[kept] : u'\0', int(s->shape.tag));
            const auto found = alone ? asked.end() : asked.find(key);
            s->pixels = found != asked.end() ? found->second : viewWidth(column, s->shape.text, s->shape.tag & 7);
            s->asked = fit.viewGeneration;
            if (!alone)
                asked.emplace(key, s->pixels);
        }
        fit.pixels = std::max(fit.pixels, s->pixels);
    }
    return fit.pixels != before;
}

// The near shapes whose measure may be below the need, widest reach
// first, cut by the engine until none left may reach the widest (their
// measures stay, for refills); the others are no longer near.
void ListColumnFit::confirmNear(ListColumnWidest &fit, int column) const
{
    std::vector<ListColumnWidest::Shape *> open;
    for (ListColumnWidest::Shape *s : fit.near)
        if (s->below > 0 && fit.cells(*s) > 0)
            open.push_back(s);
    if (open.empty())
        return;
    std::sort(open.begin(), open.end(), [](const auto *a, const auto *b) { return a->reach() > b->reach(); });
    for (ListColumnWidest::Shape *s : open) {
        if (s->reach() < fit.top - bound(fit.top))
            break;
        s->measure = measureText(s->shape.text, column, s->shape.tag & 7);
        s->below = 0;
        fit.top = std::max(fit.top, s->measure);
    }
    const double floor = fit.top - bound(fit.top);
    std::erase_if(fit.near, [floor](ListColumnWidest::Shape *s) {
        s->near = s->reach() >= floor;
        return !s->near;
    });
}

ListShapeTally ListRowShapes::tally() const
{
    ListShapeTally tally;
    tally.counts.resize(columns.size());
    tally.last.resize(columns.size());
    tally.seen.resize(columns.size());
    tally.keptNear.resize(columns.size());
    tally.keptTop.assign(columns.size(), -1);
    tally.dropped.assign(columns.size(), -std::numeric_limits<double>::infinity());
    tally.sinks.resize(columns.size());
    return tally;
}

void ListRowShapes::hand(ListShapeTally &&tally)
{
    for (std::size_t k = 0; k < columns.size(); ++k) {
        flush(k, tally.last[k]);
        for (ListShapeTally::Seen &seen : tally.seen[k])
            flush(k, seen.hit);
    }
    const std::lock_guard<std::mutex> lock(handing);
    tallies.push_back(std::move(tally));
}

void ListColumnFit::keepColumns(ListRowShapes &shapes, std::vector<int> columns) const
{
    shapes.kinds.clear();
    shapes.generations.clear();
    for (int c : columns) {
        shapes.kinds.push_back(kindOf(c));
        shapes.generations.push_back(m_widest[std::size_t(c)].generation);
    }
    shapes.columns = std::move(columns);
}

void ListColumnFit::startShapes(ListRowShapes &shapes) const
{
    std::vector<int> columns;
    for (int c = 0; c < int(m_widest.size()); ++c)
        if (counting(c))
            columns.push_back(c);
    keepColumns(shapes, std::move(columns));
    shapes.learning = true;
    if (!shapes.columns.empty())
        cellShapes(styleIn(0)); // a fill's cells have the list's style
}

// A cell of row (of the batch) in the k-th kept column has the shape. A
// column of dates in time order repeats its shapes row after row.
void ListColumnFit::count(const ListRowShapes &shapes, ListShapeTally &tally, std::size_t k, int row,
                          const QString &text, const Shape &shape) const
{
    if (shape.key == EmptyCell)
        return;
    if (shape.key == ToLearn) {
        tally.toLearn.emplace_back(row, int(k));
        return;
    }
    ListShapeTally::Hit &last = tally.last[k];
    if (!last.count || last.count->key != shape.key || !last.count->shape.is(shape.chars, shape.n, shape.tag)) {
        shapes.flush(k, last);
        last = hitOf(shapes, tally, k, text, shape);
    }
    ++last.pending;
}

// The entry a shape is counted in: the column's own where it has the
// shape (a refill meets the shapes it had), else the tally's.
ListShapeTally::Hit ListColumnFit::hitOf(const ListRowShapes &shapes, ListShapeTally &tally, std::size_t k,
                                         const QString &text, const Shape &shape) const
{
    const int column = shapes.columns[k];
    const ListColumnWidest &fit = m_widest[std::size_t(column)];
    // No thread writes the column's entries while rows are counted but
    // their counts, and those only through addCells.
    if (ListShapeCount *kept = fit.shapes.find(shape.key, shape.chars, shape.n, shape.tag)) {
        noteKept(tally, k, *kept);
        return {kept, true, 0};
    }
    if (ListShapeCount *found = tally.counts[k].find(shape.key, shape.chars, shape.n, shape.tag))
        return {found, false, 0};
    ListShapeCount entry;
    entry.key = shape.key;
    entry.shape = shapeFor(text, shape.chars, shape.n, shape.tag, shape.folded);
    entry.measure = learntMeasure(shapes, text, column, shape, entry.pieced);
    // A measure in pieces is let go only as the list's thread would take
    // it: once the font's first ones were confirmed there.
    if (std::isnan(entry.measure) || (!std::isnan(entry.pieced) && !TextWidths::piecesConfirmed(*shapes.model)))
        return {&tally.counts[k].insert(std::move(entry)), false, 0};
    // Far below the widest met here, a shape is let go: a long list's
    // names are mostly one cell each, and an entry for each is memory the
    // fill would meet for nothing. The column knows how high those went.
    double &top = tally.keptTop[k];
    if (entry.measure < keepsAbove(top)) {
        tally.dropped[k] = std::max(tally.dropped[k], entry.measure);
        tally.sinks[k] = std::move(entry); // a run of it is met as one
        return {&tally.sinks[k], false, 0};
    }
    top = std::max(top, entry.measure);
    return {&tally.counts[k].insert(std::move(entry)), false, 0};
}

// A column's entry met here, kept where it may be near the column's
// widest: within the bound of the widest of those met here (whatever the
// other threads meet can only raise the widest). Pruned as it grows, as a
// column of dates meets its few shapes again and again.
void ListColumnFit::noteKept(ListShapeTally &tally, std::size_t k, ListShapeCount &kept) const
{
    double &top = tally.keptTop[k];
    if (kept.reach() < top - bound(top))
        return;
    top = std::max(top, kept.measure);
    std::vector<ListShapeCount *> &near = tally.keptNear[k];
    near.push_back(&kept);
    if (near.size() >= 64 && (near.size() & (near.size() - 1)) == 0) {
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        const double floor = top - bound(top);
        std::erase_if(near, [floor](const ListShapeCount *s) { return s->reach() < floor; });
    }
}

void ListRowShapes::flush(std::size_t k, ListShapeTally::Hit &hit) const
{
    if (!hit.pending)
        return;
    if (hit.kept)
        hit.count->addCells(generations[k], hit.pending);
    else
        hit.count->setCells(0, hit.count->cells(0) + hit.pending);
    hit.pending = 0;
}

// A text met again where it lies (with its size) is the text met there
// before: a row maker hands out texts that stay as they are (ListBox.h).
void ListColumnFit::takeShapes(const ListRowShapes &shapes, ListShapeTally &tally, int row,
                               const std::vector<QString> &cells) const
{
    std::array<char16_t, MaxShape> buffer;
    for (std::size_t k = 0; k < shapes.columns.size(); ++k) {
        const std::size_t c = std::size_t(shapes.columns[k]);
        if (c >= cells.size() || cells[c].isEmpty())
            continue;
        const QString &text = cells[c];
        ListShapeTally::Seen &seen = tally.seen[k][(quintptr(text.constData()) >> 4) % ListShapeTally::SeenTexts];
        if (seen.data == text.constData() && seen.size == text.size()) {
            ++seen.hit.pending;
            continue;
        }
        const Shape shape = shapeOf(text, shapes.kinds[k], 0, shapes.learning, buffer.data());
        count(shapes, tally, k, row, text, shape);
        if (shape.key != ToLearn) {
            shapes.flush(k, seen.hit);
            const ListShapeTally::Hit &last = tally.last[k];
            seen = {text.constData(), text.size(), {last.count, last.kept, 0}};
        }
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
    cellShapes(styleIn(0)); // the plain style's, made here; the others' where met
    takeModel(shapes);
    parallelChunks(last - first + 1, [&](int begin, int end) {
        ListShapeTally tally = shapes.tally();
        std::array<char16_t, MaxShape> buffer;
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
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const QString &text = m_rows[std::size_t(row)].cells[std::size_t(columns[k])];
                count(shapes, tally, k, i, text,
                      shapeOf(text, shapes.kinds[k], styleOf(row, columns[k]), false, buffer.data()));
            }
        }
        shapes.hand(std::move(tally));
    });
}

// Each shape is then counted in its column here, measured once, with the
// shapes only this thread could find.
void ListColumnFit::measureShapes(ListRowShapes &shapes, int first) const
{
    shapes.model.reset(); // let go before this thread learns: it shares what the font had learnt
    std::array<char16_t, MaxShape> buffer;
    for (std::size_t k = 0; k < shapes.columns.size(); ++k) {
        const int column = shapes.columns[k];
        ListShapeTable &counts = m_widest[std::size_t(column)].shapes;
        std::size_t met = counts.size();
        for (const ListShapeTally &tally : shapes.tallies)
            met += tally.counts[k].size();
        counts.reserve(met);
        // The tallies' full blocks become the column's where they lie: a
        // long list's names are not copied, nor their memory met twice.
        ListColumnWidest &fit = m_widest[std::size_t(column)];
        for (ListShapeTally &tally : shapes.tallies) {
            takeAdopted(column, counts.adoptBlocks(tally.counts[k]));
            fit.floor = std::max(fit.floor, tally.dropped[k]);
        }
        for (ListShapeTally &tally : shapes.tallies) {
            for (std::size_t i = 0; i < tally.counts[k].size(); ++i)
                take(column, std::move(tally.counts[k].at(i)));
            tally.counts[k].clear();
            for (const auto &[row, kk] : tally.toLearn)
                if (std::size_t(kk) == k)
                    add(column, cellShape(first + row, column, buffer.data()),
                        m_rows[std::size_t(first + row)].cells[std::size_t(column)], 1);
            for (ListShapeCount *kept : tally.keptNear[k])
                tallyIn(column, *kept, 0); // counted already, by the workers
        }
        settle(column);
    }
}

void ListColumnFit::measureRows(const std::vector<int> &columns, int first, int last) const
{
    if (last < first || columns.empty())
        return;
    ListRowShapes shapes;
    keepColumns(shapes, columns);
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
            m_widest[std::size_t(c)].restart();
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

bool ListColumnFit::cellLeaving(int row, int column)
{
    if (!counting(column))
        return false;
    std::array<char16_t, MaxShape> buffer;
    remove(column, cellShape(row, column, buffer.data()));
    return true;
}

// The cell comes back in its new shape: the widths change when the widest
// shapes do (the view is asked about each new one near the widest).
bool ListColumnFit::cellChanged(int row, int column, bool counted)
{
    if (!counted || !counting(column))
        return false;
    if (overTurn(1, column))
        return true;
    std::array<char16_t, MaxShape> buffer;
    add(column, cellShape(row, column, buffer.data()), m_rows[std::size_t(row)].cells[std::size_t(column)], 1);
    return settle(column);
}

// A batch of rows is counted whole; rows added one by one count towards
// the turn's share.
bool ListColumnFit::rowsAdded(int first, int last, ListRowShapes *made)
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

// Rows removed leave the counts, on every core (each row's cells lie
// elsewhere in memory, and fetching them is what a removal costs most),
// every kept column of a row at once; a row removed alone counts towards
// the turn's share.
bool ListColumnFit::rowsRemoving(const std::vector<int> &rows)
{
    if (!anyCounting())
        return false;
    if (rows.size() == 1 && overTurn(1))
        return true;
    std::vector<int> columns;
    for (int c = 0; c < int(m_widest.size()); ++c)
        if (counting(c))
            columns.push_back(c);
    cellShapes(styleIn(0));
    std::mutex handing;
    std::vector<std::pair<int, int>> toLearn; // (row, column): shapes only this thread may find
    parallelChunks(int(rows.size()), [&](int begin, int end) {
        constexpr int ahead = 8;
        std::array<char16_t, MaxShape> buffer;
        std::vector<std::pair<int, int>> mine;
        // Cells leaving a shape, gathered here a while: a column's few
        // dates and categories would have every core take turns at one
        // count after another.
        struct Leaving {
            ListShapeCount *count = nullptr;
            int cells = 0;
        };
        std::vector<std::array<Leaving, 8>> leaving(columns.size());
        const auto flush = [&](std::size_t k, Leaving &l) {
            if (l.count)
                l.count->takeCells(m_widest[std::size_t(columns[k])].generation, l.cells);
            l = {};
        };
        for (int i = begin; i < end; ++i) {
            if (i + ahead < end)
                __builtin_prefetch(m_rows[std::size_t(rows[std::size_t(i + ahead)])].cells.data());
            const int row = rows[std::size_t(i)];
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const int c = columns[k];
                const Shape shape = shapeOf(m_rows[std::size_t(row)].cells[std::size_t(c)], kindOf(c), styleOf(row, c),
                                            false, buffer.data());
                if (shape.key == ToLearn) {
                    mine.emplace_back(row, c);
                    continue;
                }
                ListShapeCount *counted = shape.key == EmptyCell ? nullptr
                                              : m_widest[std::size_t(c)].shapes.find(shape.key, shape.chars, shape.n, shape.tag);
                if (!counted)
                    continue;
                Leaving &l = leaving[k][(quintptr(counted) >> 4) % 8];
                if (l.count != counted) {
                    flush(k, l);
                    l.count = counted;
                }
                ++l.cells;
            }
        }
        for (std::size_t k = 0; k < columns.size(); ++k)
            for (Leaving &l : leaving[k])
                flush(k, l);
        const std::lock_guard<std::mutex> lock(handing);
        toLearn.insert(toLearn.end(), mine.begin(), mine.end());
    });
    std::array<char16_t, MaxShape> buffer;
    for (const auto &[row, c] : toLearn)
        remove(c, cellShape(row, c, buffer.data()));
    bool changed = false;
    for (int c : columns) {
        ListColumnWidest &fit = m_widest[std::size_t(c)];
        // The widest measure gone where no shape of it keeps a cell (each
        // is among the shapes near the widest).
        fit.topGone = fit.topGone || (fit.top >= 0 && std::none_of(fit.near.begin(), fit.near.end(), [&](const ListShapeCount *s) {
                                          return s->measure == fit.top && fit.cells(*s) > 0;
                                      }));
        changed = settle(c) || changed;
    }
    return changed;
}

// A change of the list's font or style: the same font keeps what was
// measured (a list's first showing sends both), but the view is asked
// again, its margins may have changed.
bool ListColumnFit::forget(bool emptied)
{
    if (!emptied) {
        if (m_pixelSize >= 0 && m_list.font() == m_font) {
            bool changed = false;
            for (std::size_t c = 0; c < m_widest.size(); ++c) {
                if (!counting(int(c)))
                    continue;
                m_widest[c].viewGeneration = ListColumnWidest::next(m_widest[c].viewGeneration);
                changed = settle(int(c)) || changed;
            }
            return changed;
        }
        m_widest.clear(); // another font: nothing measured holds
        m_shapes = {};
        m_marks = {};
        m_words = {};
        m_runs = {};
        m_pixelSize = -1;
    }
    bool any = false;
    for (int c = 0; c < m_list.ColumnCount(); ++c)
        any = any || keepsWidest(c);
    if (!any)
        return false;
    m_widest.resize(std::size_t(m_list.ColumnCount()));
    for (ListColumnWidest &fit : m_widest) {
        fit.restart();
        fit.measured = emptied;
    }
    if (emptied)
        m_turnMeasures = 0; // a new fill counts its own rows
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
