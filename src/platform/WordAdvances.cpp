#include "platform/WordAdvances.h"

#include "platform/Elision.h"

#include <QFont>

#include <cmath>

namespace {

qint64 wordAdvanceUnits(double pixels)
{
    return std::llround(pixels * 64);
}

// A character of a script shaped in context: Hebrew, Arabic and the other
// scripts of the Middle East, South and Southeast Asia, and their
// presentation forms.
bool contextScript(char32_t u)
{
    return (u >= 0x590 && u < 0x1d00) || (u >= 0xa800 && u < 0xd800) || (u >= 0xfb1d && u < 0xfe00) ||
           (u >= 0xfe70 && u < 0xff00);
}

// A character's strong direction: 1 left to right, 2 right to left, 0 none.
int strongDirection(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirL:
        return 1;
    case QChar::DirR:
    case QChar::DirAL:
        return 2;
    default:
        return 0;
    }
}

// The character at i, a pair of surrogates read as one.
char32_t characterAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1]);
    return c.unicode();
}

// Where the text's first character of a strong direction stands (it sets
// the paragraph's direction), or the text's end.
qsizetype firstStrong(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = characterAt(text, i);
        if (strongDirection(c) != 0)
            return i;
        if (QChar::requiresSurrogates(c))
            ++i;
    }
    return text.size();
}

// A character that acts across words: a control, a line or paragraph
// separator, a mark or embedding of direction, a bracket (the direction of
// a pair is resolved together).
bool actsAcrossWords(char32_t u)
{
    return u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x61c || u == 0x200e || u == 0x200f ||
           (u >= 0x2028 && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069) || QChar::hasMirrored(u);
}

// A measured piece's key: whether it is a run (runsSum), the count of
// its characters measured (0xffff: all), its context (or 0) and the piece.
QString pieceKey(QStringView piece, qsizetype chars, QChar context, bool run)
{
    QString key;
    key.reserve(piece.size() + 3);
    if (run)
        key.append(QChar(char16_t(0xfffe)));
    key.append(QChar(char16_t(chars == piece.size() ? 0xffff : chars)));
    key.append(context);
    key.append(piece);
    return key;
}

} // namespace

// Whether a piece starts at i (see the header), past the paragraph's first
// strong character (first) and after a space: a letter of a script shaped
// in context in the paragraph's direction, after such a letter, its mark
// or a digit; or a number after such a letter, itself in the paragraph's
// direction (the context, which the number is shaped after).
// In a font apart from its letters, also a letter of another script the
// font lacks, once the text's script is settled before it.
inline __attribute__((always_inline)) WordAdvances::Start WordAdvances::apartStartAt(QStringView text, qsizetype i, qsizetype first, QChar &context) const
{
    const Start start = startAt(text, i, first, context);
    if (start == Start::None && i > first && text[i - 1] == u' ' && text[i].isLetter() &&
        !contextScript(text[i].unicode()) &&
        strongDirection(text[i].unicode()) == strongDirection(characterAt(text, first)) &&
        !m_own.supportsCharacter(text[i]) && Elision::settledWithin(text, i))
        return Start::Letter;
    return start;
}

inline __attribute__((always_inline)) WordAdvances::Start WordAdvances::startAt(QStringView text, qsizetype i,
                                                                                qsizetype first, QChar &context)
{
    if (i <= first || text[i - 1] != u' ')
        return Start::None;
    const int direction = strongDirection(characterAt(text, first));
    qsizetype before = i - 1;
    while (before > 0 && text[before] == u' ')
        --before;
    const QChar b = text[before], c = text[i];
    const bool afterLetter = contextScript(b.unicode()) && (b.isLetter() || b.isMark());
    if (contextScript(c.unicode()) && c.isLetter() && strongDirection(c.unicode()) == direction)
        return afterLetter || b.isDigit() ? Start::Letter : Start::None;
    if (c.isDigit() && afterLetter && b.isLetter() && strongDirection(b.unicode()) == direction) {
        context = b;
        return Start::Number;
    }
    return Start::None;
}

