#include "platform/TextWidths.h"

#include "platform/Elision.h"
#include "platform/GlyphMasks.h"
#include "platform/Graphics.h"
#include "platform/ImageBlit.h"
#include "platform/LongContexts.h"
#include "platform/PairTable.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace TextWidths {

// Named, not anonymous: the types below are members of types with
// linkage, which a unity build would otherwise warn about.
namespace shaping {

// A glyph of a shaped text: its number (a font has at most 65,536) and its
// place on the baseline from the text's left end, in the 1/64 pixels the
// text engine counts in.
struct Placed {
    quint16 glyph = 0;
    qint32 place = 0;
    bool operator==(const Placed &) const = default;
};

// A text's glyphs as the font shapes it, while it is being shaped.
struct Shaping {
    QRawFont font; // invalid: the text is drawn by the painter itself
    std::vector<Placed> glyphs;
    double width = 0; // the text's advance, as widthIn gives it
};

// A shaped text kept to be drawn again without shaping. A timeline keeps one
// for each of its hundred thousand names: they are made in blocks (see
// ShapeBlock), not one allocation each.
struct Shape {
    QRawFont font;
    const Placed *glyphs = nullptr;
    int count = 0;
    double width = 0;
};

// Shapes and their glyphs made one after another into one block, which goes
// when the last shape in it is let go.
struct ShapeBlock {
    static constexpr std::size_t shapeCount = 2048;
    static constexpr std::size_t glyphCount = 65536;
    std::vector<Shape> shapes;
    std::vector<Placed> glyphs;
    explicit ShapeBlock(std::size_t glyphsAtLeast)
    {
        shapes.reserve(shapeCount);
        glyphs.reserve(std::max(glyphCount, glyphsAtLeast));
    }
};

// What a font's shaping does to plain text, learnt a character and a pair
// of characters at a time: each character's glyph and advance, and how far
// each pair moves its second glyph (kerning). Shaping a plain text is then
// a sum over its characters, where the text engine costs tens of
// microseconds for each of a timeline's hundred thousand distinct names.
// A character or pair the font does not shape one glyph each (a ligature)
// is refused, and a text holding one is shaped whole; so are the characters
// and pairs the font's tables shape by looking further (LongContexts).
struct PairModel {
    static constexpr qint32 notLearnt = std::numeric_limits<qint32>::min();
    static constexpr qint32 refused = notLearnt + 1;
    // Plain text's characters all lie below.
    static constexpr std::size_t characters = LongContexts::characterCount;
    struct Glyph {
        qint32 glyph = notLearnt;
        qint32 advance = 0;
    };
    std::vector<Glyph> glyphs; // by character, made at the first use
    PairTable kerning;         // by pair of characters, as they are met
    QRawFont font;               // the font the glyphs are of
    LongContexts::Characters farReaching; // refused whatever they shape to alone
    // Texts also shaped whole, to confirm that the font shapes as the
    // model does: the first ones, then one in every sampleEvery.
    int confirmed = 0;
    static constexpr int confirmFirst = 64;
    static constexpr int sampleEvery = 512;
    bool off = false; // the font shapes plain text otherwise: shape whole
    // Texts measured piece by piece (piecesWidth), confirmed the same way.
    int piecesConfirmed = 0;
    bool piecesOff = false;
};

} // namespace shaping
using namespace shaping;

struct Kept {
    QString text; // shares the measured text's characters while it is unchanged
    QString name;
    double pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool plain = false;
    bool blank = false;
    int pixels = 0; // the font's whole pixel size
    int dpi = 0;
    double width = 0;
    // How the text is drawn: by its font's pair model from its characters
    // (a name costs no glyphs of its own), or from its shape.
    std::shared_ptr<const PairModel> model;
    std::shared_ptr<const Shape> shape;
};

namespace {

// Kept texts made one after another into one block, as shapes are.
struct KeptBlock {
    static constexpr std::size_t count = 2048;
    std::vector<Kept> kept;
    KeptBlock() { kept.reserve(count); }
};

struct FontEntry {
    QFont font;
    // Texts' advances shaped whole, and the counts of cut words (cutKey).
    QHash<QString, double> widths;
    QHash<QString, std::shared_ptr<const Shape>> shapes;
    int shapesDpi = 0; // the resolution the shapes were made at
    std::shared_ptr<PairModel> model = std::make_shared<PairModel>();
    quint64 used = 0; // when it was last asked for, in asks for fonts
    std::optional<Elision::Mark> mark; // the mark of a cut, learnt at the first cut word
};

// A font as drawing code names it: the pixel size is whole, as the font
// takes it.
struct FontKey {
    QString name;
    int pixels = 0;
    int style = 0;
    bool operator==(const FontKey &) const = default;
};

size_t qHash(const FontKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.name, k.pixels, k.style);
}

// Bounded so that a long session measuring ever new texts cannot grow
// without end: past the limit the widths start afresh.
constexpr qsizetype maxWidths = 1'000'000;
constexpr qsizetype maxShapes = 300'000;
// Likewise the fonts: a document may name every size of every installed
// family, each font holding its engine and what was learnt of it. Past the
// limit the font asked for longest ago goes.
constexpr qsizetype maxFonts = 128;

struct Cache {
    QFont applicationFont;
    QHash<FontKey, FontEntry> fonts;
    std::shared_ptr<ShapeBlock> block; // where new shapes go
    std::shared_ptr<KeptBlock> keptBlock; // where new kept texts go
    Shaping scratch;                   // the text being shaped by a model
    qsizetype widthCount = 0;
    qsizetype shapeCount = 0;
    quint64 fontAsks = 0;
    long long keptCount = 0; // texts kept in all
    // Drawing code asks for one font many times in a row.
    FontKey lastKey;
    FontEntry *last = nullptr;
};

Cache &cache()
{
    static Cache c;
    return c;
}

