// Widths of texts measured once per font and text, equal to what the font
// itself gives, and following a change of the application's font.

#include "platform/Graphics.h"
#include "platform/ImageBlit.h"
#include "platform/TextWidths.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <random>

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

// Kept glyphs, and their masks blended straight into an image's pixels,
// must draw exactly the pixels the painter's own text drawing gives,
// wherever the text lands: turned a quarter (the line view's names), at
// any angle (the clock's), unturned at fractions of a pixel, partly outside
// the image on either side, scaled, in translucent colours, and through
// the overlapping layers a dense timeline paints.
TEST(TextWidths, KeptGlyphsDrawThePaintersOwnPixels)
{
    const QStringList texts = {QStringLiteral("Event number 48213 of the big document"),
                               QStringLiteral("Printing press in Mainz"),
                               QStringLiteral("Fête à Kraków, A.D. 1410 (Žalgiris) — ok"),
                               QStringLiteral("  padded  "),
                               QStringLiteral("W"),
                               QStringLiteral("東京 and Tokyo"),
                               QStringLiteral("tab\there"),
                               QStringLiteral("ﻣﺮﺣﺒﺎ Arabic")};
    struct Case {
        const char *what;
        double rotation;
        double scale;
        double size;
        bool bold;
    } cases[] = {{"line view names", -1.57079632, 1, 10, false},
                 {"turned down", 1.57079632, 1, 10, true},
                 {"clock names, angled", 0.7390, 1, 10, false},
                 {"clock names, left half", 3.9151, 1, 12, true},
                 {"unturned", 0, 1, 9, false},
                 {"a half turn", 3.14159265, 1, 11, false},
                 {"scaled", 0.25, 1.5, 10, false}};
    enum Way { Shaped, Kept, Blended };
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(-40, 240);
    const QColor colours[] = {Qt::black, Qt::red, QColor(20, 120, 200), QColor(0, 128, 0, 128)};
    for (const Case &c : cases) {
        QImage images[3];
        int blended = 0;
        for (Way way : {Shaped, Kept, Blended}) {
            TextWidths::setReuseShapes(way != Shaped);
            std::mt19937 same = random;
            QImage &image = images[way];
            image = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            std::optional<ImageBlit> target = ImageBlit::of(p);
            ASSERT_TRUE(target);
            for (int i = 0; i < 400; ++i) {
                const QString &text = texts[i % texts.size()];
                const double x = place(same), y = place(same);
                p.save();
                p.translate(x, y);
                p.rotate(c.rotation * 180 / std::numbers::pi);
                p.scale(c.scale, c.scale);
                p.setPen(colours[i % 4]);
                const double w = TextWidths::width(QString(), c.size, c.bold, false, false, text);
                const QTransform m = p.transform();
                if (way == Blended &&
                    TextWidths::blitCentred(*target, TextWidths::keep(QString(), c.size, c.bold, false, text), m,
                                            qPremultiply(colours[i % 4].rgba())))
                    ++blended;
                else
                    TextWidths::draw(p, QString(), c.size, c.bold, false, false, text, -w / 2);
                p.restore();
            }
        }
        random.discard(800);
        EXPECT_TRUE(images[Kept] == images[Shaped]) << c.what;
        EXPECT_TRUE(images[Blended] == images[Shaped]) << c.what;
        const bool quarterTurns = c.scale == 1 && (c.rotation == 0 || std::abs(std::abs(c.rotation) - 1.5708) < 1e-3);
        EXPECT_EQ(blended > 0, quarterTurns) << c.what;
    }
    TextWidths::setReuseShapes(true);
}
