/*
 * Lays styled text out line by line and draws it in a box, handing back what did not fit. Each
 * pass takes runs off the front of a working copy, gathers them into one line that ends at the
 * width or after an end-of-line string, and draws it only once its height is known to fit.
 * Graphics settings are saved before the first line and restored on both ways out, because drawing
 * a section changes them.
 */
#include "timeline/StyledTextDrawing.h"

#include "platform/Graphics.h"
#include "platform/StyledText.h"
#include "platform/UserCancel.h"

namespace StyledTextDrawing {

namespace {

// Breaks the run that reaches the right edge at spaces: the section keeps
// the words that fit (each with its space), the run keeps the rest.
void wrapRun(DrawnSection &section, FormattedTextRun &run, int used, int width)
{
    section.SectionText.clear();
    const QStringList fields = run.Text.split(QLatin1Char(' '));
    const int n = int(fields.size());
    int k = 1;
    while (used + section.SectionWidth() < width && k <= n) {
        section.SectionText += fields[k - 1] + QLatin1Char(' ');
        ++k;
    }
    // The last word added overran the edge (or was the last one): it goes back.
    const int m = k - 1;
    // With "ab cd ef" and room for "ab cd " only, the loop stops at "ab cd ef " with m = 3;
    // cutting 2 + 1 characters leaves "ab cd " here and "ef" in the run.
    section.SectionText = m >= 1 ? section.SectionText.left(section.SectionText.size() - fields[m - 1].size() - 1)
                                 : QString();
    run.Text = run.Text.mid(section.SectionText.size());
}

DrawnLine prepareLine(FormattedText &text, int width, bool &cancelled)
{
    DrawnLine line;
    const QString eol = EndOfLine();
    int used = 0;
    cancelled = false;
    while (!text.StyleRuns.empty()) {
        if (UserCancelled()) {
            cancelled = true;
            break;
        }
        FormattedTextRun &run = text.StyleRuns.front();
        line.LineAlignment = run.Alignment;
        line.Sections.emplace_back();
        DrawnSection &section = line.Sections.back();
        section.SetFrom(run);
        section.SectionText = run.Text;
        // The test is strict: with 60 used of 100, a run 40 wide goes to wrapRun.
        if (used + section.SectionWidth() < width) {
            const bool endsLine = section.SectionText.contains(eol);
            const int sectionWidth = section.SectionWidth();
            // Erasing ends the reference run, so only section may be read from here on.
            text.StyleRuns.erase(text.StyleRuns.begin());
            if (endsLine)
                break;
            used += sectionWidth;
            continue;
        }
        wrapRun(section, run, used, width);
        break;
    }
    return line;
}

// The text as drawn: the end-of-line string closing a paragraph draws nothing.
QString drawnText(const QString &text)
{
    const QString eol = EndOfLine();
    return text.endsWith(eol) ? text.left(text.size() - eol.size()) : text;
}

} // namespace

std::shared_ptr<StyledText> DrawStyledText(Graphics &g, StyledText &text, int left, int top, int width, int height)
{
    FormattedText rest(text);
    SaveGraphicsSettings(g);
    int y = top;
    for (;;) {
        if (rest.StyleRuns.empty()) {
            RestoreGraphicsSettings(g);
            return nullptr;
        }
        // prepareLine eats runs as it goes, so a line that is cancelled or too tall can only be
        // returned whole from this copy.
        const FormattedText before = rest.MakeCopy();
        bool cancelled = false;
        DrawnLine line = prepareLine(rest, width, cancelled);
        const int lineHeight = line.LineTextHeight();
        // A line of no height would never move y on: stop as when it does not fit.
        if (cancelled || lineHeight <= 0 || top + height < y + lineHeight) {
            RestoreGraphicsSettings(g);
            return before.ToStyledText();
        }
        DrawLine(line, g, left, y, width);
        y += lineHeight;
    }
}

DrawnLine PrepareLine(FormattedText &text, int width)
{
    // A cancelled line comes back holding just the runs gathered so far, and the caller is not
    // told.
    bool cancelled = false;
    return prepareLine(text, width, cancelled);
}

void DrawLine(DrawnLine &line, Graphics &g, int left, int top, int width)
{
    const int ascent = line.LineTextAscent();
    double x = left;
    if (line.LineAlignment == 2)
        x = left + int((width - line.LineWidth()) / 2.0);
    else if (line.LineAlignment == 3)
        x = left + width - line.LineWidth();
    for (DrawnSection &section : line.Sections) {
        section.SetTo(g);
        g.DrawString(drawnText(section.SectionText), x, top + ascent);
        // The advance is measured with the section's own style, so SetTo must come first, and it
        // is cut to a whole pixel.
        x = int(x + g.StringWidth(section.SectionText));
    }
}

void SaveGraphicsSettings(const Graphics &g)
{
    // There is one set of saved values: a second save before the restore replaces the first.
    gTextFont = g.TextFont;
    gTextSize = int(g.TextSize);
    gTextColor = g.ForeColor;
    gBold = g.Bold;
    gItalic = g.Italic;
    gUnderline = g.Underline;
}

void RestoreGraphicsSettings(Graphics &g)
{
    g.TextFont = gTextFont;
    g.TextSize = gTextSize;
    g.ForeColor = gTextColor;
    g.Bold = gBold;
    g.Italic = gItalic;
    g.Underline = gUnderline;
}

} // namespace StyledTextDrawing
