#include "platform/StringShape.h"

#include "platform/ImageBlit.h"
#include "platform/TextWidths.h"

#include <QPainter>

#include <algorithm>
#include <numbers>

QFont StringShape::font() const
{
    return TextWidths::font(TextFont, TextSize, Bold, Italic, Underline);
}

// Blanks leave no mark unless underlined: a timeline has thousands of
// spans too short for their names, each labelled " ".
bool StringShape::leavesNoMark() const
{
    const bool blank = std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c == u' '; });
    return Text.isEmpty() || Fill <= 0 || (blank && !Underline);
}

bool StringShape::drawDirect(ImageBlit &target, double dx, double dy) const
{
    if (Scale != 1 || Underline)
        return false;
    // No text leaves no mark, and keeping none costs nothing: a picture has
    // tens of thousands of spans too short for any of their names.
    if (Text.isEmpty())
        return true;
    // Kept at the first drawing, so that a picture drawn again (a filter
    // step, a copy) finds the glyphs without looking the text up.
    if (!TextWidths::isFor(m_kept, TextFont, TextSize, Bold, Italic, Text))
        m_kept = TextWidths::keep(TextFont, TextSize, Bold, Italic, Text);
    if (Fill <= 0 || TextWidths::isBlank(m_kept))
        return true;
    // The placement draw gives the painter: moved, then turned.
    QTransform m = QTransform::fromTranslate(X + dx, Y + dy);
    if (Rotation != 0)
        m.rotate(Rotation * 180.0 / std::numbers::pi);
    return TextWidths::blitCentred(target, m_kept, m * target.base(), qPremultiply(fillWithOpacity().rgba()));
}

double StringShape::measuredWidth() const
{
    if (Text.isEmpty())
        return 0;
    if (!TextWidths::isFor(m_kept, TextFont, TextSize, Bold, Italic, Text))
        m_kept = TextWidths::keep(TextFont, TextSize, Bold, Italic, Text);
    return TextWidths::width(m_kept);
}

void StringShape::useKept(const TextWidths::KeptText &kept)
{
    if (TextWidths::isFor(kept, TextFont, TextSize, Bold, Italic, Text))
        m_kept = kept;
}

void StringShape::drawShape(QPainter &painter) const
{
    if (leavesNoMark())
        return;
    painter.setPen(fillWithOpacity());
    TextWidths::drawCentred(painter, TextFont, TextSize, Bold, Italic, Underline, Text);
}
