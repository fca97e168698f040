// The drawing layer: shapes land where their placement rules put them,
// vector pictures render their drawing when drawn into pixels, white can be
// transparent, and a picture that cannot be made is null.

#include "platform/ArcShape.h"
#include "platform/CurveShape.h"
#include "platform/FigureShape.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/ImageBlit.h"
#include "platform/OvalShape.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"
#include "platform/TextWidths.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

bool isDark(const Picture &p, int x, int y)
{
    const QColor c = p.Pixel(x, y);
    return c.red() < 128 && c.green() < 128 && c.blue() < 128;
}

// The box around the dark pixels of a picture (empty when there are none).
QRect inkBox(const Picture &p)
{
    QRect box;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (isDark(p, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect drawn(const Object2D &shape)
{
    auto pic = Picture::Make(120, 120, 32);
    pic->graphics().DrawObject(shape);
    return inkBox(*pic);
}

// 12-pixel text on the baseline through (60, 60).
StringShape textAt60(const QString &text)
{
    StringShape s;
    s.Text = text;
    s.TextSize = 12;
    s.X = 60;
    s.Y = 60;
    return s;
}

std::shared_ptr<RectShape> filledRect(double x, double y, double w, double h)
{
    auto r = std::make_shared<RectShape>();
    r->X = x;
    r->Y = y;
    r->Width = w;
    r->Height = h;
    r->Border = 0;
    return r;
}

} // namespace

TEST(Drawing, EachShapeLandsWhereItsPlacementRulePutsIt)
{
    auto rect = filledRect(50, 50, 20, 10);

    OvalShape oval;
    oval.X = 60;
    oval.Y = 40;
    oval.Width = 40;
    oval.Height = 20;
    oval.Border = 0;

    // A quarter wedge from three o'clock clockwise: the lower right quarter.
    ArcShape arc;
    arc.X = 60;
    arc.Y = 60;
    arc.Width = 80;
    arc.Height = 80;
    arc.StartAngle = 0;
    arc.ArcAngle = pi / 2;
    arc.Border = 0;

    CurveShape line;
    line.X = 10;
    line.Y = 20;
    line.X2 = 90;
    line.Y2 = 20;

    FigureShape triangle;
    triangle.X = 30;
    triangle.Y = 30;
    triangle.AddPoint(0, 0);
    triangle.AddPoint(20, 0);
    triangle.AddPoint(0, 20);
    triangle.Border = 0;

    // A rectangle turned a quarter clockwise about its centre stands upright.
    auto turned = filledRect(50, 50, 20, 10);
    turned->Rotation = pi / 2;

    const struct {
        const char *what;
        const Object2D &shape;
        QRect expected;
    } cases[] = {
        {"rectangle by its centre", *rect, QRect(QPoint(40, 45), QPoint(59, 54))},
        {"oval by its centre", oval, QRect(QPoint(40, 30), QPoint(79, 49))},
        {"arc clockwise from three o'clock", arc, QRect(QPoint(60, 60), QPoint(99, 99))},
        {"line from its position to its end", line, QRect(QPoint(10, 20), QPoint(90, 20))},
        {"figure relative to its position", triangle, QRect(QPoint(30, 30), QPoint(50, 50))},
        {"rotation clockwise about the centre", *turned, QRect(QPoint(45, 40), QPoint(54, 59))},
    };
    for (const auto &c : cases) {
        const QRect box = drawn(c.shape);
        // Edges may differ by the painter's rounding of a pixel, no more.
        EXPECT_NEAR(box.left(), c.expected.left(), 1) << c.what;
        EXPECT_NEAR(box.top(), c.expected.top(), 1) << c.what;
        EXPECT_NEAR(box.right(), c.expected.right(), 1) << c.what;
        EXPECT_NEAR(box.bottom(), c.expected.bottom(), 1) << c.what;
    }
    EXPECT_EQ(drawn(*rect), QRect(QPoint(40, 45), QPoint(59, 54))) << "a filled rectangle is exact";
}

TEST(Drawing, AStringSitsOnTheMiddleOfItsBaselineAndTurnsClockwise)
{
    StringShape s = textAt60(QStringLiteral("WWWWWW"));
    const QRect flat = drawn(s);
    EXPECT_NEAR(flat.center().x(), 60, 2) << "centred on X";
    EXPECT_LE(flat.bottom(), 60) << "above its baseline";
    EXPECT_GT(flat.width(), flat.height());

    s.Rotation = pi / 2;
    const QRect down = drawn(s);
    EXPECT_GT(down.height(), down.width()) << "turned a quarter clockwise it runs downwards";
    EXPECT_NEAR(down.center().y(), 60, 2);
    EXPECT_GE(down.left(), 60) << "its tops face right of the baseline";

    s.Rotation = -pi / 2;
    const QRect up = drawn(s);
    EXPECT_LE(up.right(), 60) << "turned back it runs upwards with its tops facing left";
}

TEST(Drawing, BlankTextLeavesOnlyItsUnderline)
{
    StringShape s = textAt60(QStringLiteral("      "));
    EXPECT_TRUE(drawn(s).isEmpty());
    s.Underline = true;
    const QRect line = drawn(s);
    EXPECT_GT(line.width(), 10) << "the blanks' underline";
    EXPECT_LE(line.height(), 3);
}

TEST(Drawing, OpacitiesAndGroups)
{
    auto pic = Picture::Make(50, 50, 32);
    Group2D group;
    group.X = 10;
    auto r = filledRect(10, 10, 10, 10);
    r->Fill = 50;
    group.Append(r);
    pic->graphics().DrawObject(group);
    const QColor half = pic->Pixel(20, 10);
    EXPECT_NEAR(half.red(), 127, 2) << "fill 50 on white is mid grey, moved by the group";
    EXPECT_EQ(pic->Pixel(10, 10), QColor(Qt::white));
    group.Remove(0);
    EXPECT_EQ(group.Count(), 0);
}

TEST(Drawing, AVectorPictureDrawnIntoPixelsRendersItsDrawingAndItsShapes)
{
    auto vector = Picture::Make(100, 100, 0);
    vector->graphics().ForeColor = QColor(Qt::black);
    vector->graphics().FillRect(0, 0, 10, 10);
    vector->graphics().ForeColor = QColor(Qt::red);
    vector->graphics().FillRect(20, 0, 10, 10); // a second drawing session keeps the first
    vector->Objects().Append(filledRect(50, 50, 20, 10));

    auto pixels = Picture::Make(200, 200, 32);
    pixels->graphics().DrawPicture(*vector, 100, 100);
    EXPECT_TRUE(isDark(*pixels, 105, 105));
    EXPECT_EQ(pixels->Pixel(125, 105), QColor(Qt::red));
    EXPECT_TRUE(isDark(*pixels, 140, 145));
    EXPECT_TRUE(isDark(*pixels, 159, 154));
    EXPECT_FALSE(isDark(*pixels, 160, 154));
    EXPECT_FALSE(isDark(*pixels, 50, 50));
}

TEST(Drawing, WhiteOfATransparentPictureLetsWhatIsUnderneathShow)
{
    auto top = Picture::Make(20, 20, 32);
    top->graphics().ForeColor = QColor(Qt::black);
    top->graphics().FillRect(0, 0, 5, 5);

    for (int transparent : {0, 1}) {
        top->setTransparent(transparent);
        auto under = Picture::Make(20, 20, 32);
        under->graphics().ForeColor = QColor(Qt::blue);
        under->graphics().FillRect(0, 0, 20, 20);
        under->graphics().DrawPicture(*top, 0, 0);
        EXPECT_TRUE(isDark(*under, 2, 2)) << transparent;
        EXPECT_EQ(under->Pixel(10, 10), transparent ? QColor(Qt::blue) : QColor(Qt::white)) << transparent;
    }
    // A change to the picture shows at the next drawing.
    top->graphics().ForeColor = QColor(Qt::green);
    top->graphics().FillRect(10, 10, 5, 5);
    auto under = Picture::Make(20, 20, 32);
    under->graphics().DrawPicture(*top, 0, 0);
    EXPECT_EQ(under->Pixel(12, 12), QColor(Qt::green));
}

// Pictures of tens of megapixels live in buffers of their own: they draw,
// turn their white transparent and blend exactly as small ones do, and
// translucent white is as transparent as opaque white.
TEST(Drawing, LargePicturesBlendLikeSmallOnes)
{
    auto blended = [](int size) {
        auto top = Picture::Make(size, size, 32);
        Graphics &g = top->graphics();
        g.ForeColor = QColor(Qt::black);
        g.FillRect(0, 0, 5, 5);
        g.ForeColor = QColor(255, 255, 255, 90);
        g.FillRect(5, 0, 5, 5);
        g.ForeColor = QColor(250, 250, 250);
        g.FillRect(10, 0, 5, 5);
        top->setTransparent(1);
        auto under = Picture::Make(size, size, 32);
        under->graphics().ForeColor = QColor(Qt::blue);
        under->graphics().FillRect(0, 0, size, size);
        under->graphics().DrawPicture(*top, 0, 0);
        return std::vector<QColor>{under->Pixel(2, 2), under->Pixel(7, 2), under->Pixel(12, 2),
                                   under->Pixel(size - 1, size - 1)};
    };
    const std::vector<QColor> small = blended(20);
    EXPECT_EQ(small[1], QColor(Qt::blue));
    EXPECT_EQ(small[2], QColor(250, 250, 250));
    EXPECT_EQ(blended(1600), small);
}

// A tall transparent picture drawn a window's height at a time, as a
// scrolled canvas draws it, shows its own rows each time, also after it
// changed between two drawings; a recording (a vector picture) keeps every
// row; a picture nothing was drawn into is white: transparent, it leaves
// what is underneath, opaque, it covers it; one whose only drawing still
// waits is not blank.
TEST(Drawing, ATallTransparentPictureShowsTheRowsEachDrawingReaches)
{
    const int width = 30, height = 3000;
    auto tall = Picture::Make(width, height, 32);
    tall->setTransparent(1);
    auto stripe = [&](int y, const QColor &colour) {
        tall->graphics().ForeColor = colour;
        tall->graphics().FillRect(0, y, 10, 1);
    };
    for (int y = 0; y < height; y += 7)
        stripe(y, QColor(y % 200, 40, 90));
    // What a window of rows top .. top + 40 shows: blue where the picture is white.
    auto expected = [&](int top, int y, int x) {
        const QColor own = tall->Pixel(x, top + y);
        return own == QColor(Qt::white) ? QColor(Qt::blue) : own;
    };
    auto shown = [&](int top) {
        QImage window(width, 40, QImage::Format_ARGB32_Premultiplied);
        window.fill(Qt::blue);
        QPainter p(&window);
        Graphics g(&p, width, 40);
        g.DrawPicture(*tall, 0, -top);
        p.end();
        return window;
    };
    for (int top : {0, 1500, 2960, 700, 0}) {
        if (top == 700)
            stripe(710, QColor(Qt::red)); // changed after the first drawings
        const QImage window = shown(top);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < width; x += 4)
                ASSERT_EQ(QColor(window.pixel(x, y)), expected(top, y, x)) << top << " " << x << "," << y;
    }
    auto recording = Picture::Make(width, height, 0);
    recording->graphics().DrawPicture(*tall, 0, 0);
    for (int y : {3, 1400, 2996})
        EXPECT_EQ(recording->Pixel(2, y), tall->Pixel(2, y)) << y;

    for (int transparent : {1, 0}) {
        auto blank = Picture::Make(width, height, 32);
        blank->setTransparent(transparent);
        auto under = Picture::Make(width, 50, 32);
        under->graphics().ForeColor = QColor(Qt::blue);
        under->graphics().FillRect(0, 0, width, 50);
        under->graphics().DrawPicture(*blank, 0, -100);
        EXPECT_EQ(under->Pixel(5, 5), transparent ? QColor(Qt::blue) : QColor(Qt::white)) << transparent;
        EXPECT_EQ(blank->Pixel(5, 2000), QColor(Qt::white));
    }
    // Drawn into only by shapes still waiting: it is not blank.
    auto waiting = Picture::Make(width, 50, 32);
    waiting->setTransparent(1);
    waiting->deferShapes();
    waiting->graphics().DrawObject(*filledRect(10, 10, 8, 8));
    auto under = Picture::Make(width, 50, 32);
    under->graphics().DrawPicture(*waiting, 0, 0);
    EXPECT_EQ(under->Pixel(10, 10), QColor(Qt::black));
}

TEST(Drawing, APictureThatCannotBeMadeIsNull)
{
    EXPECT_EQ(Picture::Make(0, 10, 32), nullptr);
    EXPECT_EQ(Picture::Make(1 << 20, 1 << 20, 32), nullptr) << "no surface so large: null, never an exception";
    Picture::setFailureHook([](int w, int, int) { return w == 77; });
    EXPECT_EQ(Picture::Make(77, 10, 32), nullptr);
    EXPECT_EQ(Picture::Make(77, 10, 0), nullptr);
    EXPECT_NE(Picture::Make(78, 10, 32), nullptr);
    Picture::setFailureHook(nullptr);
    EXPECT_NE(Picture::Make(77, 10, 32), nullptr);
}

// A picture read from a file (a camera's 24-megapixel photo) takes the
// reader's pixels as they are: more than a made picture may have, and not
// copied while its form is changed.
TEST(Drawing, APictureFromAReadImageKeepsItsPixelsWithoutACopy)
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    photo.fill(qRgb(10, 20, 30));
    const uchar *bits = photo.constBits();
    const auto pic = Picture::FromImage(std::move(photo));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(QSize(pic->Width(), pic->Height()), QSize(6000, 4000));
    EXPECT_EQ(pic->toImage().constBits(), bits) << "converted where it lay";
    EXPECT_EQ(pic->Pixel(5999, 3999), QColor(10, 20, 30));
    EXPECT_EQ(Picture::Make(6000, 4000, 32), nullptr) << "a picture the program makes keeps its limit";
}

