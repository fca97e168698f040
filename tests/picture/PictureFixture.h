#pragma once
// The picture tests' fixture: the timeline fixture's document and main
// window, label widths fixed at 6 pixels a character, and helpers to read
// the shapes of a part picture. Every picture window is let go afterwards.

#include "../timeline/TimelineFixture.h"

#include "picture/CL_spans.h"
#include "picture/LabelWidths.h"
#include "picture/NewGraph.h"
#include "platform/CurveShape.h"
#include "platform/FigureShape.h"
#include "platform/Group2D.h"
#include "platform/LineList.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"

#include <QLineF>
#include <QPointF>

class PictureFixture : public TimelineFixture {
protected:
    static constexpr double charWidth = 6;

    void SetUp() override
    {
        TimelineFixture::SetUp();
        LabelWidths::setHook([](const QString &text, const QString &, double) { return charWidth * text.size(); });
        RecordsModule::w_LinePics.assign(1, nullptr);
        RecordsModule::w_LinePicsCount = 0;
    }

    void TearDown() override
    {
        LabelWidths::setHook(nullptr);
        TimelineFixture::TearDown();
        RecordsModule::w_LinePics.assign(1, nullptr);
        RecordsModule::w_LinePicsCount = 0;
    }

    // The picture command of the main window; the new picture window.
    NewGraph &pictureOfMain()
    {
        main()._Timelinepicture_Action();
        return *RecordsModule::w_LinePics.back();
    }

    // A picture window not built from a source: the drawing tests set what
    // the build would have set.
    static std::shared_ptr<NewGraph> blankPicture()
    {
        auto g = NewGraph::Make();
        g->GraphLength = 600;
        g->Gpicmargin = g->Picmargin = g->marginLpic = 30;
        g->plotratio = ExtFloat(1);
        g->eventscolor = g->spanscolor = g->axiscolor = RGB(255, 255, 255);
        g->myaxiscolor = RGB(0, 0, 128);
        g->labelcolor = RGB(0, 0, 128);
        g->eMargin = 15;
        g->elineLength = 23;
        g->linewidths = 1;
        g->smargin = 10;
        return g;
    }

    // A picture of three labels, 30 pixels wide, at 0, 10 and 50 along a
    // 600-pixel line (one pixel a second), and one span.
    std::shared_ptr<NewGraph> staggerable()
    {
        auto g = blankPicture();
        g->sourcelength = 600;
        g->startseconds = ExtFloat(0);
        g->endseconds = ExtFloat(600);
        g->Efont = QStringLiteral("Arial");
        g->efontsize = 12;
        g->sfontsize = 10;
        g->Hspacing = g->Vspacing = 5;
        const double at[] = {0, 10, 50};
        for (int i = 1; i <= 3; ++i) {
            auto e = std::make_shared<CL_events>(0, i);
            e->name->Text = QString(5, QChar('A' + i - 1));
            e->seconds = ExtFloat(at[i - 1]);
            g->NGevent.push_back(e);
        }
        auto s = std::make_shared<CL_spans>(30, 90, 1);
        s->seconds1 = ExtFloat(20);
        s->seconds2 = ExtFloat(200);
        g->NGspan.push_back(s);
        g->spansperlevel = QStringLiteral("1");
        g->NumberOfSpanLevels = 1;
        g->dopicture();
        g->setpics();
        g->dotitles();
        return g;
    }

    // Row height and box height in the picture's label font.
    static std::pair<double, double> heights(const NewGraph &g)
    {
        auto scratch = Picture::Make(30, 20, 16);
        Graphics &m = scratch->graphics();
        m.TextFont = g.Efont;
        m.TextSize = g.efontsize;
        return {m.StringHeight(QStringLiteral("P"), 100), m.StringHeight(QStringLiteral("Hjg"), 200)};
    }

    // The shapes of a kind in drawing order, a line list's among them: its
    // lines and shapes as copies (a list hands its lines over one by one).
    template <class Shape> static std::vector<std::shared_ptr<Shape>> shapesIn(const Group2D &group)
    {
        std::vector<std::shared_ptr<Shape>> found;
        for (const auto &item : group.items()) {
            if (auto s = std::dynamic_pointer_cast<Shape>(item))
                found.push_back(s);
            else if (const auto *lines = dynamic_cast<const LineList *>(item.get()))
                lines->forEach([&](const Object2D &o) {
                    if (const auto *s = dynamic_cast<const Shape *>(&o))
                        found.push_back(std::make_shared<Shape>(*s));
                });
        }
        return found;
    }

    // The shape drawn last; null when that is one of a line list's lines.
    static const Object2D *lastDrawn(const Group2D &group)
    {
        const Object2D *last = group.items().empty() ? nullptr : group.items().back().get();
        if (const auto *lines = dynamic_cast<const LineList *>(last))
            lines->forEach([&](const Object2D &o) { last = dynamic_cast<const CurveShape *>(&o) ? nullptr : &o; });
        return last;
    }

    // ZORV_SHOTS=<folder> keeps a picture of a window to look at.
    static void keepWindowShot(Window &w, const QString &name)
    {
        const QString shots = qEnvironmentVariable("ZORV_SHOTS");
        if (shots.isEmpty())
            return;
        w.Show();
        QCoreApplication::processEvents();
        w.grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    static QLineF lineOf(const CurveShape &c) { return QLineF(c.X, c.Y, c.X2, c.Y2); }
    static QPointF posOf(const Object2D &s) { return QPointF(s.X, s.Y); }
};
