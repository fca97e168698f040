// The axis-unit threshold sheet of a timeline window: the unit it marks,
// "set" for the window and for the document, "defaults", Escape, and the
// document's thresholds kept by a save without a saved view.

#include "SheetShot.h"
#include "TimelineFixture.h"

#include "app/WHelp.h"
#include "model/RecordsModule_menus.h"
#include "platform/FolderItem.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "timeline/WAxisParameters.h"

#include <QDir>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>

class ThresholdSheet : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        main().setTitle(QStringLiteral("a window"));
        main().AAAisSeeded = true;
        // The range is exactly four years, which just reaches the default years threshold of 4.
        // Raising that threshold by one is enough to change the unit.
        rangeMain(QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2004,01,01,00,00,00"));
    }
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        TimelineFixture::TearDown();
    }
    void rangeMain(const QString &start, const QString &end)
    {
        setRange(main(), start, end);
        // The unit is worked out again here, so the tests can read it straight after a change of
        // range.
        main().SetUpTimeline();
    }
    // The window's "Axis Parameters..." with act answering the sheet.
    void openAnswering(const std::function<void(WAxisParameters &)> &act, NewTimelineW *w = nullptr)
    {
        Window::setModalHook([act](Window *shown) { act(dynamic_cast<WAxisParameters &>(*shown)); });
        (w ? *w : main())._AxisParameters_Action();
        // The answering functions hold references to variables of the test, so the hook is removed
        // as soon as the sheet is done.
        Window::setModalHook(nullptr);
    }
    // The row names set bold and italic, and the five value labels.
    static QString look(WAxisParameters &s)
    {
        // The result reads like "Years: | 4,3,36,4,4": the marked rows, a bar, then the values for
        // years, months, days, hours and minutes. With no row marked it begins at the bar, and two
        // marked rows would both be listed.
        QStringList marked, values;
        for (int i = 0; i < 5; ++i) {
            const QFont f = s.StaticText2[std::size_t(i)]->font();
            if (f.bold() && f.italic())
                marked << s.StaticText2[std::size_t(i)]->Text();
            values << s.Stvalues[std::size_t(i)]->Text();
        }
        return marked.join(QLatin1Char(' ')) + QStringLiteral(" | ") + values.join(QLatin1Char(','));
    }
    static std::array<int, 5> thresholds(const NewTimelineW &w)
    {
        return {w.AxisResYear, w.AxisResMonth, w.AxisResDay, w.AxisResHour, w.AxisResMin};
    }
};

TEST_F(ThresholdSheet, TheUnitInUseIsMarkedAndSetChoosesItAgain)
{
    QString seen;
    openAnswering([&](WAxisParameters &s) {
        keepSheetShot(s, main(), QStringLiteral("WAxisParameters-over-timeline"));
        // The look is taken before the slider moves, so it shows the sheet as it opened.
        seen = look(s);
        s.Syears->setValue(5);
        // The label follows the slider at once, before any button is pressed.
        EXPECT_EQ(s.Stvalues[0]->Text(), QStringLiteral("5"));
        s.PushButton1_Action();
    });
    EXPECT_EQ(seen, QStringLiteral("Years: | 4,3,36,4,4"));
    EXPECT_EQ(main().AxisResYear, 5);
    EXPECT_EQ(main().z1lineEndPointsAtNearest, 2) << "four years under a threshold of five: months";
    EXPECT_FALSE(App::theFileIsChanged && ParametersModule::AxisResYearFile == 5);
    // A second opening shows that the mark and the values are read from the window each time and
    // not kept from the first sheet.
    openAnswering([&](WAxisParameters &s) {
        seen = look(s);
        s.PushButton2_Action();
    });
    EXPECT_EQ(seen, QStringLiteral("Months: | 5,3,36,4,4"));
}

// The sheet is a window of its own here: it names itself and its window;
// each knob stands at its value within the slider's range.
TEST_F(ThresholdSheet, TheSheetIsNamedAndItsKnobsShowTheValues)
{
    // Two thresholds are moved away from their defaults while months stays at its least value, so
    // the knobs cannot all stand at the same place.
    main().AxisResYear = 7;
    main().AxisResDay = 200;
    QString title;
    std::vector<double> knobs;
    openAnswering([&](WAxisParameters &s) {
        title = s.Title();
        for (Slider *slider : {s.Syears, s.Smonths, s.Sdays, s.Shours, s.Sminutes}) {
            // The option is filled in by hand because QSlider's own function for it is protected.
            // Range and position both have to be set, or the style would place the knob for other
            // values.
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            option.orientation = slider->orientation();
            const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
            const QRect knob = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
            // This is the knob's centre as a fraction of the groove, from 0 at the left to 1 at
            // the right. The max keeps an unlaid groove of no width from dividing by zero.
            knobs.push_back(double(knob.center().x() - groove.left()) / std::max(1, groove.width()));
        }
        keepSheetShot(s, main(), QStringLiteral("WAxisParameters-set-values"));
        s.PushButton2_Action();
    });
    EXPECT_EQ(title, QStringLiteral("Axis Parameters: a window"));
    ASSERT_EQ(knobs.size(), 5u);
    // 7 lies halfway between 4 and 10, and 200 is 164 of the 324 steps from 36 to 360, also about
    // half. The limits are loose because the knob's own width shifts its centre.
    EXPECT_GT(knobs[0], 0.3) << "7 of 4..10 stands right of the middle's left";
    EXPECT_GT(knobs[2], 0.4) << "200 of 36..360";
    EXPECT_LT(knobs[1], 0.2) << "3, the least months, stands at the left";
}

