#include "platform/RunWidths.h"

#include <QFontDatabase>
#include <QRawFont>
#include <gtest/gtest.h>

#include <random>

namespace {

// Lines of digits and punctuation as lists show them: dates, times, sums,
// numbered items; and lines that must be laid out whole (a letter, a tab,
// a direction of their own).
QStringList numberLines()
{
    std::mt19937 random(5);
    QStringList lines;
    for (int i = 0; i < 400; ++i) {
        const int a = int(random() % 31) + 1, b = int(random() % 12) + 1, c = int(random() % 3000);
        switch (i % 8) {
        case 0: lines << QStringLiteral("%1/%2/%3").arg(b).arg(a).arg(c); break;
        case 1: lines << QStringLiteral("%1-%2-%3").arg(c).arg(b, 2, 10, QChar(u'0')).arg(a, 2, 10, QChar(u'0')); break;
        case 2: lines << QStringLiteral("%1:%2:0%3").arg(a % 24).arg(c % 60).arg(b % 10); break;
        case 3: lines << QStringLiteral("-%1,%2 \u20ac").arg(c).arg(a); break;
        case 4: lines << QStringLiteral("(%1) \u2013 [%2] #%3 *").arg(a).arg(b).arg(c); break;
        case 5: lines << QStringLiteral("%1 %2.%3 %").arg(c).arg(a).arg(b); break;
        case 6: lines << QStringLiteral("%1\t%2").arg(a).arg(c); break;
        default: lines << QStringLiteral("%1 May %2 \u0661\u0662").arg(a).arg(c); break;
        }
    }
    return lines;
}

} // namespace

// Summed run by run, a line measures exactly what the whole line laid out
// does, in a colour emoji font (whose digits are its own and '/' its
// fallback's), in fonts lacking Latin digits or punctuation, and in fonts
// that have them all; and no sum is caught out.
TEST(RunWidths, RunsAddUpToTheWholeLine)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_TRUE(families.contains(QStringLiteral("Noto Color Emoji"))) << "fonts-noto-color-emoji (scripts/packages.sh)";
    {
        const QRawFont emoji = QRawFont::fromFont(QFont(QStringLiteral("Noto Color Emoji")));
        ASSERT_TRUE(emoji.supportsCharacter(u'1') && !emoji.supportsCharacter(u'/')) << "the emoji font's runs are not what this test needs";
    }
    const QStringList lines = numberLines();
    for (const char *family : {"Noto Color Emoji", "Noto Nastaliq Urdu", "Noto Sans Devanagari", "Droid Sans Fallback",
                               "DejaVu Sans", "Liberation Serif", "Linux Biolinum Keyboard O", "Noto Sans Symbols"}) {
        for (int points : {9, 12, 20}) {
            QFont font(QString::fromLatin1(family));
            font.setPointSize(points);
            font.setItalic(points == 20);
            RunWidths runs(font);
            for (const QString &line : lines)
                EXPECT_EQ(runs.naturalWidth(line), RunWidths::laidOut(font, line).natural)
                    << family << ' ' << points << " pt: " << line.toStdString();
            EXPECT_TRUE(runs.byRuns()) << family << ' ' << points << " pt: a sum was caught out";
        }
    }
}
