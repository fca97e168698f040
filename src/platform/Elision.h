#pragma once
// Where the text engine cuts a text to a width (QFontMetrics::elidedText),
// where a list's view cuts a long cell from it (shown): the mark it ends
// the cut in and what it counts for it, and the least width at which a cut
// keeps a text's first characters. The engine counts each character as it shaped
// the whole text, so a kerning across the cut counts with the character
// before it, a glyph made of characters on both sides of the cut counts
// whole with the first of them and a tab counts otherwise than in the
// text's advance (a whole tab stop, or next to nothing); and it counts the
// mark's advance alone, from the font's own mark or, lacking it and the
// full stop, from its fallback's. Adding up the first characters' advances
// alone misses each of these: this takes them as the engine counts them.
//
// The engine cuts between character clusters only (a syllable of Korean
// letters, a letter with its marks, emoji joined by U+200D), so a cut
// after a count of characters keeps the cluster across it whole (kept),
// and it lays out and cuts the whole text where the font metrics' own
// measures stop at U+009C (advance, and keeping's cut).

#include <QFont>
#include <QString>

class WordAdvances;

namespace Elision {

// How many of text's first characters a cut that keeps its first chars
// keeps: chars, or more where a cluster lies across them.
qsizetype kept(QStringView text, qsizetype chars);

// Whether the engine shapes text's first end characters as it shapes them
// in the whole text: it gives characters with no script of their own
// (digits, punctuation, emoji, marks) before the first letter the script
// of that letter, and with it the font and its features, and the whole
// paragraph the direction of its first character of a strong direction.
// True where both lie before end, or nowhere in text.
bool settledWithinSlow(QStringView text, qsizetype end);
inline __attribute__((always_inline)) bool settledWithin(QStringView text, qsizetype end)
{
    // A Latin or Arabic letter first (nearly every name): the script and direction both.
    const char16_t c0 = text.isEmpty() ? u'a' : text[0].unicode();
    return unsigned(c0 | 0x20) - u'a' < 26u || (c0 >= 0xc0 && c0 < 0x250 && c0 != 0xd7 && c0 != 0xf7) ||
           (c0 >= 0x620 && c0 <= 0x64a) || (c0 >= 0x671 && c0 <= 0x6d3) || settledWithinSlow(text, end);
}

// text's advance as the view lays it out, in pixels.
double advance(const QFont &font, const QString &text);

// What the view paints of text: the engine's cut of the whole shaped text
// (its first characters and the mark), laid out again alone, as the view
// lays out what it paints. Alone, the characters may shape otherwise than
// in the whole text, wider: digits and punctuation before a Hebrew,
// Devanagari or Thai word take that script's font there and the list's
// font alone. So shown keeps fewer characters while the cut laid out
// alone (laidAdvance) is wider than the room, and a list sizes a cut by
// both (ListColumnFit::viewWidth): one layout measured and painted.
// text itself where the engine does not cut it.
QString shown(const QFont &font, const QString &text, int room);
// The cut the engine makes of text after its first chars characters, as
// it writes it: the mark after them (a zero-width joiner first where the
// character after the cut joins letters), and the bidirectional controls
// of the part cut off after the mark.
QString cutText(QStringView text, qsizetype chars, QStringView mark);
// text's advance laid out alone on one line as the view lays out a cell's
// text, in pixels.
double laidAdvance(const QFont &font, const QString &text);

// The mark a cut ends in ("…", else "...") and the advance the engine
// counts for it, in pixels.
struct Mark {
    QString text;
    double advance = 0;
    // Whether the font's letters joined right to left were seen to step
    // back (see keeping), and how many cuts of them were confirmed so far:
    // a font none of whose first StepChecks steps back is taken not to.
    // Kept by whoever keeps the mark, on one thread.
    mutable bool stepsBack = false;
    mutable int stepChecks = 0;
    static constexpr int StepChecks = 256;
    // The most such a sum is taken to step back, in pixels: an average
    // character (Noto Nastaliq Urdu's were seen to step back a quarter of one).
    double stepBack = 0;
};
Mark markOf(const QFont &font);

// What the mark of a cut of text after its first chars characters lays
// out after, as far as its width goes: the last character (with the last
// one of a script of its own before it, where it has none: the mark takes
// that script), and the zero-width joiner the cut puts before the mark.
QString markContext(QStringView text, qsizetype chars);
// A key that tells markContext's apart as far as the mark's width goes
// (the last character, the script it takes and the joiner), made without
// writing one: a list asks it of every cut name it measures.
quint64 markContextKey(QStringView text, qsizetype chars);
// The script the mark of such a cut takes: the last character's, else
// that of the last one before it with a script of its own.
QChar::Script markScript(QStringView text, qsizetype chars);
// How much wider than the engine counts it (mark.advance) the mark lays
// out after context (markContext), as the view lays out a cut: its
// kerning with the character before it and its shaping in that script
// (Noto Naskh Arabic's full stops after Latin letters are a third wider
// than alone). 0 where it is not wider. A cut laid out alone is then as
// wide as its first characters laid out alone and this beyond the mark's
// count.
double markExcess(const QFont &font, const QString &context, const Mark &mark);

// The least room, in whole pixels, in which shown keeps text's first chars
// characters, given the engine's count of them (keeping): above it, and
// as wide as they and the mark laid out alone, or narrower where a cut
// keeping more lays out narrower (letters that change form at the cut).
int leastRoom(const QFont &font, const QString &text, qsizetype chars, double counted, const Mark &mark);

// The width the engine counts for text's first chars characters (a count
// kept gives) and the mark, in pixels (a multiple of the engine's 1/64):
// cut to a width above it, text keeps them (or more), at it or below,
// fewer. That is their advance in the whole shaped text (the engine sums
// each cluster of glyphs with its first character) and the mark's, but
// for a tab or U+009C among them, or letters joined right to left, whose
// sum may step back (the engine stops at the first character whose sum
// reaches the width).
// What follows them counts as wider than the mark, as in any name longer
// than its cut by a few characters (a text narrower than the width is not
// cut at all), but after a tab among them: there the text counts as it is,
// and a text whose advance is below the cut's count is shown whole from
// its advance on.
double keeping(const QFont &font, const QString &text, qsizetype chars, const Mark &mark);

// keeping without the engine's cut where letters joined right to left may
// step back (in a font that steps back, two or more shapings more): their
// sum, which is at most below keeping's by below, the mark's stepBack (else
// 0). The sum is words' (words: of font), each word shaped once.
double keepingAtLeast(const QFont &font, const QString &text, qsizetype chars, const Mark &mark, double &below,
                      WordAdvances &words);

} // namespace Elision