TEST(Drawing, TextIsMeasuredInPixelSizes)
{
    auto pic = Picture::Make(20, 300, 2);
    Graphics &g = pic->graphics();
    g.TextSize = 10;
    const double small = g.StringWidth(QStringLiteral("Timeline"));
    g.TextSize = 20;
    EXPECT_NEAR(g.StringWidth(QStringLiteral("Timeline")), 2 * small, small * 0.15);
    EXPECT_NEAR(g.font().pixelSize(), 20, 0);
    EXPECT_GT(g.TextHeight(), g.TextAscent());
    EXPECT_GT(g.StringHeight(QStringLiteral("one two three four five"), 30), g.TextHeight());
}

// A picture whose shapes wait until its pixels are needed shows what it
// would have shown had they been drawn at once: in the order drawn, each
// shape as it was when drawn (the caller changes and draws it again),
// before and after other drawing, however the pixels are read.
TEST(Drawing, ShapesThatWaitDrawTheSamePixels)
{
    auto paint = [](Picture &p) {
        Graphics &g = p.graphics();
        auto text = std::make_shared<StringShape>();
        text->TextSize = 11;
        text->FillColor = RGB(200, 0, 0);
        auto ring = std::make_shared<OvalShape>();
        ring->FillColor = RGB(0, 0, 255);
        ring->Fill = 60;
        ring->Width = ring->Height = 50;
        for (int i = 0; i < 6; ++i) {
            text->Text = QStringLiteral("Name %1 of the clock").arg(i);
            text->Rotation = i * 0.9;
            text->X = 40 + 13 * i;
            text->Y = 35 + 9 * i;
            g.DrawObject(*text);
            ring->X = 20 + 17 * i;
            g.DrawObject(*ring, 0, 30);
            if (i == 3) {
                g.ForeColor = RGB(0, 160, 0);
                g.FillRect(0, 40, 120, 12); // over the shapes drawn so far
            }
        }
        Group2D group;
        group.Append(text->clone());
        group.Append(ring->clone());
        g.DrawObject(group, 5, 5);
    };
    auto atOnce = Picture::Make(140, 120, 32);
    paint(*atOnce);
    const QImage expected = atOnce->toImage();

    struct Read {
        const char *how;
        std::function<QImage(Picture &)> pixels;
    } reads[] = {{"toImage", [](Picture &p) { return p.toImage(); }},
                 {"drawn into another picture",
                  [](Picture &p) {
                      auto into = Picture::Make(p.Width(), p.Height(), 32);
                      into->graphics().DrawPicture(p, 0, 0);
                      return into->toImage();
                  }},
                 {"one pixel, then the rest", [](Picture &p) {
                      p.Pixel(60, 60);
                      return p.toImage();
                  }}};
    for (const Read &r : reads) {
        auto later = Picture::Make(140, 120, 32);
        later->deferShapes();
        paint(*later);
        EXPECT_TRUE(r.pixels(*later) == expected) << r.how;
    }
}

