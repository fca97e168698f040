/*
 * Measures a line by cutting it where characters the font draws itself meet those it lacks, then
 * adding up the cached widths of the pieces. Lines that can't be cut this way go through laidOut()
 * whole. Checked sums are compared with the whole layout, and one mismatch sets m_off, which ends
 * the summing for this object.
 */
#include "platform/RunWidths.h"

#include <QTextLayout>

#include <limits>

RunWidths::RunWidths(const QFont &font) : m_font(font), m_own(QRawFont::fromFont(font)) {}

RunWidths::Laid RunWidths::laidOut(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Only one line is created, so it must be too wide for the text ever to wrap.
    line.setLineWidth(std::numeric_limits<qreal>::max() / 4);
    layout.endLayout();
    return {line.horizontalAdvance(), line.naturalTextWidth()};
}

// No letter, no character of a strong direction, no mark and no control:
// digits, punctuation and symbols, resolved alike alone and in the line.
bool RunWidths::summable(QStringView line) const
{
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        // Each QChar is judged alone, so half of a surrogate pair can't be classified and sends
        // the line to the whole layout.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || c.isSurrogate() || c.isLetter() || c.isMark() ||
            c.script() > QChar::Script_Common)
            return false;
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
        case QChar::DirB:
        case QChar::DirS:
            return false;
        default:
            break;
        }
    }
    return true;
}

// Whether the font draws c itself, its ASCII asked once.
bool RunWidths::own(QChar c)
{
    if (c.unicode() >= m_ownAscii.size())
        return m_own.supportsCharacter(c);
    signed char &known = m_ownAscii[c.unicode()];
    if (!known)
        known = m_own.supportsCharacter(c) ? 1 : -1;
    return known > 0;
}

const RunWidths::Laid &RunWidths::run(QStringView run)
{
    const QString key = run.toString();
    auto found = m_runs.find(key);
    if (found == m_runs.end())
        found = m_runs.insert(key, laidOut(m_font, key));
    return found.value();
}

double RunWidths::naturalWidth(const QString &line)
{
    if (m_off || line.isEmpty())
        return laidOut(m_font, line).natural;
    // The runs: where the font's own characters meet those it lacks.
    qsizetype start = 0;
    bool own = this->own(line[0]);
    const auto mixed = [&] {
        for (const QChar c : line)
            if (this->own(c) != own)
                return true;
        return false;
    };
    if (!mixed() || !summable(line)) // one font: nothing to share
        return laidOut(m_font, line).natural;
    double advance = 0, natural = 0;
    // The extra step at i == line.size() closes the last run. If the font lacks only the colon,
    // "12:30" is cut into "12", ":" and "30".
    for (qsizetype i = 1; i <= line.size(); ++i) {
        const bool ownHere = i < line.size() && this->own(line[i]);
        if (i < line.size() && ownHere == own)
            continue;
        // Emptied before run() is called, never after: laid refers to an entry inside the hash.
        if (m_runs.size() > MostKept)
            m_runs.clear();
        const Laid &laid = run(QStringView(line).sliced(start, i - start));
        // Only the last run's overhang counts, so natural is the advance of the runs before it
        // plus its own natural width.
        natural = advance + laid.natural;
        advance += laid.advance;
        start = i;
        own = ownHere;
    }
    ++m_summed;
    if (m_summed > ConfirmFirst && m_summed % SampleEvery != 0)
        return natural;
    const double whole = laidOut(m_font, line).natural;
    // A checked line returns the whole layout's width, so the line that exposes a mismatch is
    // itself measured right.
    m_off = whole != natural;
    return whole;
}
