#include "platform/Elision.h"

#include "platform/WordAdvances.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Elision {

namespace {

// Widths in the engine's units, 1/64 of a pixel: it cuts at a width taken
// to them.
qint64 units(double pixels)
{
    return std::llround(pixels * 64);
}

// layout's text on one line as wide as it needs.
QTextLine oneLine(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<qreal>::max() / 4);
    layout.endLayout();
    return line;
}

// A text cut at widths in units, followed by more than any mark is wide,
// so that it is never narrower than the width asked.
struct Cutter {
    QFontMetricsF metrics;
    QString text;
    qsizetype chars;
    const Mark &mark;

    bool keeps(qint64 width) const
    {
        // The longest variant: the text whole, as the view cuts it, not its
        // part before a U+009C.
        const QString cut = metrics.elidedText(text, Qt::ElideRight, width / 64.0, Qt::TextLongestVariant);
        return cut == text ||
               (cut.size() >= chars + mark.text.size() && QStringView(cut).left(chars) == QStringView(text).left(chars));
    }
};

// The least width in units above below, and at most at, at which holds
// (a test that holds from some width on) holds.
template <class Holds> qint64 leastHolding(qint64 below, qint64 at, Holds holds)
{
    while (at - below > 1) {
        const qint64 middle = (below + at) / 2;
        (holds(middle) ? at : below) = middle;
    }
    return at;
}

// The character that ends a text's first variant to the font metrics
// (a string terminator): they measure a text only up to it.
constexpr char16_t VariantEnd = 0x9c;

// Whether the engine's sum of text's first characters may be wider at an
// earlier one than at the last: letters joined right to left (Arabic,
// Hebrew, Syriac, Thaana, N'Ko...) may step back, a Nastaliq letter's glyph
// attached behind the one before it. The engine's cut stops at the first
// character whose sum reaches the width.
bool mayStepBack(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x590 && u < 0x900) || (u >= 0xfb1d && u < 0xfe00) || (u >= 0xfe70 && u < 0xff00))
            return true;
    }
    return false;
}

} // namespace

qsizetype kept(QStringView text, qsizetype chars)
{
    if (chars <= 0 || chars >= text.size())
        return chars;
    // A printable character below the combining marks or an Arabic letter,
    // digit or sign that is no mark, after another, always starts a
    // cluster: nearly every name is cut there, and finding clusters reads
    // the whole text.
    const auto simple = [](char16_t c) {
        return (c >= 0x20 && c < 0x300) || (c >= 0x620 && c <= 0x64a) || (c >= 0x660 && c <= 0x66f) ||
               (c >= 0x671 && c <= 0x6d5) || (c >= 0x6ee && c <= 0x6ff);
    };
    if (simple(text[chars].unicode()) && simple(text[chars - 1].unicode()))
        return chars;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    clusters.setPosition(int(chars));
    if (clusters.isAtBoundary())
        return chars;
    const qsizetype end = clusters.toNextBoundary();
    return end < 0 ? text.size() : end;
}

bool settledWithinSlow(QStringView text, qsizetype end)
{
    bool script = false, strong = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        char32_t c = text[i].unicode();
        if (c < 0x80) { // a letter has both, any other neither
            if (unsigned(c | 0x20) - u'a' < 26u)
                return at < end;
            continue;
        }
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Direction d = QChar::direction(c);
        const bool ownScript = !script && QChar::script(c) > QChar::Script_Common;
        const bool strongOne = !strong && (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL);
        if ((ownScript || strongOne) && at >= end)
            return false;
        script = script || ownScript;
        strong = strong || strongOne;
        if (script && strong)
            return true;
    }
    return true;
}

double advance(const QFont &font, const QString &text)
{
    if (!text.contains(QChar(VariantEnd)))
        return QFontMetricsF(font).horizontalAdvance(text);
    QTextLayout layout(text, font);
    return oneLine(layout).horizontalAdvance();
}

namespace {

// The controls the engine keeps of the part it cuts off: embeddings,
// overrides, isolates and direction marks.
bool retainedControl(char16_t c)
{
    return (c >= 0x202a && c <= 0x202e) || c == 0x200e || c == 0x200f || (c >= 0x2066 && c <= 0x2069);
}

// Whether the character at a cut (past marks) joins the letter before it:
// the engine then puts a zero-width joiner before the mark, so that the
// letter keeps the form it has in the whole text.
bool joinsAt(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].category() == QChar::Mark_NonSpacing)
        ++at;
    if (at >= text.size())
        return false;
    const QChar::JoiningType joining = text[at].joiningType();
    return joining != QChar::Joining_None && joining != QChar::Joining_Transparent;
}