bool WordAdvances::sumsByWord(QStringView text)
{
    bool context = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = characterAt(text, i);
        if (actsAcrossWords(c))
            return false;
        context = context || contextScript(c);
        if (QChar::requiresSurrogates(c))
            ++i;
    }
    return context;
}

bool WordAdvances::sums(QStringView text) const
{
    return sumsByWord(text) || (m_apart && apartSums(text));
}

bool WordAdvances::apartSums(QStringView text) const
{
    // Brackets pair only where a text is right to left, which runsSum refuses.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (const char32_t c = characterAt(text, i); actsAcrossWords(c) && !QChar::hasMirrored(c))
            return false;
    return true;
}

WordAdvances::WordAdvances(const QFont &font)
    : m_metrics(font), m_own(QRawFont::fromFont(font)),
      m_apart(m_own.supportsCharacter(u' ') && !m_own.supportsCharacter(u'a') && !m_own.supportsCharacter(u'A'))
{
}

double WordAdvances::firstChars(const QString &text, qsizetype chars)
{
    if (!m_off) {
        if (const std::optional<qint64> sum = summed(text, chars); sum && confirms(text, chars, *sum))
            return double(*sum) / 64;
    }
    return m_metrics.horizontalAdvance(text, int(chars));
}

// The first chars characters' advance, piece by piece; nothing where the
// text is shaped whole.
std::optional<qint64> WordAdvances::summed(QStringView text, qsizetype chars)
{
    const bool byWord = sumsByWord(text);
    if (!byWord && !(m_apart && apartSums(text)))
        return std::nullopt;
    if (m_pieces.size() > MostKept)
        m_pieces.clear();
    if (!byWord)
        return runsSum(text, chars);
    return m_apart ? piecesSum<true>(text, chars) : piecesSum<false>(text, chars);
}

template <bool Apart> qint64 WordAdvances::piecesSum(QStringView text, qsizetype chars)
{
    const qsizetype first = firstStrong(text);
    qint64 sum = 0;
    qsizetype start = 0;
    QChar context; // where the piece is a number: the letter it is shaped after
    while (start < chars) {
        qsizetype end = start + 1;
        QChar next;
        Start starts = Start::None;
        while (end < text.size() &&
               (starts = Apart ? apartStartAt(text, end, first, next) : startAt(text, end, first, next)) == Start::None)
            ++end;
        sum += pieceUnits(text.sliced(start, end - start), std::min(end, chars) - start, context);
        context = starts == Start::Number ? next : QChar();
        start = end;
    }
    return sum;
}

bool WordAdvances::ownAt(QStringView text, qsizetype i)
{
    const char32_t c = characterAt(text, i);
    if (c >= m_ownAscii.size())
        return m_own.supportsCharacter(c);
    signed char &known = m_ownAscii[c];
    if (!known)
        known = m_own.supportsCharacter(c) ? 1 : -1;
    return known > 0;
}

// The character whose script the engine gives the character at i, where
// it has none of its own (the nearest before it that has one, else the
// first after it), as a context to shape it after: any Latin letter the
// font lacks for a Latin one. None where it has a script of its own, or
// the text none at all.
std::optional<QChar> WordAdvances::scriptContext(QStringView text, qsizetype i) const
{
    const auto own = [&](qsizetype at) { return QChar::script(characterAt(text, at)) > QChar::Script_Common; };
    if (own(i))
        return QChar();
    qsizetype giver = -1;
    for (qsizetype b = i - 1; b >= 0 && giver < 0; --b)
        if (!text[b].isLowSurrogate() && own(b))
            giver = b;
    for (qsizetype a = i + 1; a < text.size() && giver < 0; ++a)
        if (!text[a].isLowSurrogate() && own(a))
            giver = a;
    if (giver < 0)
        return QChar();
    const char32_t c = characterAt(text, giver);
    if (QChar::requiresSurrogates(c) || m_own.supportsCharacter(c))
        return std::nullopt; // not a context of one character, nor one apart from the run
    return QChar::script(c) == QChar::Script_Latin ? QChar(u'a') : QChar(char16_t(c));
}

