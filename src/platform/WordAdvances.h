#pragma once
// The advance the text engine counts for a text's first characters over
// the whole shaped text (QFontMetricsF::horizontalAdvance(text, chars)),
// summed piece by piece: the text is cut before its words, each piece
// (a word, the spaces after it and what else follows up to the next cut)
// shaped once and kept, and the piece the count ends in shaped once for
// each count. A script shaped in context costs the shaper many times what
// Latin does (a Nastaliq word ten times), and a list's names repeat their
// words: a long list then costs a shaping for each distinct piece, not for
// each name.
//
// A piece must be shaped as the whole text shapes it: in the same script,
// direction and font. So a text is cut only after spaces, only past its
// first character of a strong direction (which sets the text's direction),
// and only before:
// - a letter of such a script (sumsByWord) in the text's own direction,
//   after such a letter, its mark or a number: it starts a run of its
//   script;
// - a number after such a letter in the text's own direction: a number
//   takes its script and direction from the letters around it, so it is
//   shaped after that letter and a space (its context).
// The bidirectional algorithm then resolves each piece's characters as it
// does in the whole text. Texts holding a control, a mark or embedding of
// direction, or a bracket (paired across pieces) are shaped whole; so are
// texts with no letter of such a script: Latin, Greek, Cyrillic and CJK
// are cheap to shape whole, and Latin fonts kern across spaces.
//
// A font that draws the space but not the letters around it (a colour
// emoji font, whose letters come from its fallback) is shaped in runs of
// one font each, shaped apart (nothing kerns across them): there a text
// of such a script is cut too, before a letter in its own direction after
// a space the font draws, once the text's script and direction are
// settled before it (Elision::settledWithin); and a text of no such
// script, left to right, is summed run by run of the font's own
// characters and its fallback's, each run shaped after the letter that
// gives it its script (its digits, which the font may draw as pictures it
// decodes at each shaping, shaped once for each number).
//
// A font could still join or kern such letters across a space, so the sums
// are confirmed against whole shaping on the first ConfirmFirst texts and
// one in SampleEvery after, and a font caught out is shaped whole from
// then on. One font; kept by whoever keeps the font (a list, for each
// style), on one thread.

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class QFont;

class WordAdvances {
public:
    explicit WordAdvances(const QFont &font);

    // The advance in pixels (a multiple of the engine's 1/64).
    double firstChars(const QString &text, qsizetype chars);
    // Whether text is one summed by piece (else shaped whole), in any font,
    // and in this one.
    static bool sumsByWord(QStringView text);
    bool sums(QStringView text) const;
    // Tests: whether texts are still summed by piece (no sum caught out).
    bool byWords() const { return !m_off; }

    static constexpr int ConfirmFirst = 64;
    static constexpr int SampleEvery = 512;
    static constexpr qsizetype MostKept = 300000; // then afresh

private:
    enum class Start { None, Letter, Number };
    static Start startAt(QStringView text, qsizetype i, qsizetype first, QChar &context);
    Start apartStartAt(QStringView text, qsizetype i, qsizetype first, QChar &context) const;
    template <bool Apart> qint64 piecesSum(QStringView text, qsizetype chars);
    std::optional<qint64> summed(QStringView text, qsizetype chars);
    bool apartSums(QStringView text) const;
    bool ownAt(QStringView text, qsizetype i);
    std::optional<QChar> scriptContext(QStringView text, qsizetype i) const;
    std::optional<qint64> runsSum(QStringView text, qsizetype chars);
    qint64 runUnits(QStringView run, qsizetype chars, QChar context);
    qint64 pieceUnits(QStringView piece, qsizetype chars, QChar context);
    bool confirms(const QString &text, qsizetype chars, qint64 sum);

    QFontMetricsF m_metrics;
    QRawFont m_own;      // the font itself, not its fallbacks
    bool m_apart = false; // it draws the space, not the Latin letters: runs end at spaces
    std::array<signed char, 128> m_ownAscii{}; // whether it draws each: 0 not yet asked
    // The advances of pieces in 1/64 pixel, each keyed by the count of its
    // characters measured (0xffff: all), its context (or 0) and the piece.
    QHash<QString, qint64> m_pieces;
    int m_summed = 0;
    bool m_off = false;
};
