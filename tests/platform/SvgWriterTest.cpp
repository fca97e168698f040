// Pictures of shapes written as SVG text: valid XML, the right size, one
// element per shape, and drawn where the picture itself draws them.

#include "platform/CurveShape.h"
#include "platform/FigureShape.h"
#include "platform/OvalShape.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"
#include "platform/SvgWriter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <vector>

namespace {

// Drawn element name -> how many (clip paths' insides are not drawn), or
// empty when the XML does not parse.
std::map<QString, int> elements(const QByteArray &svg)
{
    std::map<QString, int> count;
    QXmlStreamReader xml(svg);
    int inClip = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const bool clip = xml.name() == QLatin1String("clipPath");
        if (token == QXmlStreamReader::StartElement && !inClip && !clip)
            ++count[xml.name().toString()];
        if (clip)
            inClip += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
    }
    return xml.hasError() ? std::map<QString, int>{} : count;
}

// Each text's content -> the rectangle of the clip path around it (a null
// rectangle when none).
std::map<QString, QRectF> textClips(const QByteArray &svg)
{
    std::map<QString, QRectF> clips, found;
    std::vector<QRectF> open{QRectF()};
    QString clipId;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const auto a = xml.attributes();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("clipPath")) {
            clipId = a.value(QLatin1String("id")).toString();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("rect") && !clipId.isEmpty()) {
            clips[clipId] = QRectF(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble(),
                                   a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble());
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("clipPath")) {
            clipId.clear();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("g")) {
            const QString ref = a.value(QLatin1String("clip-path")).toString().mid(5).chopped(1); // url(#...)
            open.push_back(clips.count(ref) ? clips[ref] : open.back());
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            open.pop_back();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            const QRectF clip = open.back();
            found[xml.readElementText()] = clip;
        }
    }
    return found;
}

// The smallest rectangle holding the pixels near colour c.
QRect extent(const QImage &image, QRgb c)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(c)) < 60 && std::abs(qGreen(p) - qGreen(c)) < 60 &&
                std::abs(qBlue(p) - qBlue(c)) < 60)
                r = r.united(QRect(x, y, 1, 1));
        }
    return r;
}

// A picture of every shape the writer knows: a grey background, a blue
// line, a framed green box, a red turned label with markup in its text, a
// purple figure, and a blank label that draws nothing. No two colours
// touch: where they blend, the blend can pass for a third colour.
std::shared_ptr<Picture> shapes()
{
    auto pic = Picture::Make(120, 80, 0);
    auto background = std::make_shared<RectShape>();
    background->X = 60, background->Y = 40, background->Width = 120, background->Height = 80;
    background->FillColor = RGB(220, 220, 220);
    background->Border = 0;
    pic->Objects().Append(background);
    auto line = std::make_shared<CurveShape>();
    line->X = 5, line->Y = 70, line->X2 = 115, line->Y2 = 70;
    line->BorderWidth = 2;
    line->BorderColor = RGB(0, 0, 255);
    pic->Objects().Append(line);
    auto box = std::make_shared<RectShape>();
    box->X = 30, box->Y = 20, box->Width = 40, box->Height = 20;
    box->FillColor = RGB(0, 200, 0);
    box->BorderColor = RGB(0, 0, 0);
    pic->Objects().Append(box);
    auto group = std::make_shared<Group2D>();
    auto label = std::make_shared<StringShape>();
    label->Text = QStringLiteral("A & <B>");
    label->TextSize = 12;
    label->FillColor = RGB(255, 0, 0);
    label->X = 90, label->Y = 35;
    label->Rotation = -std::numbers::pi / 2;
    group->Append(label);
    auto blank = std::make_shared<StringShape>(*label);
    blank->Text = QStringLiteral("   ");
    group->Append(blank);
    pic->Objects().Append(group);
    auto figure = std::make_shared<FigureShape>();
    figure->AddPoint(0, 0), figure->AddPoint(10, 0), figure->AddPoint(5, -8);
    figure->X = 50, figure->Y = 60;
    figure->FillColor = RGB(128, 0, 128);
    figure->Border = 0;
    pic->Objects().Append(figure);
    return pic;
}