// A text in a font apart from its letters, with no letter of a script
// shaped in context: summed run by run of the font's own characters and
// its fallback's (a mark with its base), each shaped alone after the
// character that gives it its script. The font's spaces are cut from its
// other characters too: a font that kerns them is caught out.
std::optional<qint64> WordAdvances::runsSum(QStringView text, qsizetype chars)
{
    // Right to left, or characters joined into one cluster (emoji joined
    // by U+200D), which the engine may draw in one font: shaped whole.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (const char32_t c = characterAt(text, i);
            strongDirection(c) == 2 || QChar::category(c) == QChar::Other_Format)
            return std::nullopt;
    // Which run a character starts or goes on: the font's own spaces apart
    // from its other characters too, so that a number is one run whatever
    // spaces it stands between.
    const auto runOf = [&](qsizetype i) { return text[i] == u' ' ? 2 : int(ownAt(text, i)); };
    qint64 sum = 0;
    for (qsizetype start = 0; start < chars;) {
        const int run = runOf(start);
        qsizetype end = start;
        do
            end += QChar::requiresSurrogates(characterAt(text, end)) ? 2 : 1;
        while (end < text.size() && (text[end].isMark() || runOf(end) == run));
        const std::optional<QChar> context = scriptContext(text, start);
        if (!context)
            return std::nullopt;
        sum += runUnits(text.sliced(start, end - start), std::min(end, chars) - start, *context);
        start = end;
    }
    return sum;
}

// The advance of a run's first chars characters in the run shaped whole,
// after context where given (apart from the run: no kerning across).
qint64 WordAdvances::runUnits(QStringView run, qsizetype chars, QChar context)
{
    const QString key = pieceKey(run, chars, context, true);
    const auto found = m_pieces.constFind(key);
    if (found != m_pieces.constEnd())
        return found.value();
    QString shaped;
    shaped.reserve(run.size() + 1);
    if (!context.isNull())
        shaped.append(context);
    shaped.append(run);
    const int before = context.isNull() ? 0 : 1;
    const qint64 units = wordAdvanceUnits(m_metrics.horizontalAdvance(shaped, int(chars) + before)) -
                         (before ? wordAdvanceUnits(m_metrics.horizontalAdvance(shaped, before)) : 0);
    m_pieces.insert(key, units);
    return units;
}

// The advance of a piece's first chars characters in the piece shaped
// whole (after context and a space, where given).
qint64 WordAdvances::pieceUnits(QStringView piece, qsizetype chars, QChar context)
{
    const bool whole = chars == piece.size();
    const QString key = pieceKey(piece, chars, context, false);
    const auto found = m_pieces.constFind(key);
    if (found != m_pieces.constEnd())
        return found.value();
    qint64 units = 0;
    if (context.isNull()) {
        const QString shaped = piece.toString();
        units = wordAdvanceUnits(whole ? m_metrics.horizontalAdvance(shaped)
                                       : m_metrics.horizontalAdvance(shaped, int(chars)));
    } else {
        QString shaped;
        shaped.reserve(piece.size() + 2);
        shaped.append(context).append(u' ').append(piece);
        units = wordAdvanceUnits(m_metrics.horizontalAdvance(shaped, int(chars) + 2)) -
                wordAdvanceUnits(m_metrics.horizontalAdvance(shaped, 2));
    }
    m_pieces.insert(key, units);
    return units;
}

// Whether a sum holds: whole shaping confirms the first sums and samples
// the rest; a sum caught out ends summing in this font.
bool WordAdvances::confirms(const QString &text, qsizetype chars, qint64 sum)
{
    ++m_summed;
    if (m_summed > ConfirmFirst && m_summed % SampleEvery != 0)
        return true;
    m_off = wordAdvanceUnits(m_metrics.horizontalAdvance(text, int(chars))) != sum;
    return !m_off;
}