TEST_F(ThresholdSheet, DaysCountInHoursFromTheDaysThreshold)
{
    const struct {
        const char *end;
        int unit;
        const char *marked;
    } cases[] = {
        {"2000,01,02,11,00,00", 4, "Hours:"}, // 35 hours
        {"2000,01,02,12,00,00", 3, "Days:"},  // 36 hours
        {"2000,01,01,00,00,59", 6, ""},       // seconds: no row
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.end);
        rangeMain(QStringLiteral("2000,01,01,00,00,00"), QString::fromLatin1(c.end));
        EXPECT_EQ(main().z1lineEndPointsAtNearest, c.unit);
        QString seen;
        openAnswering([&](WAxisParameters &s) {
            seen = look(s);
            s.PushButton2_Action();
        });
        EXPECT_EQ(seen, QString::fromLatin1(c.marked) + QStringLiteral(" | 4,3,36,4,4"));
    }
}

TEST_F(ThresholdSheet, SetForTheFileReachesNewWindowsAndMarksTheDocumentChanged)
{
    // The mark is cleared first, so it can be set again by nothing but the sheet.
    App::theFileIsChanged = false;
    openAnswering([](WAxisParameters &s) {
        s.Syears->setValue(5);
        s.PushButton4_Action();
    });
    // This button sets both the document's threshold and the open window's, while a window opened
    // later takes its value from the document.
    EXPECT_EQ(ParametersModule::AxisResYearFile, 5);
    EXPECT_EQ(main().AxisResYear, 5);
    EXPECT_TRUE(App::theFileIsChanged);
    NewTimelineW *sub = RecordsModule::appendSubTimeline();
    EXPECT_EQ(sub->AxisResYear, 5);
    sub->Close();
}

TEST_F(ThresholdSheet, DefaultsOnlyMoveTheSlidersAndEscapeCancels)
{
    // None of the five values is a default, so a slider that was not moved back would show up in
    // the look.
    main().AxisparametersReset(6, 5, 48, 7, 8);
    QString afterDefaults;
    bool openAfterDefaults = false, closedByEscape = false;
    openAnswering([&](WAxisParameters &s) {
        EXPECT_TRUE(s.Sdays->hasTracking()) << "the value label follows a drag";
        s.PushButton3_Action();
        afterDefaults = look(s);
        openAfterDefaults = !s.isClosed();
        // The key goes to the sheet itself, so the test does not depend on which window has the
        // focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&s, &escape);
        closedByEscape = s.isClosed();
    });
    // The values are the defaults but the mark still says months: it follows the unit the window
    // uses, with its own threshold of 6, and not the sliders.
    EXPECT_EQ(afterDefaults, QStringLiteral("Months: | 4,3,36,4,4")) << "four years under six: months";
    EXPECT_TRUE(openAfterDefaults);
    EXPECT_TRUE(closedByEscape);
    // The extra parentheses are needed because the preprocessor would split the braced list at its
    // commas.
    EXPECT_EQ(thresholds(main()), (std::array<int, 5>{6, 5, 48, 7, 8}));
    EXPECT_EQ(ParametersModule::AxisResYearFile, 4);
}

TEST_F(ThresholdSheet, HelpExplainsTheSheet)
{
    openAnswering([](WAxisParameters &s) {
        EXPECT_FALSE(s.menuHandler(QStringLiteral("ZORVHelpWindow"))(0));
        // Help leaves the sheet open, so it still has to be cancelled.
        s.PushButton2_Action();
    });
    EXPECT_EQ(WHelp::Instance()->Title(), QStringLiteral("Axis Parameters Help"));
    const QString text = WHelp::Instance()->EditField1()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("ZORV decides whan units")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Feed back welcome on this 'beta feature'")));
    // The help window is a single shared instance and would otherwise stay open into the next
    // test.
    WHelp::Instance()->Close();
}

// A document without a saved view keeps its thresholds through a save.
TEST_F(ThresholdSheet, TheDocumentsThresholdsSurviveASaveWithoutViews)
{
    // The test is about a document with no saved view, so that the thresholds must travel with the
    // document itself.
    ASSERT_EQ(RecordsModule::wviewpointscount, 0);
    openAnswering([](WAxisParameters &s) {
        // The five values all differ, so two fields swapped in the file would be noticed.
        for (auto [slider, value] : {std::pair{s.Syears, 5}, {s.Smonths, 6}, {s.Sdays, 48}, {s.Shours, 7}, {s.Sminutes, 8}})
            slider->setValue(value);
        s.PushButton4_Action();
    });
    const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("thresholds.zorv"));
    ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(path)));
    using namespace ParametersModule;
    // Every threshold is overwritten with 1, so the values found after opening can come from
    // nowhere but the file.
    AxisResYearFile = AxisResMonthFile = AxisResDayFile = AxisResHourFile = AxisResMinFile = 1;
    App::theFileIsChanged = false;
    App::Event_OpenDocument(path);
    EXPECT_EQ((std::array<int, 5>{AxisResYearFile, AxisResMonthFile, AxisResDayFile, AxisResHourFile, AxisResMinFile}),
              (std::array<int, 5>{5, 6, 48, 7, 8}));
    // Opening the document hands its thresholds to the main window as well.
    EXPECT_EQ(thresholds(main()), (std::array<int, 5>{5, 6, 48, 7, 8}));
}