// The font asked for longest ago goes with its texts. Texts kept in it
// keep what they are drawn by (its model, their shapes).
void forgetOldestFont()
{
    Cache &c = cache();
    const auto oldest = std::min_element(c.fonts.begin(), c.fonts.end(),
                                         [](const FontEntry &a, const FontEntry &b) { return a.used < b.used; });
    c.widthCount -= oldest->widths.size();
    c.shapeCount -= oldest->shapes.size();
    c.fonts.erase(oldest);
    c.last = nullptr;
}

FontKey keyOf(const QString &name, double pixelSize, bool bold, bool italic, bool underline)
{
    return {name, pixelSize > 0 ? int(pixelSize + 0.5) : 0, (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0)};
}

FontEntry &entry(const QString &name, double pixelSize, bool bold, bool italic, bool underline)
{
    Cache &c = cache();
    const QFont app = QApplication::font();
    if (!(app == c.applicationFont)) {
        c.fonts.clear();
        c.widthCount = 0;
        c.shapeCount = 0;
        c.applicationFont = app;
        c.last = nullptr;
    }
    const FontKey key = keyOf(name, pixelSize, bold, italic, underline);
    if (c.last && key == c.lastKey)
        return *c.last;
    auto it = c.fonts.find(key);
    if (it == c.fonts.end()) {
        if (c.fonts.size() >= maxFonts)
            forgetOldestFont();
        FontEntry made;
        made.font = Graphics::makeFont(name, pixelSize, bold, italic, underline);
        it = c.fonts.insert(key, std::move(made));
    }
    it->used = ++c.fontAsks;
    c.lastKey = key;
    c.last = &it.value();
    return it.value();
}

bool reuseShapes = true;

// Text the kept glyphs draw exactly as the painter would: left to right,
// from Latin letters, digits and punctuation, which shape to one run of
// one font with no tab, break or control character among them.
constexpr bool plainCharacter(char16_t u)
{
    // Printable ASCII first, in one comparison: nearly every character asked.
    return char16_t(u - 0x20) < 0x5f || (u >= 0xa0 && u <= 0x24f && u != 0xad);
}

bool plainText(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!plainCharacter(c.unicode()))
            return false;
    return true;
}

// A painter drawing text the way the kept glyphs reproduce: pixels of an
// image (of any pixel ratio: a screen's picture) through the raster engine,
// turned at most, glyphs small enough to come from the engine's glyph
// cache, no decoration.
bool plainPainter(const QPainter &painter, const QFont &font)
{
    const QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.viewTransformEnabled())
        return false;
    if (painter.layoutDirection() == Qt::RightToLeft || painter.pen().style() == Qt::NoPen)
        return false;
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    const QTransform &m = painter.transform();
    const double pixels = font.pixelSize() * device->devicePixelRatio();
    return m.type() <= QTransform::TxRotate && pixels > 0 && pixels * pixels * std::abs(m.determinant()) < 48 * 48;
}

// The glyphs of text as the text engine shapes it for the device, and its
// advance; an invalid font when the glyphs are not one left-to-right run
// on one baseline.
Shaping shapeOf(const QFont &font, const QString &text, QPaintDevice *device)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Shaping shape;
    shape.width = line.horizontalAdvance();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].isRightToLeft() || runs[0].overline() || runs[0].underline() ||
        runs[0].strikeOut())
        return shape;
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    if (glyphs.size() != positions.size() || glyphs.isEmpty())
        return shape;
    const double baseline = positions[0].y();
    shape.glyphs.reserve(std::size_t(glyphs.size()));
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double place = positions[i].x() * 64;
        if (glyphs[i] > 0xffff || positions[i].y() != baseline || place != std::trunc(place)) {
            shape.glyphs.clear();
            return shape;
        }
        shape.glyphs.push_back({quint16(glyphs[i]), qint32(place)});
    }
    shape.font = runs[0].rawFont();
    return shape;
}

// The resolution pictures are drawn at: what kept texts are shaped for.
const QImage &pictureResolution()
{
    static const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    return probe;
}

// Whether a font's glyphs and advances are the same at every resolution:
// it is sized in pixels.
bool sizedInPixels(const FontEntry &e)
{
    return e.font.pixelSize() > 0;
}

static_assert(PairTable::absent == PairModel::notLearnt);
static_assert(plainCharacter(PairModel::characters - 1) && !plainCharacter(PairModel::characters));

// Marks what the font's tables shape beyond pairs as refused, before any
// of it is learnt.
void refuseLongContexts(PairModel &m)
{
    const LongContexts::Refusals r = LongContexts::of(m.font);
    m.farReaching = r.characters;
    for (char16_t a = 0; a < r.followers.size(); ++a)
        if (r.followers[a].any())
            for (char16_t b = 0; b < PairModel::characters; ++b)
                if (r.followers[a][b])
                    m.kerning.set(a, b, PairModel::refused);
}

// The model's glyph of a character, learnt at its first use.
const PairModel::Glyph &learntGlyph(FontEntry &e, char16_t c)
{
    PairModel &m = *e.model;
    if (m.glyphs.empty())
        m.glyphs.resize(PairModel::characters);
    PairModel::Glyph &g = m.glyphs[c];
    if (g.glyph != PairModel::notLearnt)
        return g;
    // Never learnt: a text holding one is not plain, which learntWidth
    // then tells without reading the text twice.
    g.glyph = PairModel::refused;
    if (!plainCharacter(c))
        return g;
    const Shaping alone = shapeOf(e.font, QString(QChar(c)), const_cast<QImage *>(&pictureResolution()));
    const double advance = alone.width * 64;
    if (alone.font.isValid() && alone.glyphs.size() == 1 && alone.glyphs[0].place == 0 &&
        advance == std::trunc(advance)) {
        if (!m.font.isValid()) {
            m.font = alone.font;
            refuseLongContexts(m);
        }
        if (alone.font == m.font && !m.farReaching[c]) {
            g.glyph = alone.glyphs[0].glyph;
            g.advance = qint32(advance);
        }
    }
    return g;
}