// Many shapes at once are drawn straight into an image's pixels wherever
// that gives what the painter gives: lines across and down, boxes at
// fractions of a pixel, turned and upright names, in translucent colours,
// through a moved and clipped painter, among shapes only the painter draws,
// on images of one, two and three pixels a point (a screen's pictures).
TEST(Drawing, ShapesDrawnStraightIntoPixelsMatchThePainter)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(-20, 140), length(-30, 30);
    std::uniform_int_distribution<int> whole(-20, 140), span(-30, 30), kind(0, 5);
    const QColor colours[] = {Qt::black, Qt::red, QColor(20, 120, 200), QColor(0, 128, 0, 128)};
    std::vector<std::shared_ptr<Object2D>> shapes;
    for (int i = 0; i < 600; ++i) {
        const QColor colour = colours[i % 4];
        switch (kind(random)) {
        case 0:
        case 1: { // lines between pixel corners, across, down, or of no length
            auto l = std::make_shared<CurveShape>();
            l->X = whole(random);
            l->Y = whole(random);
            const bool down = i % 2 == 0;
            l->X2 = down ? l->X : l->X + span(random) * (i % 7 != 0);
            l->Y2 = down ? l->Y + span(random) * (i % 7 != 0) : l->Y;
            l->BorderColor = colour;
            l->Border = i % 5 == 0 ? 50 : 100;
            shapes.push_back(l);
            break;
        }
        case 2: { // a slanted line, and one off the pixel corners: the painter's
            auto l = std::make_shared<CurveShape>();
            l->X = place(random);
            l->Y = whole(random);
            l->X2 = l->X + (i % 2 ? 0 : length(random));
            l->Y2 = l->Y + length(random);
            l->BorderColor = colour;
            shapes.push_back(l);
            break;
        }
        case 3: { // boxes without border at fractions of a pixel, and with one
            auto r = std::make_shared<RectShape>();
            r->X = place(random);
            r->Y = place(random);
            r->Width = std::abs(length(random));
            r->Height = std::abs(length(random)) / 2;
            r->FillColor = colour;
            r->Border = i % 3 == 0 ? 100 : 0;
            shapes.push_back(r);
            break;
        }
        default: { // names turned a quarter, upright, and at an angle
            auto s = std::make_shared<StringShape>();
            s->X = place(random);
            s->Y = place(random);
            s->Text = QStringLiteral("Event %1 of the document").arg(i);
            s->TextSize = 10;
            s->Rotation = i % 3 == 0 ? -1.57079632 : (i % 3 == 1 ? 0 : 0.5);
            s->FillColor = colour;
            // Measured first (its glyphs then kept with it), and measured
            // then changed: what is drawn is always the text as it stands.
            if (i % 2 == 1) {
                EXPECT_DOUBLE_EQ(s->measuredWidth(), TextWidths::width(QString(), 10, false, false, false, s->Text));
            }
            if (i % 4 == 1)
                s->Text = QStringLiteral("Changed %1").arg(i);
            if (i % 8 == 3)
                s->TextSize = 12;
            shapes.push_back(s);
        }
        }
    }
    int ratio = 1;
    auto draw = [&ratio](const std::vector<std::shared_ptr<Object2D>> &shapes, bool together) {
        QImage image(160 * ratio, 150 * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(7, -3);
        p.setClipRect(QRectF(5, 4, 130, 120));
        EXPECT_TRUE(ImageBlit::of(p).has_value()) << "drawn straight at pixel ratio " << ratio;
        if (together) {
            drawShapes(p, shapes);
        } else {
            for (const auto &shape : shapes)
                shape->draw(p, 0, 0);
        }
        return image;
    };
    for (ratio = 1; ratio <= 3; ++ratio) {
        EXPECT_TRUE(draw(shapes, true) == draw(shapes, false)) << "at pixel ratio " << ratio;
    }
    // Drawn again, some names changed since: their kept glyphs are not used.
    for (std::size_t i = 0; i < shapes.size(); i += 5) {
        if (auto *s = dynamic_cast<StringShape *>(shapes[i].get()))
            s->Text = i % 2 ? QStringLiteral("   ") : QStringLiteral("Renamed %1").arg(i);
    }
    for (ratio = 1; ratio <= 3; ++ratio) {
        EXPECT_TRUE(draw(shapes, true) == draw(shapes, false)) << "at pixel ratio " << ratio;
    }
}

