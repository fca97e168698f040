// The styled-text printer: whole lines per block, the rest kept for the
// next block, and an end even when a block holds no whole line.

#include "platform/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Blocks drawn until no text is left, and the rows of the last block that got ink.
int blocksFor(double blockHeight, int *inkedRows = nullptr)
{
    QTextDocument doc;
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("line %1 of the text").arg(i);
    doc.setPlainText(lines.join(u'\n'));
    QImage page(400, 400, QImage::Format_RGB32);
    StyledTextPrinter printer(doc, &page, 380);
    int blocks = 0;
    bool left = true;
    while (left && blocks < 100) {
        page.fill(Qt::white);
        QPainter g(&page);
        left = printer.DrawBlock(g, 10, 20, blockHeight);
        ++blocks;
    }
    if (inkedRows) {
        *inkedRows = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != QColor(Qt::white)) {
                    ++*inkedRows;
                    break;
                }
    }
    EXPECT_FALSE(printer.TextLeft());
    return blocks;
}

double lineHeight()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("x"));
    QImage page(10, 10, QImage::Format_RGB32);
    doc.documentLayout()->setPaintDevice(&page);
    doc.setTextWidth(380);
    return doc.begin().layout()->lineAt(0).height();
}

TEST(StyledTextPrinter, BlocksTakeWholeLinesAndAlwaysAdvance)
{
    const double h = lineHeight();
    ASSERT_GT(h, 0);
    EXPECT_EQ(blocksFor(3.5 * h), 4);  // 3 + 3 + 3 + 1
    EXPECT_EQ(blocksFor(10 * h + 1), 1);
    EXPECT_EQ(blocksFor(0), 10) << "a block holding no whole line still takes one";
    EXPECT_EQ(blocksFor(-5), 10);
    int inked = 0;
    blocksFor(3.5 * h, &inked);
    EXPECT_GT(inked, 0);
    EXPECT_LE(inked, int(h) + 1) << "the last block holds the last line alone";
}

} // namespace