// How far the pair moves its second glyph from where the first one's
// advance puts it, learnt at its first use; refused when the pair is not
// shaped to the two characters' own glyphs.
qint32 learntKerning(FontEntry &e, char16_t a, char16_t b, const PairModel::Glyph &first,
                     const PairModel::Glyph &second)
{
    PairModel &m = *e.model;
    if (const qint32 k = m.kerning.find(a, b); k != PairModel::notLearnt)
        return k;
    const QChar pair[] = {QChar(a), QChar(b)};
    const Shaping both = shapeOf(e.font, QString(pair, 2), const_cast<QImage *>(&pictureResolution()));
    qint32 k = PairModel::refused;
    if (both.font == m.font && both.glyphs.size() == 2 && both.glyphs[0].glyph == first.glyph &&
        both.glyphs[1].glyph == second.glyph && both.glyphs[0].place == 0 &&
        both.width * 64 - both.glyphs[1].place == second.advance)
        k = both.glyphs[1].place - first.advance;
    m.kerning.set(a, b, k);
    return k;
}

// Plain text (see plainText) shaped by the font's model: its advance in
// engine units and, when asked for, its glyphs and their places. Nothing
// when the model does not hold for it.
std::optional<qint32> modelShape(FontEntry &e, QStringView text, Shaping *shape)
{
    if (e.model->off || !sizedInPixels(e))
        return std::nullopt;
    const qsizetype n = text.size();
    if (shape)
        shape->glyphs.resize(std::size_t(n));
    qint32 x = 0;
    const PairModel::Glyph *before = nullptr;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= PairModel::characters)
            return std::nullopt;
        const PairModel::Glyph &g = learntGlyph(e, c);
        if (g.glyph == PairModel::refused)
            return std::nullopt;
        if (before) {
            const qint32 k = learntKerning(e, text[i - 1].unicode(), c, *before, g);
            if (k == PairModel::refused)
                return std::nullopt;
            x += k;
        }
        if (shape)
            shape->glyphs[std::size_t(i)] = {quint16(g.glyph), x};
        x += g.advance;
        before = &g;
    }
    if (shape) {
        shape->font = e.model->font;
        shape->width = x / 64.0;
    }
    return x;
}

void forgetFontTexts(FontEntry &e)
{
    Cache &c = cache();
    c.widthCount -= e.widths.size();
    c.shapeCount -= e.shapes.size();
    e.widths.clear();
    e.shapes.clear();
}

// Whether this text is one the model is to be confirmed on by shaping it
// whole as well. A font the model does not hold for is shaped whole from
// then on, its texts measured afresh.
bool toConfirm(FontEntry &e)
{
    PairModel &m = *e.model;
    return ++m.confirmed <= PairModel::confirmFirst || m.confirmed % PairModel::sampleEvery == 0;
}

void modelFails(FontEntry &e)
{
    e.model->off = true;
    forgetFontTexts(e);
}

// A plain text's advance by the model, when it holds.
std::optional<double> modelWidth(FontEntry &e, const QString &text)
{
    const std::optional<qint32> w = modelShape(e, text, nullptr);
    if (!w)
        return std::nullopt;
    if (toConfirm(e) && QFontMetricsF(e.font).horizontalAdvance(text) * 64 != *w) {
        modelFails(e);
        return std::nullopt;
    }
    return *w / 64.0;
}

// A width kept with the font's widths under key, measured once; every
// font's are let go together when they reach the bound.
template <class Measure> double keptWidth(FontEntry &e, const QString &key, Measure measure)
{
    if (const auto found = e.widths.constFind(key); found != e.widths.constEnd())
        return found.value();
    Cache &c = cache();
    if (c.widthCount >= maxWidths) {
        for (FontEntry &f : c.fonts)
            f.widths.clear();
        c.widthCount = 0;
    }
    const double w = measure();
    e.widths.insert(key, w);
    ++c.widthCount;
    return w;
}

// A text's advance shaped whole, kept with the font's widths.
double shapedWidth(FontEntry &e, const QString &text)
{
    return keptWidth(e, text, [&] { return QFontMetricsF(e.font).horizontalAdvance(text); });
}

// A plain text's advance from what the model has learnt already, when it
// holds every character and pair of it: a list's names are millions of
// characters, nearly all learnt after the first hundred names. A text with
// a character outside plain text has none: no such character is learnt.
std::optional<qint32> learntWidth(const PairModel &m, QStringView text)
{
    if (m.glyphs.empty() || text.isEmpty())
        return std::nullopt;
    qint32 x = 0;
    char16_t before = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= PairModel::characters)
            return std::nullopt;
        const PairModel::Glyph &g = m.glyphs[c];
        if (g.glyph < 0) // not learnt, or refused
            return std::nullopt;
        if (i > 0) {
            const qint32 k = m.kerning.find(before, c);
            if (k == PairModel::notLearnt || k == PairModel::refused)
                return std::nullopt;
            x += k;
        }
        x += g.advance;
        before = c;
    }
    return x;
}

// Whether a text measured with a piece shaped whole measures so (where
// cut is given, its first cut characters as a cut counts them: the
// engine's advance of them in the whole text, see cutWidth): the font's
// first such texts, and one in every sampleEvery after, are shaped whole
// to confirm it; a font caught out measures them whole from then on.
bool piecesAddUp(FontEntry &e, QStringView text, double advance, qsizetype cut = -1)
{
    PairModel &m = *e.model;
    if ((++m.piecesConfirmed <= PairModel::confirmFirst || m.piecesConfirmed % PairModel::sampleEvery == 0) &&
        QFontMetricsF(e.font).horizontalAdvance(text.toString(), int(cut)) != advance) {
        m.piecesOff = true;
        return false;
    }
    return true;
}