// A picture made for a screen of scale factor 1.5 or 2 keeps its size in
// points and its pixels at the screen's resolution: its painters draw in
// points, a device of its ratio gets its pixels as they are, and a picture
// of one pixel a point (a copy) gets it at the same size in points. Beyond
// four times the pixel limit it falls back to one pixel a point.
TEST(Drawing, APictureAtAScreensPixelRatioDrawsInPointsAtThatResolution)
{
    for (const double ratio : {1.5, 2.0}) {
        auto pic = Picture::Make(40, 30, 32, ratio);
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->PixelRatio(), ratio);
        EXPECT_EQ(QSize(pic->Width(), pic->Height()), QSize(40, 30));
        pic->graphics().ForeColor = QColor(Qt::red);
        pic->graphics().FillRect(10, 10, 6, 6);
        pic->graphics().ForeColor = QColor(Qt::black);
        pic->graphics().DrawLine(0, 25, 39, 25);
        const QImage pixels = pic->toImage();
        EXPECT_EQ(pixels.size(), QSize(int(std::ceil(40 * ratio)), int(std::ceil(30 * ratio)))) << ratio;
        EXPECT_EQ(pixels.devicePixelRatio(), ratio);
        EXPECT_EQ(QColor(pixels.pixel(int(10 * ratio), int(10 * ratio))), QColor(Qt::red)) << ratio;
        EXPECT_EQ(QColor(pixels.pixel(int(16 * ratio), int(16 * ratio))), QColor(Qt::white)) << ratio;
        EXPECT_EQ(pic->Pixel(12, 12), QColor(Qt::red)) << "points";
        EXPECT_EQ(pic->Pixel(17, 12), QColor(Qt::white)) << "points";

        // On a device of its ratio, pixel for pixel.
        QImage screen(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::blue);
        {
            QPainter p(&screen);
            Graphics g(&p, 40, 30);
            g.DrawPicture(*pic, 0, 0);
        }
        EXPECT_TRUE(screen.convertToFormat(pixels.format()) == pixels) << ratio;

        // Into a picture of one pixel a point: its size, its places.
        auto copy = Picture::Make(40, 30, 32);
        copy->graphics().DrawPicture(*pic, 0, 0);
        EXPECT_EQ(copy->toImage().size(), QSize(40, 30));
        EXPECT_EQ(inkBox(*copy).united(QRect(10, 10, 6, 6)).top(), 10) << ratio;
        EXPECT_EQ(copy->Pixel(12, 12), QColor(Qt::red)) << ratio;
        EXPECT_EQ(copy->Pixel(20, 12), QColor(Qt::white)) << ratio;
    }
    auto huge = Picture::Make(4096, 2048, 32, 3);
    ASSERT_NE(huge, nullptr) << "a size a screen of scale 1 shows is never refused";
    EXPECT_EQ(huge->PixelRatio(), 1);
    EXPECT_EQ(Picture::Make(40, 30, 0, 2)->PixelRatio(), 1) << "a vector picture has no pixels";
}

