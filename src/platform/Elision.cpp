#include "platform/Elision.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Elision {

namespace {

// Widths in the engine's units, 1/64 of a pixel: it cuts at a width taken
// to them.
qint64 units(double pixels)
{
    return std::llround(pixels * 64);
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
        const QString cut = metrics.elidedText(text, Qt::ElideRight, width / 64.0);
        return cut.size() >= chars + mark.text.size() && QStringView(cut).left(chars) == QStringView(text).left(chars);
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

} // namespace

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
    return mark;
}

double keeping(const QFont &font, const QString &text, qsizetype chars, const Mark &mark)
{
    // The advance of the first characters as the engine sums them over the
    // whole shaped text: a glyph across the cut counted whole with the
    // first of its characters, the kerning across it with the one before.
    const QFontMetricsF metrics(font);
    const qint64 t = units(metrics.horizontalAdvance(text, int(chars)) + mark.advance);
    if (!QStringView(text).left(chars).contains(u'\t'))
        return t / 64.0;
    // A tab among them, which that advance counts to the next tab stop and
    // a cut as a whole one: found by cutting, between the widths at which
    // the cut keeps them (at) and does not (below).
    const Cutter cut{metrics, text + QStringLiteral(" WW"), chars, mark};
    const qint64 uncut = units(metrics.horizontalAdvance(cut.text)) + 64; // the whole text is not cut
    return (leastHolding(t, uncut, [&cut](qint64 width) { return cut.keeps(width); }) - 1) / 64.0;
}

} // namespace Elision