// The walk of a plain text in pieces cut before spaces (piecewiseShape),
// with what it looks up given: glyph(c) and kerning(a, b, first, second)
// as the model has them, and shaped(piece) for a piece shaped whole; each
// may come back empty (a null glyph, notLearnt, nullopt) where it is not
// to be had, and the walk gives up. whole tells whether a piece was
// shaped whole.
template <class GlyphOf, class KerningOf, class ShapedOf>
std::optional<qint32> piecesWidth(const PairModel &m, QStringView text, GlyphOf glyphOf, KerningOf kerningOf,
                                  ShapedOf shapedOf, bool &whole)
{
    qint32 x = 0;          // the pieces before the one being read
    qint32 run = 0;        // the piece being read, by the model
    qsizetype start = 0;   // where it starts
    bool modelled = true;  // the model takes it
    bool endsOwn = false;  // the last character is drawn as its own glyph, as is its pair
    const PairModel::Glyph *before = nullptr;
    const auto close = [&](qsizetype end) {
        if (modelled) {
            x += run;
            return true;
        }
        if (m.piecesOff || (start == 0 && end == text.size()))
            return false;
        const std::optional<double> shaped = shapedOf(text.sliced(start, end - start));
        if (!shaped)
            return false;
        whole = true;
        x += qint32(*shaped * 64);
        return *shaped * 64 == std::trunc(*shaped * 64);
    };
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = text[i].unicode();
        const PairModel::Glyph *g = glyphOf(c);
        if (!g)
            return std::nullopt;
        const bool own = g->glyph != PairModel::refused;
        qint32 k = 0;
        bool ownPair = false;
        if (own && before) {
            k = kerningOf(text[i - 1].unicode(), c, *before, *g);
            if (k == PairModel::notLearnt)
                return std::nullopt;
            ownPair = k != PairModel::refused;
        }
        if (c == u' ' && endsOwn && ownPair) {
            if (!close(i))
                return std::nullopt;
            x += k;
            start = i;
            run = 0;
            modelled = true;
        } else if (i > start) {
            modelled = modelled && ownPair;
            if (ownPair)
                run += k;
        } else {
            modelled = own;
        }
        run += g->advance;
        endsOwn = own && (i == 0 || ownPair);
        before = own ? g : nullptr;
    }
    if (!close(text.size()))
        return std::nullopt;
    return x;
}

// A plain text by the model, where the model refuses a word (a ligature,
// a rule over three glyphs) measured in pieces cut before spaces: the
// model's pieces, each other piece shaped whole once and kept (" first",
// " flight"), and the kerning of each cut's pair. A cut is made only where
// the character before the space is drawn as its own glyph (its pairs with
// the characters beside it taken by the model): the engine shapes across
// it by that pair alone. A list's hundred thousand names then cost a
// shaping for each distinct word the model refuses, not for each name.
// Texts with a piece shaped whole are confirmed against whole shaping as
// the model is; a font caught out measures them whole from then on.
std::optional<qint32> pieces(FontEntry &e, QStringView text, bool &whole);

std::optional<qint32> piecewiseShape(FontEntry &e, QStringView text)
{
    bool whole = false;
    const std::optional<qint32> x = pieces(e, text, whole);
    if (x && whole && !piecesAddUp(e, text, *x / 64.0))
        return std::nullopt;
    return x;
}

// A glyph and a pair of the model, learnt as met; what is learnt already
// is read directly: a list's names are millions of characters.
const PairModel::Glyph *glyphLearning(FontEntry &e, char16_t c)
{
    const PairModel &m = *e.model;
    if (!m.glyphs.empty() && m.glyphs[c].glyph != PairModel::notLearnt)
        return &m.glyphs[c];
    return &learntGlyph(e, c);
}

qint32 kerningLearning(FontEntry &e, char16_t a, char16_t b, const PairModel::Glyph &first,
                       const PairModel::Glyph &second)
{
    const qint32 k = e.model->kerning.find(a, b);
    return k != PairModel::notLearnt ? k : learntKerning(e, a, b, first, second);
}

// piecewiseShape but for the confirmation (whole: a piece was shaped whole).
std::optional<qint32> pieces(FontEntry &e, QStringView text, bool &whole)
{
    PairModel &m = *e.model;
    if (m.off || !sizedInPixels(e))
        return std::nullopt;
    if (const std::optional<qint32> learnt = learntWidth(m, text))
        return learnt;
    const auto glyphOf = [&e](char16_t c) { return glyphLearning(e, c); };
    const auto kerningOf = [&e](char16_t a, char16_t b, const PairModel::Glyph &first, const PairModel::Glyph &second) {
        return kerningLearning(e, a, b, first, second);
    };
    const auto shapedOf = [&e](QStringView piece) { return std::optional<double>(shapedWidth(e, piece.toString())); };
    return piecesWidth(m, text, glyphOf, kerningOf, shapedOf, whole);
}

// How far past the cut a text's pairs are looked at: a glyph before the
// cut counts its kerning with the next, which may be a ligature of the
// character after the cut and the one after that. (Beyond, only the word
// at the cut shaped whole sees: where the model refuses it up to here.)
qsizetype cutReach(QStringView text, qsizetype chars)
{
    return std::min(text.size(), chars + 2);
}

// A cut text by what the model has learnt of its pairs alone: the pen
// where the character after the cut starts (see cutWalk). A list's names
// mostly need no more.
std::optional<qint32> learntCut(const PairModel &m, QStringView text, qsizetype chars, qint32 &across)
{
    if (m.glyphs.empty())
        return std::nullopt;
    qint32 x = 0;
    char16_t before = 0;
    for (qsizetype i = 0, n = cutReach(text, chars); i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= PairModel::characters || m.glyphs[c].glyph < 0) // not learnt, or refused
            return std::nullopt;
        if (i > 0) {
            const qint32 k = m.kerning.find(before, c);
            if (k == PairModel::notLearnt || k == PairModel::refused)
                return std::nullopt;
            x += i <= chars ? k : 0;
            across = i == chars ? k : across;
        }
        x += i < chars ? m.glyphs[c].advance : 0;
        before = c;
    }
    return x;
}

// The key a cut word's count is kept under beside the texts shaped whole:
// no plain text holds a character of private use.
QString cutKey(QStringView word, qsizetype chars)
{
    QString key;
    key.reserve(word.size() + 2);
    key.append(word);
    key.append(QChar(u'\ue000'));
    key.append(QChar(char16_t(chars)));
    return key;
}