// At any pixel ratio, however many rows a point has (more than a band of
// rows from 65 on), a long translucent line is drawn and the drawing ends.
// Each ratio is drawn in a process of its own, which a timer ends if the
// drawing does not.
TEST(Drawing, ALongTranslucentLineEndsAndDrawsAtAnyPixelRatio)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int ratio : {65, 100, 1000}) {
        EXPECT_EXIT(
            {
                ::alarm(30);
                CurveShape line;
                line.X = line.X2 = 0.02;
                line.Y = 0;
                line.Y2 = 10;
                line.BorderColor = QColor(20, 60, 200);
                line.Border = 50;
                QImage image(40, 4 * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                {
                    QPainter p(&image);
                    line.draw(p, 0, 0);
                }
                const QRgb middle = image.pixel(20, 2 * ratio);
                std::_Exit(middle != 0xffffffffu && qAlpha(middle) == 255 ? 0 : 3);
            },
            testing::ExitedWithCode(0), "")
            << "pixel ratio " << ratio << ": exit code 3 is a line not drawn, signal 14 a drawing that did not end";
    }
}

// A translucent line many rows of pixels long at two or three pixels a
// point is drawn in bands of rows (the painter would hand its rows to
// threads): it must still be the painter's own line, to a pixel along its
// edges, with no pixel left out between bands or blended twice where they
// meet, turned or not, and clipped as the painter was.
TEST(Drawing, ALongTranslucentLineOnAScaledPictureIsThePaintersLineDrawnOnce)
{
    struct Line : CurveShape {
        using Object2D::useBorderPen;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(5, 195), turn(0, 2 * pi);
    for (const int ratio : {2, 3}) {
        for (int i = 0; i < 40; ++i) {
            Line line;
            line.X = place(random);
            line.Y = place(random) / 4;
            line.X2 = place(random);
            line.Y2 = 100 + place(random) / 2;
            line.BorderColor = QColor(20, 60, 200);
            line.Border = 50;
            line.BorderWidth = i % 3 == 0 ? 2 : 1;
            if (i % 4 == 1) { // turned about its start in the middle
                line.Rotation = turn(random);
                line.X = line.Y = 100;
                line.X2 = 100 + place(random) / 10;
                line.Y2 = 190;
            }
            const bool clipped = i % 5 == 2;
            QImage whole(200 * ratio, 200 * ratio, QImage::Format_ARGB32_Premultiplied);
            whole.setDevicePixelRatio(ratio);
            whole.fill(Qt::white);
            QImage banded = whole;
            for (QImage *image : {&whole, &banded}) {
                QPainter p(image);
                if (clipped)
                    p.setClipRect(QRectF(0, 30.5, 200, 120));
                if (image == &whole) {
                    // The painter's own line, as the shape placed it.
                    p.translate(line.X, line.Y);
                    p.rotate(line.Rotation * 180 / pi);
                    line.useBorderPen(p);
                    p.drawLine(QPointF(0, 0), QPointF(line.X2 - line.X, line.Y2 - line.Y));
                } else {
                    line.draw(p, 0, 0);
                }
            }
            QSet<QRgb> wholeColours, bandedColours;
            int wholeCount = 0, bandedCount = 0, apart = 0;
            auto inked = [](const QImage &image, int x, int y) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) != 0xffffffffu)
                            return true;
                return false;
            };
            for (int y = 0; y < whole.height(); ++y) {
                for (int x = 0; x < whole.width(); ++x) {
                    const QRgb a = whole.pixel(x, y), b = banded.pixel(x, y);
                    if (a != 0xffffffffu)
                        ++wholeCount, wholeColours.insert(a);
                    if (b != 0xffffffffu)
                        ++bandedCount, bandedColours.insert(b);
                    if (a != b && !(a == 0xffffffffu ? inked(whole, x, y) : inked(banded, x, y)))
                        ++apart;
                }
            }
            const QString what = QStringLiteral("line %1 at pixel ratio %2").arg(i).arg(ratio);
            ASSERT_GT(wholeCount, 100) << qPrintable(what);
            EXPECT_EQ(bandedColours, wholeColours) << qPrintable(what) << ": blended once, as the whole line";
            EXPECT_EQ(apart, 0) << qPrintable(what) << ": any pixel moved stays by the line's edge";
            EXPECT_NEAR(bandedCount, wholeCount, wholeCount / 100 + 2) << qPrintable(what);
        }
    }
}
