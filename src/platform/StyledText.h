#pragma once
// A text in style runs with an alignment per paragraph, as the text areas
// hold it, and the line-ending helpers that go with it. Paragraphs follow
// from the text: each ends after its end-of-line string. Positions count
// characters from 0; a paragraph's EndPos is the start of the next one.

#include "platform/Color.h"

#include <QString>

#include <vector>

// One stretch of text in one style.
struct StyleRun {
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QString Font;
    double Size = 0;
    Color TextColor = RGB(0, 0, 0);

    StyleRun() = default;
    explicit StyleRun(const QString &text) : Text(text) {}
};

struct TextRange {
    int StartPos = 0;
    int Length = 0;
};

struct Paragraph {
    int StartPos = 0;
    int EndPos = 0;
    int Alignment = 0; // 0 default, 1 left, 2 centre, 3 right
};

class StyledText {
public:
    int StyleRunCount() const { return int(m_runs.size()); }
    // The text's own run (changes to it change the text); out-of-bounds when
    // there is none.
    StyleRun &StyleRunAt(int i);
    const StyleRun &StyleRunAt(int i) const;
    TextRange StyleRunRange(int i) const;
    void AppendStyleRun(const StyleRun &run) { m_runs.push_back(run); }

    int ParagraphCount() const;
    Paragraph ParagraphAt(int i) const;
    // Sets the alignment of paragraph i (paragraphs that have none are 0).
    void setParagraphAlignment(int i, int alignment);
    // Every paragraph, present and to come, takes this alignment.
    void setAllAlignments(int alignment);

    QString Text() const;

private:
    std::vector<StyleRun> m_runs;
    std::vector<int> m_alignments;
    int m_defaultAlignment = 0;
};

// The platform's end-of-line string.
QString EndOfLine();
// Every line ending in text (CR LF, CR, LF) made into eol.
QString ReplaceLineEndings(const QString &text, const QString &eol);