// The walk of a plain text cut after its first chars characters (see
// cutWidth), with what it looks up given as piecesWidth has them, and
// prefix(text) for a text before a space, measured as modelWidth measures
// it, and wordCut(word, chars) for the count of a word's first chars
// characters where the model refuses the word (the engine's). Each may
// come back empty where it is not to be had, and the walk gives up. The
// word at the cut starts at the last space before the character after the
// cut, where the engine shapes across the space by the pair before it
// alone (its character drawn as its own glyph, as are its pairs); else, or
// where the word the model refuses starts the text, the text is one to cut
// whole (nothing).
template <class GlyphOf, class KerningOf, class PrefixOf, class WordCutOf>
std::optional<qint32> cutWalk(QStringView text, qsizetype chars, GlyphOf glyphOf, KerningOf kerningOf,
                              PrefixOf prefix, WordCutOf wordCut, qint32 &across)
{
    across = 0;
    qsizetype start = chars;
    while (start > 0 && text[start] != u' ')
        --start;
    // The word by the model: the pen where the character after the cut
    // starts, its kerning with the one before counted.
    qint32 x = 0;
    bool modelled = true;
    const PairModel::Glyph *before = nullptr;
    for (qsizetype i = start, n = cutReach(text, chars); i < n && modelled; ++i) {
        const PairModel::Glyph *g = glyphOf(text[i].unicode());
        if (!g)
            return std::nullopt;
        modelled = g->glyph != PairModel::refused;
        if (modelled && before) {
            const qint32 k = kerningOf(text[i - 1].unicode(), text[i].unicode(), *before, *g);
            if (k == PairModel::notLearnt)
                return std::nullopt;
            modelled = k != PairModel::refused;
            x += i <= chars ? k : 0;
            across = i == chars && modelled ? k : across;
        }
        x += i < chars ? g->advance : 0;
        before = g;
    }
    if (!modelled) {
        if (start == 0) // no word of its own: a text of its own, cut whole
            return std::nullopt;
        across = 0; // the engine's count of a word the model refuses
        const std::optional<qint32> cut = wordCut(text.sliced(start), chars - start);
        if (!cut)
            return std::nullopt;
        x = *cut;
    }
    if (start == 0)
        return x;
    // The cut before the space: the character before it its own glyph, and
    // its pairs with both neighbours the model's.
    const auto own = [&](qsizetype i) -> std::optional<const PairModel::Glyph *> {
        const PairModel::Glyph *g = glyphOf(text[i].unicode());
        if (!g)
            return std::nullopt;
        return g->glyph == PairModel::refused ? nullptr : g;
    };
    const auto pairOf = [&](qsizetype i, const PairModel::Glyph *a, const PairModel::Glyph *b) {
        return a && b ? kerningOf(text[i].unicode(), text[i + 1].unicode(), *a, *b) : PairModel::refused;
    };
    const auto last = own(start - 1), space = own(start);
    if (!last || !space)
        return std::nullopt;
    qint32 k = pairOf(start - 1, *last, *space);
    if (start >= 2 && k != PairModel::refused && k != PairModel::notLearnt) {
        const auto previous = own(start - 2);
        if (!previous)
            return std::nullopt;
        if (const qint32 p = pairOf(start - 2, *previous, *last); p == PairModel::notLearnt || p == PairModel::refused)
            k = p;
    }
    if (k == PairModel::notLearnt || k == PairModel::refused)
        return std::nullopt;
    if (start == chars) // the cut before the space
        across = k;
    const std::optional<qint32> ahead = prefix(text.first(start));
    return ahead ? std::optional<qint32>(*ahead + k + x) : std::nullopt;
}

// A plain text's shape for the picture resolution, by the model when it
// holds, else whole: in the cache's scratch shaping, or in shaped.
const Shaping &plainShape(FontEntry &e, const QString &text, const QPaintDevice *device, Shaping &whole)
{
    const bool modelled = device->logicalDpiY() == pictureResolution().logicalDpiY();
    Shaping &shape = cache().scratch;
    if (modelled && modelShape(e, text, &shape)) {
        if (!toConfirm(e))
            return shape;
        whole = shapeOf(e.font, text, const_cast<QPaintDevice *>(device));
        if (whole.font == shape.font && whole.glyphs == shape.glyphs && whole.width == shape.width)
            return shape;
        modelFails(e);
        return whole;
    }
    whole = shapeOf(e.font, text, const_cast<QPaintDevice *>(device));
    if (!sizedInPixels(e)) // a size in points: the width as the font's metrics give it
        whole.width = QFontMetricsF(e.font).horizontalAdvance(text);
    return whole;
}

// A shaping kept in the current block of shapes.
std::shared_ptr<const Shape> stored(const Shaping &shaping)
{
    std::shared_ptr<ShapeBlock> &block = cache().block;
    const std::size_t n = shaping.glyphs.size();
    if (!block || block->shapes.size() == block->shapes.capacity() ||
        block->glyphs.capacity() - block->glyphs.size() < n)
        block = std::make_shared<ShapeBlock>(n);
    const Placed *glyphs = block->glyphs.data() + block->glyphs.size();
    block->glyphs.insert(block->glyphs.end(), shaping.glyphs.begin(), shaping.glyphs.end());
    block->shapes.push_back({shaping.font, glyphs, int(n), shaping.width});
    return std::shared_ptr<const Shape>(block, &block->shapes.back());
}

} // namespace

double toEngineUnits(double r)
{
    // In doubles: a text placed far off the picture is cut like any other.
    return std::trunc(r * 64) / 64;
}

const QFont &font(const QString &name, double pixelSize, bool bold, bool italic, bool underline)
{
    return entry(name, pixelSize, bold, italic, underline).font;
}

