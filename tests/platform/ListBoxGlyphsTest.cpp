// A list's rows show their texts' whole glyphs: the descender of "g" and the
// underscore, which many fonts draw below the descent they declare, in every
// installed font at each size a list window offers.

#include "platform/ListBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The sizes the list windows' display sheet offers, the event lists' own
// and the system's (0); growing but for the system's.
constexpr int kSizes[] = {0, 10, 12, 14, 16, 18};
const QString kText = QStringLiteral("g_g_");

bool inked(QRgb p)
{
    return qGray(p) < 200;
}

// The rows of image holding ink, from first to last; {-1, -2} when none.
std::pair<int, int> inkRows(const QImage &image, const QRect &within)
{
    int first = -1, last = -2;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (inked(image.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// How many pixel rows the text's ink covers when nothing cuts it.
int wholeInkHeight(const QFont &font)
{
    const QFontMetrics m(font);
    QImage image(m.horizontalAdvance(kText) + 20, 4 * m.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(10, 2 * m.height() + 10, kText);
    }
    const auto [first, last] = inkRows(image, image.rect());
    return last - first + 1;
}

// Each family's list is shown at the first size and then set to each of
// the others while it shows, as the Display sheet sets an open list: the
// rows follow every size, growing with it.
TEST(ListBoxGlyphs, EveryRowHoldsItsTextsWholeGlyphsInEveryFontAndSize)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    int checked = 0;
    QStringList cut;
    for (const QString &family : families) {
        ListBox list;
        list.setTextFont(family);
        list.setTextSize(kSizes[0]);
        // Grid lines on: a line at the row's foot must not cover the underscore either.
        list.setGridLinesHorizontal(ListBox::GridThinSolid);
        for (int i = 0; i < 3; ++i)
            list.AddRow(kText);
        list.resize(400, 300);
        list.show();
        for (int size : kSizes) {
            list.setTextSize(size);
            QApplication::processEvents();
            QTreeView &view = *list.view();
            const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect row = view.visualRect(view.model()->index(1, 0));
            // The row's text, above the grid line at its foot.
            QImage cell = image.copy(row.left() + 2, row.top(), QFontMetrics(list.font()).horizontalAdvance(kText),
                                     row.height() - 1);
            const auto [first, last] = inkRows(cell, cell.rect());
            const int whole = wholeInkHeight(view.font());
            ++checked;
            if (first < 0 || last - first + 1 < whole)
                cut << QStringLiteral("%1 %2: ink %3 of %4 rows in a row %5 high")
                           .arg(family)
                           .arg(size)
                           .arg(last - first + 1)
                           .arg(whole)
                           .arg(row.height());
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

} // namespace
