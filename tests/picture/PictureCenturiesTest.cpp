// A picture of the centuries document (40 events over five centuries, 25
// spans on several levels), turned to each direction with its spans boxed
// and not: every part shows ink where it stands. ZORV_SHOTS=<folder> keeps
// a picture of the window for each, to look at.

#include "PictureFixture.h"

#include "platform/Canvas.h"

#include <QCoreApplication>

namespace {

class PictureOfCenturies : public PictureFixture {
protected:
    // Pixels not white in the rectangle of the canvas's picture.
    static int inkIn(const QImage &shown, const QRect &r)
    {
        int n = 0;
        const QRect in = r.intersected(shown.rect());
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x)
                n += QColor(shown.pixel(x, y)) != QColor(Qt::white);
        return n;
    }
};

TEST_F(PictureOfCenturies, EveryPartIsDrawnInEachDirection)
{
    LabelWidths::setHook(nullptr); // the real font
    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW &w = main();
    w.Show();
    QCoreApplication::processEvents();
    w._Timelinepicture_Action();
    NewGraph &g = *RecordsModule::w_LinePics.back();
    EXPECT_EQ(int(g.NGevent.size()) - 1, w.a1eventpoints[0]);
    EXPECT_GE(g.NumberOfSpanLevels, 3);
    EXPECT_EQ(g.NGspan.size(), std::size_t(RecordsModule::Scount) + 1);
    g.setSize(900, 720);
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    struct View {
        int timearrow;
        bool eventsLeft, boxes;
        const char *name;
    };
    for (const View &v : {View{0, false, false, "up"}, View{1, true, true, "down-boxed"},
                          View{2, false, false, "flat"}, View{2, true, true, "flat-below-boxed"}}) {
        g.timearrow = v.timearrow;
        g.eventsLeft = v.eventsLeft;
        if (g.sdrawbox != v.boxes) {
            g.sdrawbox = v.boxes;
            for (std::size_t i = 1; i < g.NGspan.size(); ++i)
                std::swap(g.NGspan[i]->name->FillColor, g.NGspan[i]->invertcolor);
        }
        g.dopicture();
        g.setpics();
        g.dotitles();
        g.Canvas1->Refresh();
        QCoreApplication::processEvents();
        const QImage shown = g.Canvas1->grab().toImage();
        const auto rectOf = [](const std::shared_ptr<Picture> &p, int l, int t) {
            return QRect(l, t, p->Width(), p->Height());
        };
        EXPECT_GT(inkIn(shown, rectOf(g.eventpic, g.eventL, g.eventT)), 200) << v.name;
        EXPECT_GT(inkIn(shown, rectOf(g.AxisPic, g.axisL, g.axisT)), 100) << v.name;
        EXPECT_GT(inkIn(shown, rectOf(g.spanpic, g.spanL, g.spanT)), 200) << v.name;
        if (!shots.isEmpty())
            g.grab().save(shots + QStringLiteral("/picture-%1.png").arg(QLatin1String(v.name)));
    }
}

} // namespace
