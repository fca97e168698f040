// Widths of texts measured once per font and text, equal to what the font
// itself gives, and following a change of the application's font.

#include "platform/GlyphMasks.h"
#include "platform/Graphics.h"
#include "platform/ImageBlit.h"
#include "platform/StringShape.h"
#include "platform/TextWidths.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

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
// the overlapping layers a dense timeline paints; blended several pixels
// at a time or one at a time; on images of a screen's pixel ratio, where
// blending serves the whole-number ratios (2, 3) and the painter draws
// the kept glyphs at the others (1.5). Blended as wide as the processor
// can, eight pixels at a time and one at a time.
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
    enum Way { Shaped, Kept, Blended, BlendedEightAtATime, BlendedPixelByPixel };
    const std::map<Way, ImageBlit::Blending> blending = {{Blended, ImageBlit::Blending::Widest},
                                                         {BlendedEightAtATime, ImageBlit::Blending::Eight},
                                                         {BlendedPixelByPixel, ImageBlit::Blending::PixelByPixel}};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(-40, 240);
    const QColor colours[] = {Qt::black, Qt::red, QColor(20, 120, 200), QColor(0, 128, 0, 128)};
    for (const double ratio : {1.0, 1.5, 2.0, 3.0})
    for (const Case &c : cases) {
        const bool whole = ratio == std::floor(ratio);
        QImage images[5];
        int blended = 0;
        for (Way way : {Shaped, Kept, Blended, BlendedEightAtATime, BlendedPixelByPixel}) {
            if (!whole && way >= Blended)
                continue;
            TextWidths::setReuseShapes(way != Shaped);
            ImageBlit::setWidestBlending(way >= Blended ? blending.at(way) : ImageBlit::Blending::Widest);
            std::mt19937 same = random;
            QImage &image = images[way];
            image = QImage(int(200 * ratio), int(200 * ratio), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QPainter p(&image);
            std::optional<ImageBlit> target = ImageBlit::of(p);
            ASSERT_EQ(target.has_value(), whole) << ratio;
            for (int i = 0; i < 400; ++i) {
                const QString &text = texts[i % texts.size()];
                const double x = place(same), y = place(same);
                p.save();
                p.translate(x, y);
                p.rotate(c.rotation * 180 / std::numbers::pi);
                p.scale(c.scale, c.scale);
                p.setPen(colours[i % 4]);
                const double w = TextWidths::width(QString(), c.size, c.bold, false, false, text);
                const QTransform m = p.deviceTransform(); // to the image's pixels, as shapes give it
                if (way >= Blended &&
                    TextWidths::blitCentred(*target, TextWidths::keep(QString(), c.size, c.bold, false, text), m,
                                            qPremultiply(colours[i % 4].rgba())))
                    ++blended;
                else
                    TextWidths::draw(p, QString(), c.size, c.bold, false, false, text, -w / 2);
                p.restore();
            }
        }
        random.discard(800);
        EXPECT_TRUE(images[Kept] == images[Shaped]) << c.what << " at pixel ratio " << ratio;
        if (!whole)
            continue;
        EXPECT_TRUE(images[Blended] == images[Shaped]) << c.what << " at pixel ratio " << ratio;
        EXPECT_TRUE(images[BlendedEightAtATime] == images[Shaped]) << c.what << " at pixel ratio " << ratio;
        EXPECT_TRUE(images[BlendedPixelByPixel] == images[Shaped]) << c.what << " at pixel ratio " << ratio;
        const bool quarterTurns = c.scale == 1 && (c.rotation == 0 || std::abs(std::abs(c.rotation) - 1.5708) < 1e-3);
        EXPECT_EQ(blended > 0, quarterTurns) << c.what << " at pixel ratio " << ratio;
    }
    TextWidths::setReuseShapes(true);
    ImageBlit::setWidestBlending(ImageBlit::Blending::Widest);
}