namespace {

// A plain text the model holds for is measured again each time: summing its
// characters' advances costs no more than looking its width up, and a
// hundred thousand names are not kept twice.
double widthIn(FontEntry &e, const QString &text)
{
    if (plainText(text)) {
        if (const std::optional<double> modelled = modelWidth(e, text))
            return *modelled;
    }
    return shapedWidth(e, text);
}

void drawShaped(QPainter &painter, const QFont &font, const QString &text, double x)
{
    painter.setFont(font);
    painter.drawText(QPointF(x, 0), text);
}

// The kept shape of text for the painter's device, made at the first ask.
const std::shared_ptr<const Shape> &keptShape(FontEntry &e, const QString &text, const QPaintDevice *device)
{
    Cache &c = cache();
    if (e.shapesDpi != device->logicalDpiY()) {
        c.shapeCount -= e.shapes.size();
        e.shapes.clear();
        e.shapesDpi = device->logicalDpiY();
    }
    auto found = e.shapes.constFind(text);
    if (found != e.shapes.constEnd())
        return found.value();
    if (c.shapeCount >= maxShapes) {
        for (FontEntry &f : c.fonts)
            f.shapes.clear();
        c.shapeCount = 0;
    }
    Shaping whole;
    std::shared_ptr<const Shape> made = stored(plainShape(e, text, device, whole));
    ++c.shapeCount;
    return e.shapes.insert(text, std::move(made)).value();
}

// The painter would start the glyphs at x in engine units, mapped by its
// transform; unturned, it cuts that start to engine units again before
// adding the glyphs' places, which a start in whole units leaves exact.
void drawKept(QPainter &painter, const Shape &shape, double x)
{
    const QTransform saved = painter.transform();
    QTransform m = saved;
    m.translate(toEngineUnits(x), 0);
    // Moved only, on the device's own pixels: the painter cuts the place to
    // engine units (on a screen's picture its pixels are scaled, not moved).
    if (m.m11() == 1 && m.m12() == 0 && m.m21() == 0 && m.m22() == 1 && painter.device()->devicePixelRatio() == 1)
        m = QTransform::fromTranslate(toEngineUnits(m.dx()), toEngineUnits(m.dy()));
    painter.setTransform(m);
    const int n = shape.count;
    QVarLengthArray<quint32, 64> glyphs(n);
    QVarLengthArray<QPointF, 64> places(n);
    for (int i = 0; i < n; ++i) {
        glyphs[i] = shape.glyphs[i].glyph;
        places[i] = QPointF(shape.glyphs[i].place / 64.0, 0);
    }
    QGlyphRun run;
    run.setRawFont(shape.font);
    run.setRawData(glyphs.constData(), places.constData(), n);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.setTransform(saved);
}

void drawIn(QPainter &painter, FontEntry &e, const QString &text, double x)
{
    if (!reuseShapes || !plainText(text) || !plainPainter(painter, e.font))
        return drawShaped(painter, e.font, text, x);
    const Shape &shape = *keptShape(e, text, painter.device());
    if (!shape.font.isValid())
        return drawShaped(painter, e.font, text, x);
    drawKept(painter, shape, x);
}

} // namespace

double width(const QString &name, double pixelSize, bool bold, bool italic, bool underline, const QString &text)
{
    return widthIn(entry(name, pixelSize, bold, italic, underline), text);
}

void draw(QPainter &painter, const QString &name, double pixelSize, bool bold, bool italic, bool underline,
          const QString &text, double x)
{
    drawIn(painter, entry(name, pixelSize, bold, italic, underline), text, x);
}

void drawCentred(QPainter &painter, const QString &name, double pixelSize, bool bold, bool italic, bool underline,
                 const QString &text)
{
    FontEntry &e = entry(name, pixelSize, bold, italic, underline);
    drawIn(painter, e, text, -widthIn(e, text) / 2);
}

namespace {

// Blends the glyphs each(f) gives, calling f(glyph, place) for each in
// turn, of a text width wide.
template <typename Glyphs>
void blitGlyphs(ImageBlit &target, GlyphMasks::FontMasks &masks, double width, GlyphMasks::Turn turn,
                const QTransform &m, unsigned colour, Glyphs each)
{
    // Each glyph's origin where the painter would put it (see drawKept):
    // mapped, cut to engine units (1/64 pixel), on the pixel it falls on
    // plus the quarter pixel across the image the painter places glyphs to,
    // counted from one engine unit further on.
    QTransform placed = m;
    placed.translate(toEngineUnits(-width / 2), 0);
    if (turn == GlyphMasks::Turn::Upright && target.ratio() == 1)
        placed = QTransform::fromTranslate(toEngineUnits(placed.dx()), toEngineUnits(placed.dy()));
    const double m11 = placed.m11(), m12 = placed.m12(), dx = placed.dx(), dy = placed.dy();
    each([&](quint32 glyph, qint32 at) {
        // The mapping of (place, 0), as the painter's transform works it out.
        const double place = at / 64.0;
        const qint64 x = qint64((m11 * place + dx) * 64), y = qint64((m12 * place + dy) * 64);
        const int quarters = int(((x & 63) + 1) >> 4);
        target.blend(masks.mask(glyph, turn, quarters & 3), int((x >> 6) + (quarters >> 2)), int((y + 32) >> 6),
                     colour);
    });
}

void blitShape(ImageBlit &target, GlyphMasks::FontMasks &masks, const Shape &shape, GlyphMasks::Turn turn,
               const QTransform &m, unsigned colour)
{
    blitGlyphs(target, masks, shape.width, turn, m, colour, [&](auto blend) {
        for (int i = 0; i < shape.count; ++i)
            blend(shape.glyphs[i].glyph, shape.glyphs[i].place);
    });
}

// A kept text the model shapes, its glyphs worked out from its characters
// again: cheaper than keeping them for each of a hundred thousand names.
void blitModelled(ImageBlit &target, GlyphMasks::FontMasks &masks, const PairModel &model, const Kept &kept,
                  GlyphMasks::Turn turn, const QTransform &m, unsigned colour)
{
    blitGlyphs(target, masks, kept.width, turn, m, colour, [&](auto blend) {
        qint32 x = 0;
        char16_t before = 0;
        for (qsizetype i = 0; i < kept.text.size(); ++i) {
            const char16_t c = kept.text[i].unicode();
            const PairModel::Glyph &g = model.glyphs[c];
            if (i > 0)
                x += model.kerning.find(before, c);
            blend(quint32(g.glyph), x);
            x += g.advance;
            before = c;
        }
    });
}

// Plain text kept to be drawn by its font's model, when the model holds
// for it: measured by the model, confirmed against whole shaping as the
// model's texts are.
std::shared_ptr<const PairModel> modelFor(FontEntry &e, const QString &text, double &width)
{
    Shaping &shape = cache().scratch;
    if (!modelShape(e, text, &shape))
        return nullptr;
    if (toConfirm(e)) {
        const Shaping whole = shapeOf(e.font, text, const_cast<QImage *>(&pictureResolution()));
        if (!(whole.font == shape.font && whole.glyphs == shape.glyphs && whole.width == shape.width)) {
            modelFails(e);
            return nullptr;
        }
    }
    width = shape.width;
    return e.model;
}

} // namespace