// The start of the character cluster before at.
qsizetype clusterBefore(QStringView text, qsizetype at)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    clusters.setPosition(int(at));
    return std::max<qsizetype>(0, clusters.toPreviousBoundary());
}

} // namespace

QString cutText(QStringView text, qsizetype chars, QStringView mark)
{
    QString cut;
    cut.reserve(chars + mark.size() + 1);
    cut.append(text.left(chars));
    if (joinsAt(text, chars))
        cut.append(QChar(0x200d));
    cut.append(mark);
    for (const QChar c : text.mid(chars))
        if (retainedControl(c.unicode()))
            cut.append(c);
    return cut;
}

double laidAdvance(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    return oneLine(layout).naturalTextWidth();
}

namespace {

// How many of text's first characters the engine's cut keeps and the mark
// it ends in; no mark where cut is not of the engine's making.
QStringView markOfCut(QStringView text, QStringView cut, qsizetype &kept)
{
    kept = 0;
    while (kept < cut.size() && kept < text.size() && cut[kept] == text[kept])
        ++kept;
    for (; kept >= 0; --kept)
        for (QStringView mark : {QStringView(u"\u2026"), QStringView(u"...")})
            if (cutText(text, kept, mark) == cut)
                return mark;
    return {};
}

} // namespace

QString shown(const QFont &font, const QString &text, int room)
{
    QString cut = QFontMetricsF(font).elidedText(text, Qt::ElideRight, room, Qt::TextLongestVariant);
    if (cut == text || cut.isEmpty() || laidAdvance(font, cut) <= room)
        return cut;
    qsizetype kept = 0;
    const QStringView mark = markOfCut(text, cut, kept);
    if (mark.isEmpty())
        return cut;
    while (kept > 0) {
        kept = clusterBefore(text, kept);
        cut = cutText(text, kept, mark);
        if (laidAdvance(font, cut) <= room)
            return cut;
    }
    return QString();
}

namespace {

// The code point ending at i.
char32_t codeEndingAt(QStringView text, qsizetype i)
{
    return text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()
               ? QChar::surrogateToUcs4(text[i - 1], text[i])
               : char32_t(text[i].unicode());
}

} // namespace

QChar::Script markScript(QStringView text, qsizetype chars)
{
    QChar::Script script = QChar::script(codeEndingAt(text, chars - 1));
    for (qsizetype i = chars - 1; script <= QChar::Script_Common && --i >= 0;)
        script = std::max(script, QChar::script(codeEndingAt(text, i)));
    return script;
}

quint64 markContextKey(QStringView text, qsizetype chars)
{
    return quint64(codeEndingAt(text, chars - 1)) << 32 | quint64(markScript(text, chars)) << 1 |
           quint64(joinsAt(text, chars));
}

QString markContext(QStringView text, qsizetype chars)
{
    const auto scriptAt = [text](qsizetype i) { return QChar::script(codeEndingAt(text, i)); };
    qsizetype last = chars - 1;
    if (last > 0 && text[last].isLowSurrogate() && text[last - 1].isHighSurrogate())
        --last;
    QString context;
    if (scriptAt(chars - 1) <= QChar::Script_Common)
        for (qsizetype i = last - 1; i >= 0; --i)
            if (scriptAt(i) > QChar::Script_Common) {
                context.append(text[i].isLowSurrogate() && i > 0 ? text.sliced(i - 1, 2) : text.sliced(i, 1));
                break;
            }
    context.append(text.sliced(last, chars - last));
    if (joinsAt(text, chars))
        context.append(QChar(0x200d));
    return context;
}

double markExcess(const QFont &font, const QString &context, const Mark &mark)
{
    return std::max(0.0, laidAdvance(font, context + mark.text) - laidAdvance(font, context) - mark.advance);
}

