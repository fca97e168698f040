#include "platform/StringShape.h"

#include "platform/TextWidths.h"

#include <QPainter>

#include <algorithm>

QFont StringShape::font() const
{
    return TextWidths::font(TextFont, TextSize, Bold, Italic, Underline);
}

void StringShape::drawShape(QPainter &painter) const
{
    // Blanks leave no mark unless underlined: a timeline has thousands of
    // spans too short for their names, each labelled " ".
    const bool blank = std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c == u' '; });
    if (Text.isEmpty() || Fill <= 0 || (blank && !Underline))
        return;
    painter.setPen(fillWithOpacity());
    TextWidths::drawCentred(painter, TextFont, TextSize, Bold, Italic, Underline, Text);
}