KeptText keep(const QString &name, double pixelSize, bool bold, bool italic, const QString &text)
{
    FontEntry &e = entry(name, pixelSize, bold, italic, false);
    const bool plain = plainText(text);
    double width = 0;
    std::shared_ptr<const PairModel> model = plain ? modelFor(e, text, width) : nullptr;
    std::shared_ptr<const Shape> shape;
    if (!model) {
        shape = plain ? keptShape(e, text, &pictureResolution()) : nullptr;
        if (!shape) {
            Shaping measured;
            measured.width = widthIn(e, text);
            shape = stored(measured);
        }
        width = shape->width;
    }
    ++cache().keptCount;
    std::shared_ptr<KeptBlock> &block = cache().keptBlock;
    if (!block || block->kept.size() == block->kept.capacity())
        block = std::make_shared<KeptBlock>();
    block->kept.push_back(Kept{.text = text,
                                       .name = name,
                                       .pixelSize = pixelSize,
                                       .bold = bold,
                                       .italic = italic,
                                       .plain = plain,
                                       .blank = std::all_of(text.cbegin(), text.cend(),
                                                            [](QChar c) { return c == u' '; }),
                                       .pixels = e.font.pixelSize(),
                                       .dpi = pictureResolution().logicalDpiY(),
                                       .width = width,
                                       .model = std::move(model),
                                       .shape = std::move(shape)});
    return KeptText(block, &block->kept.back());
}

bool isBlank(const KeptText &kept)
{
    return kept->blank;
}

double width(const KeptText &kept)
{
    return kept->width;
}

bool isFor(const KeptText &kept, const QString &name, double pixelSize, bool bold, bool italic, const QString &text)
{
    // The very characters, not equal ones: a text's own memory (a literal
    // has no shared block to compare) is what a changed text no longer has.
    return kept && kept->text.constData() == text.constData() && kept->text.size() == text.size() &&
           kept->pixelSize == pixelSize && kept->bold == bold &&
           kept->italic == italic && kept->name == name;
}

bool blitCentred(ImageBlit &target, const KeptText &kept, const QTransform &m, unsigned colour)
{
    // A model found not to hold after the text was kept: the painter
    // shapes it afresh.
    const bool drawable = kept->model ? !kept->model->off : kept->shape->font.isValid();
    if (!reuseShapes || !kept->plain || !drawable || kept->dpi != target.image().logicalDpiY() ||
        !(kept->pixels > 0 && kept->pixels * target.ratio() < 48))
        return false;
    // The blit counts places in 64ths of a pixel and pixels in ints: a
    // text farther off than that reaches (or placed nowhere, a transform
    // of no number) is left to the painter, which cuts it as any other.
    constexpr double reach = 2.5e8;
    if (!(std::abs(m.dx()) < reach && std::abs(m.dy()) < reach && kept->width >= 0 && kept->width < reach))
        return false;
    const std::optional<GlyphMasks::Turn> turn = GlyphMasks::turnOf(m, target.ratio());
    if (!turn)
        return false;
    GlyphMasks::FontMasks &masks =
        GlyphMasks::of(kept->model ? kept->model->font : kept->shape->font, target.ratio());
    if (!masks.blendsAsPainter())
        return false;
    if (kept->model)
        blitModelled(target, masks, *kept->model, *kept, *turn, m, colour);
    else
        blitShape(target, masks, *kept->shape, *turn, m, colour);
    return true;
}

bool shapesByModel(const QString &name, double pixelSize, bool bold, bool italic)
{
    FontEntry &e = entry(name, pixelSize, bold, italic, false);
    return sizedInPixels(e) && !e.model->off;
}

bool measuresByPieces(const QString &name, double pixelSize, bool bold, bool italic)
{
    FontEntry &e = entry(name, pixelSize, bold, italic, false);
    return sizedInPixels(e) && !e.model->off && !e.model->piecesOff;
}

void forgetMeasuredTexts()
{
    Cache &c = cache();
    for (FontEntry &e : c.fonts) {
        e.widths.clear();
        e.shapes.clear();
    }
    c.widthCount = c.shapeCount = 0;
    // The blocks being filled hold every shape and kept text made into them:
    // they go with their last holder.
    c.block.reset();
    c.keptBlock.reset();
}

void forgetTexts()
{
    forgetMeasuredTexts();
    cache().fonts.clear();
    cache().last = nullptr;
}

std::optional<double> modelWidth(const QString &name, double pixelSize, bool bold, bool italic, QStringView text)
{
    if (!plainText(text))
        return std::nullopt;
    const std::optional<qint32> w = piecewiseShape(entry(name, pixelSize, bold, italic, false), text);
    return w ? std::optional<double>(*w / 64.0) : std::nullopt;
}

