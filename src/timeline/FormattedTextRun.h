#pragma once
// One piece of a style run between line ends, with its style and the
// alignment of the paragraph its style run begins in: what the styled-text
// engine lays out.

#include "platform/Color.h"
#include "platform/StyledText.h"

#include <QString>

class FormattedTextRun {
public:
    QString Text;       // every piece but the last of a style run ends with the end-of-line string
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QString TextFont;
    int TextSize = 0;   // whole points
    Color TextColor = RGB(0, 0, 0);
    int Alignment = 0;  // 0 default, 1 left, 2 centre, 3 right

    FormattedTextRun() = default;
    // The style run's text and style; the alignment stays 0.
    explicit FormattedTextRun(const StyleRun &run);
    FormattedTextRun MakeCopy() const { return *this; }
    // The text and style as a style run; the alignment is dropped.
    StyleRun ToStyleRun() const;
};
