// A line list stands for CurveShapes and shapes of their own: it draws and
// is written exactly as they are, in the order they were added.

#include "platform/CurveShape.h"
#include "platform/Group2D.h"
#include "platform/LineList.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"
#include "platform/SvgWriter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The same drawing as a list and as shapes of their own.
struct Drawing {
    std::shared_ptr<LineList> list = std::make_shared<LineList>();
    std::vector<std::shared_ptr<Object2D>> shapes;
};

// copies of a few lines (whole pixels and not, across, down, slanted, of
// no length) around a label that a later line crosses, each copy lower.
Drawing drawing(int copies, double width, double border)
{
    struct Line {
        double x, y, x2, y2;
        QColor color;
    };
    const Line lines[] = {{10, 2, 10, 14, Qt::red},       {2, 8, 60, 8, Qt::blue},   {20.5, 1, 20.5, 12, Qt::darkGreen},
                          {5, 1, 50, 13, Qt::black},      {30, 4, 30, 4, Qt::black}, {0, 6, 70, 6, Qt::magenta}};
    Drawing d;
    d.list->BorderWidth = width;
    d.list->Border = border;
    for (int c = 0; c < copies; ++c) {
        const double dy = 16 * c;
        for (int i = 0; i < 6; ++i) {
            const Line &l = lines[i];
            d.list->addLine(l.x, l.y + dy, l.x2, l.y2 + dy, l.color);
            auto curve = std::make_shared<CurveShape>();
            curve->X = l.x, curve->Y = l.y + dy, curve->X2 = l.x2, curve->Y2 = l.y2 + dy;
            curve->BorderColor = l.color;
            curve->BorderWidth = width;
            curve->Border = border;
            d.shapes.push_back(curve);
            if (i == 4) { // the last line crosses the label
                auto label = std::make_shared<StringShape>();
                label->Text = QStringLiteral("Agy %1").arg(c);
                label->TextSize = 12;
                label->FillColor = QColor(0, 120, 200);
                label->X = 36;
                label->Y = 10 + dy;
                d.list->addShape(label);
                d.shapes.push_back(label);
            }
        }
    }
    return d;
}

QImage drawnLines(const std::vector<std::shared_ptr<Object2D>> &shapes, int height)
{
    QImage image(80, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShapes(painter, shapes);
    return image;
}

QByteArray writtenLines(const std::shared_ptr<Object2D> &shapes, int height)
{
    auto picture = Picture::Make(80, height, 0);
    picture->Objects().Append(shapes);
    SvgWriter writer(80, height);
    EXPECT_TRUE(writer.add(*picture, 0, 0));
    return writer.finish();
}

TEST(LineList, DrawsAndIsWrittenAsItsLinesAndShapesInTheirOrder)
{
    struct Case {
        int copies; // 1: drawn through the painter; 10: straight into the pixels
        double width, border;
    } cases[] = {{1, 1, 100}, {10, 1, 100}, {10, 2, 100}, {10, 1, 40}, {1, 0, 100}};
    for (const Case &c : cases) {
        const Drawing d = drawing(c.copies, c.width, c.border);
        const int height = 16 * c.copies;
        const QImage expected = drawnLines(d.shapes, height);
        EXPECT_EQ(drawnLines({d.list}, height), expected) << c.copies << " " << c.width << " " << c.border;
        EXPECT_EQ(drawnLines({d.list->clone()}, height), expected) << "a copy";

        auto group = std::make_shared<Group2D>();
        for (const auto &s : d.shapes)
            group->Append(s);
        EXPECT_EQ(writtenLines(d.list, height), writtenLines(group, height)) << c.copies << " " << c.width << " " << c.border;
    }
}

} // namespace
