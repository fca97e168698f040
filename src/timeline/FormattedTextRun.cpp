/*
 * Copies text and style field by field between a style run and a piece. A fractional size is cut
 * on the way in, so 12.5 comes back as 12.
 */
#include "timeline/FormattedTextRun.h"

FormattedTextRun::FormattedTextRun(const StyleRun &run)
    : Text(run.Text), Bold(run.Bold), Italic(run.Italic), Underline(run.Underline), TextFont(run.Font),
      TextSize(int(run.Size)), TextColor(run.TextColor)
{
}

StyleRun FormattedTextRun::ToStyleRun() const
{
    StyleRun run{QString()};
    run.Text = Text;
    run.Bold = Bold;
    run.Italic = Italic;
    run.Underline = Underline;
    run.Font = TextFont;
    run.Size = TextSize;
    run.TextColor = TextColor;
    return run;
}
