#pragma once
// Draws a styled text wrapped and aligned into a box on a graphics and hands
// back what did not fit. Lines break at paragraph ends and, inside the style
// run that reaches the right edge, at spaces; they stack from the box's top
// without extra spacing, and the first line that does not fit ends the
// drawing. Timeline stamps are drawn through it.
//
// A line of no height or a user cancel (UserCancelled, a test hook, false
// otherwise) ends the drawing with the rest, so it never loops.

#include "platform/Color.h"
#include "timeline/DrawnLine.h"
#include "timeline/FormattedText.h"

#include <QString>

#include <memory>

class Graphics;
class StyledText;

namespace StyledTextDrawing {

// The graphics settings a drawing saves and restores: one set for the whole
// program, so a drawing is not re-entrant.
inline QString gTextFont;
inline int gTextSize = 0;
inline Color gTextColor = RGB(0, 0, 0);
inline bool gBold = false;
inline bool gItalic = false;
inline bool gUnderline = false;

// Draws as many whole lines of text as fit into the box; null when all of it
// was drawn, else the rest from the first line not drawn (without paragraph
// alignments). A line with no height, or a cancel by the user, ends the
// drawing the same way, so the call always ends. g's text settings are
// restored before it returns.
std::shared_ptr<StyledText> DrawStyledText(Graphics &g, StyledText &text, int left, int top, int width,
                                           int height);
// Takes from the front of text what goes on the next line of a box width
// pixels wide; text keeps the rest.
DrawnLine PrepareLine(FormattedText &text, int width);
// Draws the line with its top at y = top, placed in the width by its alignment.
void DrawLine(DrawnLine &line, Graphics &g, int left, int top, int width);
void SaveGraphicsSettings(const Graphics &g);
void RestoreGraphicsSettings(Graphics &g);

} // namespace StyledTextDrawing