std::optional<double> cutWidth(const QString &name, double pixelSize, bool bold, bool italic, QStringView text,
                               qsizetype chars, double *across)
{
    if (chars <= 0 || chars >= text.size() || !plainText(text.first(cutReach(text, chars))))
        return std::nullopt;
    FontEntry &e = entry(name, pixelSize, bold, italic, false);
    PairModel &m = *e.model;
    if (m.off || !sizedInPixels(e))
        return std::nullopt;
    const auto glyphOf = [&e](char16_t c) { return glyphLearning(e, c); };
    const auto kerningOf = [&e](char16_t a, char16_t b, const PairModel::Glyph &first, const PairModel::Glyph &second) {
        return kerningLearning(e, a, b, first, second);
    };
    bool whole = false; // a piece or the word at the cut shaped whole: confirmed as pieces are
    const auto prefix = [&e, &whole](QStringView before) { return pieces(e, before, whole); };
    // A word the model refuses is cut by the engine, once for each word and
    // place: a list's names repeat their words.
    const auto wordCut = [&e, &m, &whole](QStringView word, qsizetype first) -> std::optional<qint32> {
        if (m.piecesOff) // a font whose pieces do not add up: cut whole
            return std::nullopt;
        whole = true;
        const double count = keptWidth(e, cutKey(word, first), [&] {
            if (!e.mark)
                e.mark = Elision::markOf(e.font);
            return Elision::keeping(e.font, word.toString(), first, *e.mark) - e.mark->advance;
        });
        return qint32(count * 64);
    };
    qint32 kerning = 0;
    const std::optional<qint32> x = cutWalk(text, chars, glyphOf, kerningOf, prefix, wordCut, kerning);
    if (!x || (whole && !piecesAddUp(e, text, *x / 64.0, chars)))
        return std::nullopt;
    if (across)
        *across = kerning / 64.0;
    return *x / 64.0;
}

struct LearntModel {
    std::shared_ptr<const PairModel> pairs;
    QHash<QString, double> widths; // the pieces shaped whole so far (shared, as it stood)
};

std::shared_ptr<const LearntModel> learntModel(const QString &name, double pixelSize, bool bold, bool italic)
{
    FontEntry &e = entry(name, pixelSize, bold, italic, false);
    if (e.model->off || !sizedInPixels(e))
        return nullptr;
    return std::make_shared<const LearntModel>(LearntModel{e.model, e.widths});
}

bool piecesConfirmed(const LearntModel &model)
{
    return !model.pairs->piecesOff && model.pairs->piecesConfirmed >= PairModel::confirmFirst;
}

// By the model's pairs, else in pieces whose shapes were kept (byPieces
// then set: piecesHold confirms such a text on the thread that learns).
std::optional<double> learntWidth(const LearntModel &model, QStringView text, bool *byPieces)
{
    const PairModel &m = *model.pairs;
    if (m.off)
        return std::nullopt;
    if (const std::optional<qint32> w = learntWidth(m, text))
        return *w / 64.0;
    if (!plainText(text) || m.glyphs.empty() || m.piecesOff || !byPieces)
        return std::nullopt;
    const auto glyphOf = [&m](char16_t c) { return m.glyphs[c].glyph != PairModel::notLearnt ? &m.glyphs[c] : nullptr; };
    const auto kerningOf = [&m](char16_t a, char16_t b, const PairModel::Glyph &, const PairModel::Glyph &) {
        return m.kerning.find(a, b);
    };
    const auto shapedOf = [&model](QStringView piece) -> std::optional<double> {
        const auto found = model.widths.constFind(piece.toString());
        return found != model.widths.constEnd() ? std::optional<double>(found.value()) : std::nullopt;
    };
    bool whole = false;
    const std::optional<qint32> x = piecesWidth(m, text, glyphOf, kerningOf, shapedOf, whole);
    if (!x)
        return std::nullopt;
    *byPieces = whole;
    return *x / 64.0;
}

std::optional<double> learntCutWidth(const LearntModel &model, QStringView text, qsizetype chars, bool *byPieces,
                                     double *across)
{
    const PairModel &m = *model.pairs;
    *byPieces = false;
    if (m.off || m.glyphs.empty() || chars <= 0 || chars >= text.size())
        return std::nullopt;
    qint32 kerning = 0;
    const auto counted = [&](qint32 x) {
        if (across)
            *across = kerning / 64.0;
        return x / 64.0;
    };
    if (const std::optional<qint32> learnt = learntCut(m, text, chars, kerning))
        return counted(*learnt);
    if (!plainText(text.first(cutReach(text, chars))))
        return std::nullopt;
    const auto glyphOf = [&m](char16_t c) { return m.glyphs[c].glyph != PairModel::notLearnt ? &m.glyphs[c] : nullptr; };
    const auto kerningOf = [&m](char16_t a, char16_t b, const PairModel::Glyph &, const PairModel::Glyph &) {
        return m.kerning.find(a, b);
    };
    const auto prefix = [&model, byPieces](QStringView before) -> std::optional<qint32> {
        bool pieced = false;
        const std::optional<double> w = learntWidth(model, before, &pieced);
        *byPieces = *byPieces || pieced;
        return w ? std::optional<qint32>(qint32(*w * 64)) : std::nullopt;
    };
    const auto wordCut = [&model, &m, byPieces](QStringView word, qsizetype first) -> std::optional<qint32> {
        if (m.piecesOff)
            return std::nullopt;
        const auto found = model.widths.constFind(cutKey(word, first));
        if (found == model.widths.constEnd())
            return std::nullopt;
        *byPieces = true;
        return qint32(found.value() * 64);
    };
    const std::optional<qint32> x = cutWalk(text, chars, glyphOf, kerningOf, prefix, wordCut, kerning);
    return x ? std::optional<double>(counted(*x)) : std::nullopt;
}

bool piecesHold(const QString &name, double pixelSize, bool bold, bool italic, QStringView text, double advance,
                qsizetype cut)
{
    FontEntry &e = entry(name, pixelSize, bold, italic, false);
    return !e.model->piecesOff && piecesAddUp(e, text, advance, cut);
}

bool isKept(const QString &name, double pixelSize, bool bold, bool italic, bool underline)
{
    return cache().fonts.contains(keyOf(name, pixelSize, bold, italic, underline));
}

Held held()
{
    Held h;
    for (const FontEntry &e : std::as_const(cache().fonts)) {
        ++h.fonts;
        h.learntBytes += sizeof(PairModel) + e.model->glyphs.capacity() * sizeof(PairModel::Glyph) +
                         e.model->kerning.bytes();
    }
    return h;
}

void setReuseShapes(bool reuse)
{
    reuseShapes = reuse;
}

long long keptCount()
{
    return cache().keptCount;
}

} // namespace TextWidths
