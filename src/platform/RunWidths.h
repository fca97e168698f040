#pragma once
// The width of a line with no script of its own (a date, a time, a
// number) laid out in a font that lacks some of its characters, summed run
// by run: the text engine shapes each run of characters one font draws
// apart from the others, so that a run's glyphs and advances are the same
// alone as in the line. A font whose glyphs are costly to measure (a
// colour emoji font's digits are pictures, decoded again at each shaping)
// then costs a shaping for each distinct run, a few hundred in a list's
// dates, not for each line.
//
// A line holding a letter, a character of a strong direction, a mark or a
// control is laid out whole (its script, direction or a tab's place come
// from the line), as is a line all of one font. The sums are confirmed
// against the whole line on the first ConfirmFirst lines and one in
// SampleEvery after; a font caught out is laid out whole from then on.
// One font; kept by whoever keeps the font (a list, for each style), on
// one thread.

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <array>

class RunWidths {
public:
    explicit RunWidths(const QFont &font);

    // The line's natural width as one line laid out (its advance and its
    // last glyph's overhang), in pixels.
    double naturalWidth(const QString &line);
    // Tests: whether lines are still summed by run (no sum caught out).
    bool byRuns() const { return !m_off; }

    static constexpr int ConfirmFirst = 64;
    static constexpr int SampleEvery = 512;
    static constexpr qsizetype MostKept = 100000; // then afresh

    struct Laid {
        double advance = 0, natural = 0;
    };
    // A text laid out whole as one line.
    static Laid laidOut(const QFont &font, const QString &text);

private:
    bool summable(QStringView line) const;
    bool own(QChar c);
    const Laid &run(QStringView run);

    QFont m_font;
    QRawFont m_own; // the font itself, not its fallbacks
    std::array<signed char, 128> m_ownAscii{}; // whether it draws each: 0 not yet asked
    QHash<QString, Laid> m_runs;
    int m_summed = 0;
    bool m_off = false;
};