// A text placed where the blit's pixel counts would run over (past four
// billion pixels, where a count cut to an int lands back on the picture)
// or at no place at all (a transform of infinities or no number) is left
// to the painter, which draws nothing of it there.
TEST(TextWidths, AKeptTextPlacedBeyondTheBlitsReachIsLeftToThePainter)
{
    QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage white = image;
    QPainter p(&image);
    std::optional<ImageBlit> target = ImageBlit::of(p);
    ASSERT_TRUE(target.has_value());
    const TextWidths::KeptText kept = TextWidths::keep(QString(), 10, false, false, QStringLiteral("Far away"));
    const double nowhere = std::numeric_limits<double>::quiet_NaN(), endless = std::numeric_limits<double>::infinity();
    const QTransform places[] = {QTransform::fromTranslate(4294967296.0 + 60, 30),
                                 QTransform::fromTranslate(60, 4294967296.0 + 30),
                                 QTransform::fromTranslate(-4294967296.0 + 60, 30),
                                 QTransform::fromTranslate(1e300, 30), QTransform::fromTranslate(endless, 30),
                                 QTransform::fromTranslate(nowhere, 30), QTransform(1, 0, 0, 1, 60, nowhere)};
    for (const QTransform &m : places)
        EXPECT_FALSE(TextWidths::blitCentred(*target, kept, m, qRgb(0, 0, 0))) << m.dx() << ", " << m.dy();
    EXPECT_TRUE(image == white) << "nothing blended onto the picture";
    EXPECT_TRUE(TextWidths::blitCentred(*target, kept, QTransform::fromTranslate(60, 30), qRgb(0, 0, 0)));
    EXPECT_FALSE(image == white) << "the same text on the picture is blended";
}

