/*
 * Cuts styled text into pieces of at most one line and joins such pieces into styled text again.
 */
#include "timeline/FormattedText.h"

FormattedText::FormattedText(StyledText &text)
{
    const QString eol = EndOfLine();
    for (int i = 0; i < text.StyleRunCount(); ++i) {
        StyleRun &sr = text.StyleRunAt(i);
        sr.Text = ReplaceLineEndings(sr.Text, eol);
        const int align = text.ParagraphAt(FindParagraph(text, text.StyleRunRange(i).StartPos)).Alignment;
        const QStringList fields = sr.Text.split(eol);
        for (int j = 0; j < fields.size(); ++j) {
            FormattedTextRun run(sr);
            run.Alignment = align;
            // Splitting removes the line ends, so each field but the last gets its own back: "a",
            // line end, "b" gives two pieces, the first still ending its line. Text that closes
            // with a line end leaves an empty last piece.
            run.Text = fields[j] + (j < fields.size() - 1 ? eol : QString());
            StyleRuns.push_back(run);
        }
    }
}

std::shared_ptr<StyledText> FormattedText::ToStyledText() const
{
    auto text = std::make_shared<StyledText>();
    for (const FormattedTextRun &run : StyleRuns)
        text->AppendStyleRun(run.ToStyleRun());
    return text;
}

int FormattedText::FindParagraph(const StyledText &text, int pos)
{
    for (int i = 0; i < text.ParagraphCount(); ++i) {
        const Paragraph p = text.ParagraphAt(i);
        // With paragraphs 0 to 5 and 5 to 9, position 5 gives index 0.
        if (p.StartPos <= pos && p.EndPos >= pos)
            return i;
    }
    return 0;
}
