// Widths of texts measured once per font and text, equal to what the font
// itself gives, and following a change of the application's font.

#include "platform/Graphics.h"
#include "platform/TextWidths.h"

#include <QApplication>
#include <QFontMetricsF>
#include <gtest/gtest.h>

TEST(TextWidths, AreTheFontsOwnAndFollowTheApplicationFont)
{
    const QString text = QStringLiteral("Printing press in Mainz");
    struct Case {
        double size;
        bool bold;
    } cases[] = {{10, false}, {10, true}, {14, false}};
    for (const Case &c : cases) {
        const QFont f = Graphics::makeFont(QStringLiteral("System"), c.size, c.bold);
        const double expected = QFontMetricsF(f).horizontalAdvance(text);
        EXPECT_DOUBLE_EQ(TextWidths::width(QStringLiteral("System"), c.size, c.bold, false, false, text), expected);
        EXPECT_DOUBLE_EQ(TextWidths::width(QStringLiteral("System"), c.size, c.bold, false, false, text), expected)
            << "the kept width";
    }
    const QFont before = QApplication::font();
    QFont bigger = before;
    bigger.setPointSizeF(before.pointSizeF() * 2);
    bigger.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QApplication::setFont(bigger);
    const double now = QFontMetricsF(Graphics::makeFont(QString(), 10)).horizontalAdvance(text);
    EXPECT_DOUBLE_EQ(TextWidths::width(QString(), 10, false, false, false, text), now);
    QApplication::setFont(before);
}
