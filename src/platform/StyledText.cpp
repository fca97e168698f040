/*
 * Keeps the text only as its runs: the whole text, a run's start and the paragraphs are worked out
 * afresh at each call, so a change made through StyleRunAt shows at once, at a cost that grows
 * with the text. Alignments are kept apart by paragraph number and do not move when the text
 * changes.
 */
#include "platform/StyledText.h"

#include "platform/Arrays.h"

#include <QRegularExpression>

StyleRun &StyledText::StyleRunAt(int i)
{
    return at(m_runs, i);
}

const StyleRun &StyledText::StyleRunAt(int i) const
{
    return at(m_runs, i);
}

TextRange StyledText::StyleRunRange(int i) const
{
    const StyleRun &run = StyleRunAt(i);
    int start = 0;
    for (int k = 0; k < i; ++k)
        start += int(m_runs[size_t(k)].Text.size());
    return {start, int(run.Text.size())};
}

QString StyledText::Text() const
{
    QString text;
    for (const StyleRun &run : m_runs)
        text += run.Text;
    return text;
}

int StyledText::ParagraphCount() const
{
    return int(Text().count(EndOfLine())) + 1;
}

Paragraph StyledText::ParagraphAt(int i) const
{
    const QString text = Text();
    const QString eol = EndOfLine();
    int start = 0;
    for (int k = 0; k < i; ++k) {
        const int end = int(text.indexOf(eol, start));
        if (end < 0)
            throwOutOfBounds(i, size_t(ParagraphCount()));
        start = end + int(eol.size());
    }
    // In "ab\ncd" paragraph 0 runs from 0 to 3, its line end included, and paragraph 1 from 3 to
    // 5.
    const int end = int(text.indexOf(eol, start));
    Paragraph p;
    p.StartPos = start;
    p.EndPos = end < 0 ? int(text.size()) : end + int(eol.size());
    p.Alignment = i < int(m_alignments.size()) ? m_alignments[size_t(i)] : m_defaultAlignment;
    return p;
}

void StyledText::setParagraphAlignment(int i, int alignment)
{
    if (i < 0)
        throwOutOfBounds(i, size_t(ParagraphCount()));
    // The paragraph need not exist yet; those skipped over take the current default.
    if (i >= int(m_alignments.size()))
        m_alignments.resize(size_t(i) + 1, m_defaultAlignment);
    m_alignments[size_t(i)] = alignment;
}

void StyledText::setAllAlignments(int alignment)
{
    // Otherwise alignments set singly would outlive the new default.
    m_alignments.clear();
    m_defaultAlignment = alignment;
}

QString EndOfLine()
{
    return QStringLiteral("\n");
}

QString ReplaceLineEndings(const QString &text, const QString &eol)
{
    // CR LF stands first, so that a pair becomes one eol and not two.
    static const QRegularExpression endings(QStringLiteral("\r\n|\r|\n"));
    QString result = text;
    return result.replace(endings, eol);
}