TEST(SvgWriter, WritesOneElementPerShapeWhereThePictureDrawsIt)
{
    const auto pic = shapes();
    SvgWriter writer(140, 90);
    ASSERT_TRUE(writer.add(*pic, 20, 10));
    const QByteArray svg = writer.finish();

    const auto count = elements(svg);
    ASSERT_FALSE(count.empty()) << svg.constData();
    EXPECT_EQ(count.at(QStringLiteral("text")), 1) << "the blank label is left out";
    EXPECT_EQ(count.at(QStringLiteral("line")), 1);
    EXPECT_EQ(count.at(QStringLiteral("rect")), 2) << "the framed box is one element";
    EXPECT_EQ(count.at(QStringLiteral("polygon")), 1);
    EXPECT_TRUE(svg.contains("A &amp; &lt;B&gt;"));

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 140, 90));

    QImage drawn(140, 90, QImage::Format_ARGB32), written(140, 90, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    written.fill(Qt::white);
    {
        QPainter p(&drawn);
        pic->drawInto(p, QRectF(20, 10, 120, 80), QRectF(0, 0, 120, 80));
    }
    {
        QPainter p(&written);
        renderer.render(&p, QRectF(0, 0, 140, 90));
    }
    // Each colour covers the same place, within a pixel of antialiasing.
    for (const QRgb c : {qRgb(220, 220, 220), qRgb(0, 0, 255), qRgb(0, 200, 0), qRgb(255, 0, 0), qRgb(128, 0, 128),
                         qRgb(0, 0, 0)}) {
        const QRect a = extent(drawn, c), b = extent(written, c);
        ASSERT_FALSE(a.isEmpty()) << std::hex << c;
        EXPECT_LE(std::abs(a.left() - b.left()), 1) << std::hex << c;
        EXPECT_LE(std::abs(a.top() - b.top()), 1) << std::hex << c;
        EXPECT_LE(std::abs(a.right() - b.right()), 1) << std::hex << c;
        EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1) << std::hex << c;
    }
}

// A label running past its picture's edge is cut there, as on screen, and
// does not show over the picture beside it.
TEST(SvgWriter, ClipsEachPictureToItsRectangle)
{
    auto left = Picture::Make(60, 20, 0), right = Picture::Make(60, 20, 0);
    auto label = std::make_shared<StringShape>();
    label->Text = QStringLiteral("a label far wider than its picture");
    label->X = 55, label->Y = 15;
    left->Objects().Append(label);
    auto other = std::make_shared<StringShape>(*label);
    other->Text = QStringLiteral("other");
    other->X = 30;
    right->Objects().Append(other);
    SvgWriter writer(120, 30);
    ASSERT_TRUE(writer.add(*left, 0, 10));
    ASSERT_TRUE(writer.add(*right, 60, 10));
    const auto clips = textClips(writer.finish());
    EXPECT_EQ(clips.at(label->Text), QRectF(0, 10, 60, 20));
    EXPECT_EQ(clips.at(other->Text), QRectF(60, 10, 60, 20));
}

TEST(SvgWriter, RefusesPicturesThatAreNotShapesAlone)
{
    auto pixels = Picture::Make(10, 10, 32);
    auto drawnInto = Picture::Make(10, 10, 0);
    drawnInto->graphics().DrawLine(0, 0, 9, 9);
    auto oval = Picture::Make(10, 10, 0);
    oval->Objects().Append(std::make_shared<OvalShape>());
    auto inGroup = Picture::Make(10, 10, 0);
    auto group = std::make_shared<Group2D>();
    group->Append(std::make_shared<OvalShape>());
    inGroup->Objects().Append(group);
    for (const auto &pic : {pixels, drawnInto, oval, inGroup}) {
        SvgWriter writer(10, 10);
        EXPECT_FALSE(writer.add(*pic, 0, 0));
        EXPECT_EQ(elements(writer.finish()).count(QStringLiteral("rect")), 0u);
    }
    EXPECT_TRUE(SvgWriter::canWrite(*shapes()));
}

} // namespace
