// The commands of a timeline window shown before it could be drawn: a
// document with no records has no range a scale can be made of, so its
// window has no line picture. Each command is chosen as the user chooses it
// (its key or a click in the menu) and must report no failure; once the
// window is drawn it does what was asked.

#include "MenuClicks.h"
#include "TimelineFixture.h"

#include "app/Menu.h"
#include "picture/NewGraph.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/MenuItem.h"
#include "platform/RectShape.h"

#include <QTest>

class NotDrawnWindow : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        Application::setUnhandledExceptionHandler([this](const RuntimeException &e) {
            failures << e.kindName();
            return true;
        });
        // What the program writes for a new document: no records, and a
        // window whose events part has no height yet.
        App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("writer_empty.zorv")));
        // Shown as the windows menu shows it, also at its first activation.
        main().AAAAdoNothing = false;
        main().Show();
        QCoreApplication::processEvents();
        ASSERT_FALSE(main().PictureToGo);
    }
    void TearDown() override
    {
        Application::setUnhandledExceptionHandler(nullptr);
        TimelineFixture::TearDown();
    }
    // Drawn over the fixture's records, as after the user recorded them.
    void draw()
    {
        NewTimelineW &w = main();
        fillStore();
        setRange(w, ParametersModule::TLStart, ParametersModule::TLEnd);
        w.SetUpTimeline();
    }
    void key(Qt::Key k) { QTest::keyClick(main().windowHandle(), k, Qt::ControlModifier | Qt::AltModifier); }
    QStringList failures;
};

// Draw box switches the mode the spans will be drawn in; the first drawing
// then draws boxes.
TEST_F(NotDrawnWindow, DrawBoxSetsTheModeOfTheFirstDrawing)
{
    NewTimelineW &w = main();
    key(Qt::Key_B);
    EXPECT_EQ(failures, QStringList());
    EXPECT_TRUE(w.drawbox_value);
    EXPECT_EQ(deref(TimeLinedrawbox()).Text(), QStringLiteral("no box"));
    ASSERT_TRUE(MenuClicks::choose(w, QStringLiteral("Options"), QStringLiteral("no box")));
    EXPECT_EQ(failures, QStringList());
    EXPECT_FALSE(w.drawbox_value);
    ASSERT_TRUE(MenuClicks::choose(w, QStringLiteral("Options"), QStringLiteral("draw box")));
    EXPECT_TRUE(w.drawbox_value);

    draw();
    ASSERT_TRUE(w.PictureToGo);
    ASSERT_GT(w.Sbuffer->Objects().Count(), 0);
    const auto *box = dynamic_cast<const RectShape *>(w.Sbuffer->Objects().items().front().get());
    ASSERT_TRUE(box) << "a span drawn as a box begins with its rectangle";
    EXPECT_GT(box->Width, 0);
}

// Picture... builds its picture from the window's line picture: it is not
// offered, by menu or key, until there is one to build from.
TEST_F(NotDrawnWindow, PictureIsOfferedOnceThereIsALinePicture)
{
    NewTimelineW &w = main();
    const int pictures = RecordsModule::w_LinePicsCount;
    key(Qt::Key_P);
    EXPECT_EQ(failures, QStringList());
    EXPECT_FALSE(MenuClicks::choose(w, QStringLiteral("Options"), QStringLiteral("Picture...")));
    EXPECT_EQ(RecordsModule::w_LinePicsCount, pictures) << "no picture window of nothing";

    draw();
    w.Show();
    ASSERT_TRUE(MenuClicks::choose(w, QStringLiteral("Options"), QStringLiteral("Picture...")));
    EXPECT_EQ(failures, QStringList());
    ASSERT_EQ(RecordsModule::w_LinePicsCount, pictures + 1);
    const NewGraph &picture = deref(RecordsModule::w_LinePics.back().get());
    EXPECT_EQ(picture.sourcelength, w.PictureToGo->Width() - 2 * w.marginL);
}

// A stretch has nothing to redraw yet, and no lack of memory to report:
// the first drawing is made at the stretched width.
TEST_F(NotDrawnWindow, StretchSetsTheWidthOfTheFirstDrawing)
{
    NewTimelineW &w = main();
    ScriptedDialogs::clear();
    QTest::keyClick(w.windowHandle(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList());
    EXPECT_EQ(w.imageMultiply, 2);

    draw();
    ASSERT_TRUE(w.PictureToGo);
    EXPECT_EQ(w.PictureToGo->Width(), 2 * w.CLine->width());
}