// Plain text is shaped from what the font does to each character and each
// pair of characters, learnt once: thousands of distinct texts, full of
// kerned pairs and ligatures, must measure and draw exactly as the text
// engine shapes each of them whole, long after the model's first texts
// were confirmed against it, and the model must still be in use then.
TEST(TextWidths, TextsShapedFromTheirPairsMeasureAndDrawAsShapedWhole)
{
    const QString alphabet =
        QStringLiteral("AVAWTaToTeYoLTfifflffi.,;:!?'\"()-/&0123456789 abcdefghijklmnopqrstuvwxyzABCXYZéàçñöüßÆœŁ");
    struct Font {
        double size;
        bool bold;
        bool italic;
    } fonts[] = {{10, false, false}, {10, true, false}, {12, false, true}, {9, true, true}};
    std::mt19937 random(5);
    std::uniform_int_distribution<int> length(1, 40), letter(0, int(alphabet.size()) - 1);
    for (const Font &f : fonts) {
        TextWidths::forgetTexts();
        const QFontMetricsF metrics(Graphics::makeFont(QString(), f.size, f.bold, f.italic));
        QImage images[2];
        for (int way = 0; way < 2; ++way) {
            QImage &image = images[way];
            image = QImage(400, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
        }
        QPainter kept(&images[0]), shaped(&images[1]);
        std::optional<ImageBlit> target = ImageBlit::of(kept);
        ASSERT_TRUE(target);
        int drawn = 0;
        for (int i = 0; i < 3000; ++i) {
            QString text;
            for (int n = length(random); n > 0; --n)
                text += alphabet[letter(random)];
            const double w = TextWidths::width(QString(), f.size, f.bold, f.italic, false, text);
            ASSERT_EQ(w, metrics.horizontalAdvance(text)) << text.toStdString();
            const TextWidths::KeptText k = TextWidths::keep(QString(), f.size, f.bold, f.italic, text);
            ASSERT_EQ(TextWidths::width(k), w) << text.toStdString();
            if (i % 10)
                continue;
            // Rows of texts, upright and turned as the line view's names.
            const double x = 200 + (i / 10 % 19) * 0.37, y = 10 + (i / 10) % 380;
            const bool turned = i % 20 == 0;
            QTransform m = QTransform::fromTranslate(x, y);
            if (turned)
                m.rotate(-90);
            drawn += TextWidths::blitCentred(*target, k, m, qPremultiply(QColor(Qt::black).rgba()));
            TextWidths::setReuseShapes(false);
            shaped.setTransform(m);
            shaped.setPen(Qt::black);
            TextWidths::draw(shaped, QString(), f.size, f.bold, f.italic, false, text, -w / 2);
            TextWidths::setReuseShapes(true);
        }
        kept.end();
        shaped.end();
        EXPECT_GT(drawn, 200) << f.size;
        EXPECT_TRUE(images[0] == images[1]) << f.size << (f.bold ? " bold" : "") << (f.italic ? " italic" : "");
        EXPECT_TRUE(TextWidths::shapesByModel(QString(), f.size, f.bold, f.italic)) << f.size;
    }
}

// A picture draws tens of thousands of span labels with no text left: such a
// label draws nothing and keeps no text, however often it is drawn, while a
// label with text keeps its text once, at its first drawing.
TEST(TextWidths, LabelsKeepTheirTextOnceAndAnEmptyTextNever)
{
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage blank = image;
    auto labels = [](const QString &text) {
        std::vector<std::shared_ptr<Object2D>> shapes; // enough to be drawn straight into the pixels
        for (int i = 0; i < 40; ++i) {
            auto s = std::make_shared<StringShape>();
            s->Text = text;
            s->TextSize = 12;
            s->X = 100;
            s->Y = 30;
            shapes.push_back(s);
        }
        return shapes;
    };
    struct Case {
        QString text;
        long long keptFirst; // texts kept at the first drawing
    } cases[] = {{QString(), 0}, {QStringLiteral(""), 0}, {QStringLiteral("Printing press"), 40}};
    for (const Case &c : cases) {
        const auto shapes = labels(c.text);
        for (int drawing = 0; drawing < 3; ++drawing) {
            const long long before = TextWidths::keptCount();
            QPainter painter(&image);
            drawShapes(painter, shapes);
            painter.end();
            EXPECT_EQ(TextWidths::keptCount() - before, drawing == 0 ? c.keptFirst : 0)
                << c.text.toStdString() << " drawing " << drawing;
        }
        EXPECT_EQ(image == blank, c.text.isEmpty()) << c.text.toStdString();
        EXPECT_EQ(static_cast<const StringShape &>(*shapes[0]).measuredWidth(),
                  c.text.isEmpty() ? 0 : TextWidths::width(QString(), 12, false, false, false, c.text));
    }
}

// Forgetting the measured texts (between fuzz inputs, before a benchmark)
// lets go of the stores they were made into, but a text kept before still
// measures and draws as one kept afresh: its store goes with its last holder.
TEST(TextWidths, TextsKeptBeforeTheTextsAreForgottenStillMeasureAndDraw)
{
    const QStringList texts = {QStringLiteral("Printing press in Mainz"), QStringLiteral("東京 and Tokyo")};
    // Texts measured in more fonts than are kept: the first ones go.
    void (*const manyFonts)() = [] {
        for (int size = 1; size <= 300; ++size)
            TextWidths::width(QString(), size, true, false, false, QStringLiteral("Printing press"));
    };
    for (const auto &[what, forget] : {std::pair{"measured texts", &TextWidths::forgetMeasuredTexts},
                                       std::pair{"texts and fonts", &TextWidths::forgetTexts},
                                       std::pair{"fonts past the limit", manyFonts}}) {
        std::vector<TextWidths::KeptText> before;
        for (const QString &text : texts)
            before.push_back(TextWidths::keep(QString(), 10, false, false, text));
        forget();
        for (int i = 0; i < int(texts.size()); ++i) {
            const TextWidths::KeptText after = TextWidths::keep(QString(), 10, false, false, texts[i]);
            EXPECT_EQ(TextWidths::width(before[i]), TextWidths::width(after)) << what;
            EXPECT_GT(TextWidths::width(after), 0) << what;
            // Plain text is drawn from its kept glyphs; other text is not.
            QImage images[2];
            bool drawn[2] = {};
            const TextWidths::KeptText *kept[2] = {&before[i], &after};
            for (int k = 0; k < 2; ++k) {
                images[k] = QImage(200, 40, QImage::Format_ARGB32_Premultiplied);
                images[k].fill(Qt::white);
                QPainter p(&images[k]);
                std::optional<ImageBlit> target = ImageBlit::of(p);
                ASSERT_TRUE(target);
                drawn[k] = TextWidths::blitCentred(*target, *kept[k], QTransform::fromTranslate(100, 25),
                                                   qPremultiply(qRgb(0, 0, 0)));
            }
            EXPECT_EQ(drawn[0], i == 0) << what << ": " << texts[i].toStdString();
            EXPECT_EQ(drawn[1], i == 0) << what << ": " << texts[i].toStdString();
            EXPECT_TRUE(images[0] == images[1]) << what << ": " << texts[i].toStdString();
        }
    }
}

// A document may name every size of every installed family (a stamp each):
// what is kept of the fonts stays within a bound however many are drawn,
// and a font met again measures as it did.
TEST(TextWidths, FontsOfEverySizeStayWithinABound)
{
    TextWidths::forgetTexts();
    const QString text = QStringLiteral("Stamp of a saved view, 1410");
    const QStringList families = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")};
    const double first = TextWidths::width(families[0], 1, false, false, false, text);
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int size = 1; size <= 500; ++size) {
        for (const QString &family : families) {
            TextWidths::keep(family, size, false, false, text);
            TextWidths::draw(painter, family, size, false, false, false, text, 0);
        }
    }
    const TextWidths::Held held = TextWidths::held();
    EXPECT_EQ(held.fonts, 128) << "the bound TextWidths.h states";
    EXPECT_LE(held.learntBytes, std::size_t(8) << 20) << held.fonts << " fonts";
    EXPECT_EQ(TextWidths::width(families[0], 1, false, false, false, text), first);
}