int leastRoom(const QFont &font, const QString &text, qsizetype chars, double counted, const Mark &mark)
{
    int below = int(std::floor(counted)); // the engine keeps fewer
    int at = std::max(below + 1, int(std::ceil(laidAdvance(font, cutText(text, chars, mark.text)))));
    const QStringView first = QStringView(text).left(chars);
    while (at - below > 1) {
        const int middle = below + (at - below) / 2;
        (shown(font, text, middle).startsWith(first) ? at : below) = middle;
    }
    return at;
}

Mark markOf(const QFont &font)
{
    const QFontMetricsF metrics(font);
    // Wider than any mark, in whatever glyphs the font gives it.
    const QString sample(24, u'x');
    const qint64 whole = units(metrics.horizontalAdvance(sample));
    // What a cut just short of the sample ends in after the characters it keeps.
    const QString cut = metrics.elidedText(sample, Qt::ElideRight, (whole - 1) / 64.0);
    qsizetype kept = 0;
    while (kept < cut.size() && cut[kept] == u'x')
        ++kept;
    Mark mark{cut.mid(kept), 0};
    // Below the mark's advance the engine cuts to nothing at all. The
    // advance of its glyph, or three times the full stop's, where it
    // holds; else found by halving.
    const auto cutsToSomething = [&](qint64 width) {
        return !metrics.elidedText(sample, Qt::ElideRight, width / 64.0).isEmpty();
    };
    qint64 at = units(mark.text == QStringLiteral("...") ? 3 * metrics.horizontalAdvance(u'.')
                                                          : metrics.horizontalAdvance(mark.text));
    if (!cutsToSomething(at) || cutsToSomething(at - 1))
        at = leastHolding(0, whole, cutsToSomething);
    mark.advance = at / 64.0;
    mark.stepBack = metrics.averageCharWidth();
    return mark;
}

namespace {

// The advance of the first characters as the engine sums them over the
// whole shaped text: a glyph across the cut counted whole with the first
// of its characters, the kerning across it with the one before.
qint64 sumOf(const QFontMetricsF &metrics, const QString &text, qsizetype chars, const Mark &mark)
{
    return units(metrics.horizontalAdvance(text, int(chars)) + mark.advance);
}

bool stopsShort(QStringView first)
{
    return first.contains(u'\t') || first.contains(QChar(VariantEnd));
}

// Whether first's sum may step back in the mark's font, as far as seen.
bool mayStepBackIn(QStringView first, const Mark &mark)
{
    return mayStepBack(first) && (mark.stepsBack || mark.stepChecks < Mark::StepChecks);
}

} // namespace

double keepingAtLeast(const QFont &font, const QString &text, qsizetype chars, const Mark &mark, double &below,
                      WordAdvances &words)
{
    const QStringView first = QStringView(text).left(chars);
    below = 0;
    if (stopsShort(first))
        return keeping(font, text, chars, mark);
    if (mayStepBackIn(first, mark))
        below = mark.stepBack;
    return units(words.firstChars(text, chars) + mark.advance) / 64.0;
}

double keeping(const QFont &font, const QString &text, qsizetype chars, const Mark &mark)
{
    const QFontMetricsF metrics(font);
    const qint64 t = sumOf(metrics, text, chars, mark);
    const QStringView first = QStringView(text).left(chars);
    if (!stopsShort(first) && !mayStepBackIn(first, mark))
        return t / 64.0;
    // A tab among them, which that advance counts to the next tab stop and
    // a cut otherwise (a whole stop, or next to nothing); a U+009C, which
    // ends that advance short; or letters joined right to left, where the
    // engine stops at the first of them that reaches the width: found by
    // cutting, between the widths at which the cut keeps them (at) and does
    // not (below). A tab's count leaves no width the cut is sure to need,
    // and may pass the whole text's advance, where the view shows the text
    // whole: such a text is cut as it is, not as the start of a longer one,
    // from no width up.
    const bool tabs = first.contains(u'\t');
    const Cutter cut{metrics, tabs ? text : text + QStringLiteral(" WW"), chars, mark};
    if (!stopsShort(first)) {
        ++mark.stepChecks;
        if (cut.keeps(t + 1))
            return t / 64.0;
        mark.stepsBack = true;
    }
    const qint64 uncut = units(advance(font, cut.text)) + 64; // the whole text is not cut
    return (leastHolding(tabs ? 0 : t, uncut, [&cut](qint64 width) { return cut.keeps(width); }) - 1) / 64.0;
}

} // namespace Elision
