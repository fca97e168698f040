// The timeline window's sheets: the room for angled event names, the
// record pictures' transparency and fitting, and the view name asked for
// when a saved view has the window's name.

#include "../timeline/TimelineFixture.h"

#include "app/Menu.h"
#include "dialogs/SheetControls.h"
#include "dialogs/WAngleEventPicSize.h"
#include "dialogs/WbackgroundTransparency.h"
#include "dialogs/Wrename.h"
#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/MenuDispatcher.h"
#include "platform/RadioButton.h"
#include "platform/Slider.h"
#include "platform/TextField.h"
#include "timeline/windowViewPoint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

using namespace RecordsModule;

// Opens each sheet through the timeline window's own actions, works its controls and checks what
// the window has stored. Modal sheets are handled inside whileShown, since the command returns
// only after the hook has acted; the transparency sheet does not wait and is looked up with
// sheetOf instead. Backdrop fading is measured by drawing the picture onto a transparent image and
// reading the alpha.
class TimelineSheets : public TimelineFixture {
protected:
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        TimelineFixture::TearDown();
    }

    // Shows the sheet of class S that command opens modally; user acts on it.
    template <class S> static void whileShown(const std::function<void()> &command, const std::function<void(S &)> &user)
    {
        bool shown = false;
        Window::setModalHook([&](Window *modal) {
            auto *sheet = dynamic_cast<S *>(modal);
            // A failed ASSERT leaves only the lambda, not the test; shown then stays false and the
            // check at the end fails as well.
            ASSERT_NE(sheet, nullptr);
            shown = true;
            user(*sheet);
        });
        command();
        // The hook refers to locals of this function, so it must not outlive the call.
        Window::setModalHook(nullptr);
        EXPECT_TRUE(shown);
    }

    // The alpha the backdrop of canvas leaves at (x, y) when drawn.
    static int alphaAt(Canvas &canvas, int x, int y)
    {
        Picture &back = *canvas.Backdrop();
        // The image starts fully transparent, so the alpha read back comes from the backdrop
        // alone. Source and target rectangles are equal, so x and y are the picture's own pixels.
        QImage out(back.Width(), back.Height(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter p(&out);
        back.drawInto(p, QRectF(0, 0, back.Width(), back.Height()), QRectF(0, 0, back.Width(), back.Height()));
        // Painting has to be finished before the image is read.
        p.end();
        return qAlpha(out.pixel(x, y));
    }

    // ZORV_SHOTS=<folder> keeps a picture of the whole screen (run with
    // ZORV_TEST_VISIBLE=1 under Xvfb to see a sheet over its window).
    static void keepScreenShot(const QString &name)
    {
        const QString shots = qEnvironmentVariable("ZORV_SHOTS");
        if (shots.isEmpty())
            return;
        // Lets pending paint events run, so that the grab shows the current state.
        QCoreApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    static void saveViewNamed(const QString &name)
    {
        auto v = std::make_shared<windowViewPoint>();
        v->name = name;
        // With a count of 0 the list may still hold a placeholder, which assign replaces.
        // Otherwise the new view is appended, which puts it at index wviewpointscount only while
        // the list holds nothing beyond the count; add stale entries after calling this.
        if (wviewpointscount == 0)
            Wviewpoints.assign(1, v);
        else
            Wviewpoints.push_back(v);
        ++wviewpointscount;
    }
};

TEST_F(TimelineSheets, AngledEventRoomStartsAtTheWindowsValueAndOnlyOkStoresIt)
{
    NewTimelineW &w = main();
    w.Show();
    // Both flags are cleared here because the test expects OK to leave them false: the new room
    // neither marks the file nor asks for a rebuild.
    App::theFileIsChanged = false;
    w.z1ParametersHaveChanged = false;
    whileShown<WAngleEventPicSize>([] { MenuDispatcher::choose(OptionsAngleEventsPicSize()); },
                                   [](WAngleEventPicSize &sheet) {
                                       EXPECT_EQ(sheet.Slider1->Value(), 150);
                                       EXPECT_EQ(sheet.StaticText1->Text(), QStringLiteral("150"));
                                       EXPECT_EQ(sheet.Slider1->Minimum(), 100);
                                       EXPECT_EQ(sheet.Slider1->Maximum(), 300);
                                       // Without tracking a drag reports its value on release
                                       // only, while setValue reports at once, so the label can be
                                       // checked straight after it.
                                       EXPECT_FALSE(sheet.Slider1->hasTracking());
                                       sheet.Slider1->setValue(300);
                                       EXPECT_EQ(sheet.StaticText1->Text(), QStringLiteral("300"));
                                       sheet.PushButton1_Action();
                                   });
    EXPECT_EQ(w.AngleCircleExtraSpace, 300);
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_FALSE(w.z1ParametersHaveChanged);

    whileShown<WAngleEventPicSize>([&] { EXPECT_TRUE(w._OptionsAngleEventsPicSize_Action()); },
                                   [](WAngleEventPicSize &sheet) {
                                       EXPECT_EQ(sheet.StaticText1->Text(), QStringLiteral("300"));
                                       // 120 differs from the stored 300, so a cancel that stored
                                       // the value would show.
                                       sheet.Slider1->setValue(120);
                                       sheet.PushButton2_Action();
                                   });
    EXPECT_EQ(w.AngleCircleExtraSpace, 300) << "cancel keeps the value";
    EXPECT_EQ(Window::FindAny<WAngleEventPicSize>(), nullptr);
}

TEST_F(TimelineSheets, TransparencyFadesTheBackdropShownByAlpha)
{
    NewTimelineW &w = main();
    w.Show();
    w.Backgroundaddpic(*FolderItem::GetFolderItem(pictureFile(QStringLiteral("p.png"), 60, 40)));
    ASSERT_NE(w.CLine->Backdrop(), nullptr);
    // At level 0 the picture is opaque; this is the starting point for the fading below.
    EXPECT_EQ(alphaAt(*w.CLine, 300, 200), 255);
    EXPECT_TRUE(w._backgroundTransparency_Action());
    WbackgroundTransparency *sheet = sheetOf<WbackgroundTransparency>(&w);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Slider1->Value(), 0);
    EXPECT_TRUE(sheet->RadioButton1[0]->Value()) << "a new window fits to the window";
    EXPECT_FALSE(sheet->RadioButton1[1]->Value());
    EXPECT_FALSE(sheet->Slider1->hasTracking());
    EXPECT_EQ(sheet->StaticText2->Text(), QStringLiteral("(Ctrl+Alt drag to create rectangle)"));
    EXPECT_TRUE(w._backgroundTransparency_Action());
    EXPECT_EQ(sheetOf<WbackgroundTransparency>(&w), sheet) << "one sheet a window";

    // The alpha left is 255 minus the level: 230 gives 25 and 100 gives 155. Ending with 0 and
    // expecting 255 shows that each level is applied to the unfaded picture and not on top of the
    // previous fading.
    struct Case {
        int level, alpha;
    } cases[] = {{230, 25}, {100, 155}, {0, 255}};
    for (const Case &c : cases) {
        sheet->Slider1->setValue(c.level);
        EXPECT_EQ(w.background_transparency_value, c.level);
        EXPECT_EQ(alphaAt(*w.CLine, 300, 200), c.alpha) << c.level;
    }
    EXPECT_FALSE(App::theFileIsChanged);
    sheet->Slider1->setValue(120);
    keepScreenShot(QStringLiteral("transparency-sheet"));
}

TEST_F(TimelineSheets, TransparencyWithoutABackdropStoresTheLevelAndOkFitsTheNextPicture)
{
    NewTimelineW &w = main();
    w.Show();
    ASSERT_EQ(w.CLine->Backdrop(), nullptr);
    w._backgroundTransparency_Action();
    WbackgroundTransparency &sheet = *sheetOf<WbackgroundTransparency>(&w);
    // The slider stores its level at once, even with no picture to fade, whereas the fitting
    // chosen below waits for OK.
    sheet.Slider1->setValue(120);
    EXPECT_EQ(w.background_transparency_value, 120);
    EXPECT_EQ(w.CLine->Backdrop(), nullptr);
    sheet.RadioButton1[1]->setValue(true);
    EXPECT_FALSE(w.Background_scale_to_rectangle) << "only OK stores the fitting";
    sheet.PushButton1_Action();
    EXPECT_TRUE(sheet.isClosed());
    EXPECT_TRUE(w.Background_scale_to_rectangle);

    // The next picture: into the media rectangle (90 x 90 about 10, 10),
    // at the stored level.
    w.Backgroundaddpic(*FolderItem::GetFolderItem(pictureFile(QStringLiteral("q.png"), 30, 30)));
    const QRect box = redBox(*w.CLine->Backdrop());
    // A 90 pixel square centred on 10 runs from -35 to 55, and the canvas edge cuts off the
    // negative part, so 55 pixels stay visible each way. One pixel of tolerance allows for
    // rounding in the scaling.
    EXPECT_NEAR(box.width(), 55, 1);
    EXPECT_NEAR(box.height(), 55, 1);
    // The level of 120 stored before the picture existed applies to it now: 255 - 120 = 135. The
    // point (20, 20) lies inside the visible square.
    EXPECT_EQ(alphaAt(*w.CLine, 20, 20), 135);

    w._backgroundTransparency_Action();
    // A sheet opened anew takes its controls from the values stored in the window.
    WbackgroundTransparency &again = *sheetOf<WbackgroundTransparency>(&w);
    EXPECT_EQ(again.Slider1->Value(), 120);
    EXPECT_TRUE(again.RadioButton1[1]->Value());
}

// The sheet is shown without waiting: another timeline window may come to
// the front before the slider moves.
TEST_F(TimelineSheets, EachTransparencySheetServesOnlyItsOwnWindow)
{
    NewTimelineW &first = main();
    NewTimelineW &second = *appendSubTimeline();
    for (NewTimelineW *w : {&first, &second}) {
        w->Show();
        w->Backgroundaddpic(*FolderItem::GetFolderItem(pictureFile(QStringLiteral("p.png"), 60, 40)));
        w->_backgroundTransparency_Action();
    }
    WbackgroundTransparency &sheet = *sheetOf<WbackgroundTransparency>(&second);
    // Brings the first window to the front while the second one's sheet is in use. A sheet that
    // acted on the frontmost window would now change the wrong one.
    first.systemActivated();
    ASSERT_EQ(Window::WindowAt(0), &first);
    sheet.Slider1->setValue(200);
    sheet.RadioButton1[1]->setValue(true);
    sheet.PushButton1_Action();
    EXPECT_EQ(second.background_transparency_value, 200);
    EXPECT_TRUE(second.Background_scale_to_rectangle);
    EXPECT_EQ(first.background_transparency_value, 0);
    EXPECT_FALSE(first.Background_scale_to_rectangle);
    ASSERT_NE(first.CLine->Backdrop(), nullptr);
    EXPECT_EQ(alphaAt(*first.CLine, 300, 200), 255);
    // OK on the second window's sheet must leave the first window's sheet open.
    EXPECT_NE(sheetOf<WbackgroundTransparency>(&first), nullptr);
}

TEST_F(TimelineSheets, ViewNameProposesFromTheTitleAndRefusesSavedNames)
{
    NewTimelineW &w = main();
    w.setTitle(QStringLiteral("main: a.zorv"));
    // The name equals a saved view's, which is what makes _saveView_Action ask for another one.
    w.W_Name = QStringLiteral("View1");
    // One null entry with a count of 0 is the empty state; the first saveViewNamed replaces that
    // entry.
    Wviewpoints.assign(1, nullptr);
    wviewpointscount = 0;
    saveViewNamed(QStringLiteral("View1"));
    saveViewNamed(QStringLiteral("main:....."));
    // A view left past the count by an earlier document names nothing.
    auto stale = std::make_shared<windowViewPoint>();
    stale->name = QStringLiteral("Old");
    // The two saved views take indexes 0 and 1, so this one lies at index 2 while the count is 2.
    Wviewpoints.push_back(stale);

    QStringList shownLabels;
    whileShown<Wrename>([&] { w._saveView_Action(); }, [&](Wrename &sheet) {
        sheet.Event_Activate();
        EXPECT_EQ(sheet.st1->Text(), QStringLiteral("main: a.zorv"));
        EXPECT_EQ(sheet.EditField1->Text(), QStringLiteral("main:....."));
        // The first two match saved names, "view1" despite its lower case. The empty text is
        // ignored, and "old" is accepted because "Old" lies past the count.
        for (const char *typed : {"main:.....", "view1", "", "old"}) {
            sheet.EditField1->setText(QString::fromLatin1(typed));
            sheet.wviewname_Action();
            // Noted before the closed check, so the accepted name adds an entry too. A refused
            // name is put in the label; the empty and the accepted one leave "view1" there.
            shownLabels << sheet.st1->Text();
            if (sheet.isClosed())
                return;
        }
    });
    // The proposal and a name in other letters are refused; empty keeps the sheet.
    EXPECT_EQ(shownLabels, QStringList({"main:.....", "view1", "view1", "view1"}));
    EXPECT_TRUE(w.viewNameNew);
    EXPECT_EQ(w.Title(), QStringLiteral("old"));
    EXPECT_EQ(w.W_Name, QStringLiteral("old"));
    // The new view goes to the index given by the old count, 2, and overwrites what lay there
    // instead of being appended.
    EXPECT_EQ(Wviewpoints[2]->name, QStringLiteral("old")) << "saved in the place of the stale view's count";

    // Matches the view just saved except for its case, so the sheet comes up again and can be
    // cancelled.
    w.W_Name = QStringLiteral("OLD");
    const int saved = wviewpointscount;
    whileShown<Wrename>([&] { w._saveView_Action(); }, [](Wrename &sheet) { sheet.PushButton2_Action(); });
    EXPECT_FALSE(w.viewNameNew);
    EXPECT_EQ(wviewpointscount, saved) << "cancel saves nothing";
    EXPECT_EQ(w.W_Name, QStringLiteral("OLD"));
}

} // namespace