// Past the bound the font asked for longest ago goes, never the one in use:
// a view's names asked for between every stamp of a font of its own keep
// their font, and the newest 127 stamp fonts stay beside it.
TEST(TextWidths, TheFontAskedForLongestAgoGoesAndTheFontInUseStays)
{
    TextWidths::forgetTexts();
    const QString text = QStringLiteral("Stamp of a saved view, 1410");
    const QString inUse = QStringLiteral("DejaVu Sans"), stamps = QStringLiteral("Liberation Serif");
    const int last = 300;
    for (int size = 1; size <= last; ++size) {
        TextWidths::width(inUse, 10, false, false, false, text);
        TextWidths::width(stamps, size, false, false, false, text);
        ASSERT_EQ(TextWidths::held().fonts, std::min(size + 1, 128)) << "after " << size << " stamp fonts";
    }
    EXPECT_TRUE(TextWidths::isKept(inUse, 10, false, false, false)) << "the font in use";
    for (const int size : {1, last - 127, last - 126, last - 1, last})
        EXPECT_EQ(TextWidths::isKept(stamps, size, false, false, false), size > last - 127) << "size " << size;
}

// The glyph masks kept for drawing straight into a picture follow the same
// bound: a text drawn in each of hundreds of fonts (every size the blit
// serves, four styles, two families, at pixel ratios 1 and 2) leaves the
// masks of 128 fonts, and a font whose masks went draws as it did.
TEST(TextWidths, GlyphMasksOfEveryFontDrawnStayWithinABound)
{
    TextWidths::forgetTexts();
    const QString text = QStringLiteral("Event number 48213, Mainz");
    const auto drawn = [&text](const QString &family, int size, bool bold, bool italic, double ratio) {
        QImage image(int(300 * ratio), int(60 * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        std::optional<ImageBlit> target = ImageBlit::of(p);
        const bool blended =
            target && TextWidths::blitCentred(*target, TextWidths::keep(family, size, bold, italic, text),
                                              QTransform::fromScale(ratio, ratio).translate(150, 40),
                                              qRgb(0, 0, 0));
        return blended ? std::optional<QImage>(image) : std::nullopt;
    };
    const std::optional<QImage> first = drawn(QStringLiteral("DejaVu Sans"), 10, false, false, 1);
    ASSERT_TRUE(first.has_value());
    int fonts = 0;
    for (const double ratio : {1.0, 2.0})
        for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")})
            for (int style = 0; style < 4; ++style)
                for (int size = 1; size * ratio < 48; ++size, ++fonts)
                    ASSERT_TRUE(drawn(family, size, style & 1, style & 2, ratio).has_value())
                        << family.toStdString() << " " << size << " at " << ratio;
    ASSERT_GT(fonts, 2 * 128);
    EXPECT_EQ(GlyphMasks::heldFonts(), 128) << "the bound GlyphMasks.h states, after " << fonts << " fonts";
    EXPECT_TRUE(drawn(QStringLiteral("DejaVu Sans"), 10, false, false, 1) == first) << "its masks made again";
}

// A text is placed at the engine's 1/64 pixel, cut towards zero, also far
// off the picture (a damaged date's mark, a stamp stored far out), where a
// cut through a 32-bit int had no answer.
TEST(TextWidths, PlacesAreCutToTheEnginesUnitAtAnyDistance)
{
    const struct {
        double place, cut;
    } cases[] = {
        {0, 0},
        {1.999, 1.984375},
        {-1.999, -1.984375},
        {12.5, 12.5},
        {33554431.99, 33554431.984375},
        {1073741824.3, 1073741824.296875},
        {-1073741824.3, -1073741824.296875},
        {1e12 + 0.5, 1e12 + 0.5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextWidths::toEngineUnits(c.place), c.cut) << c.place;
}
