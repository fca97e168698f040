// The window settings sheet: which ranges it takes, and the range opened in
// a new sub-timeline window instead of the window that asked.

#include "TimelineFixture.h"

#include "app/Menu.h"
#include "platform/CheckBox.h"
#include "timeline/WSetEndPointsNew.h"

#include <QLineEdit>

class WindowSettings : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        buildMain();
    }
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        TimelineFixture::TearDown();
    }
    // Wakes the main window and lets act answer its sheet.
    void wakeAnswering(std::function<void(WSetEndPointsNew &)> act, bool allowNewWindow = true)
    {
        Window::setModalHook([act](Window *win) { act(*dynamic_cast<WSetEndPointsNew *>(win)); });
        main().Wakemeup(main().W_tlstart, main().W_tlend, allowNewWindow, QStringLiteral("a window"));
        Window::setModalHook(nullptr);
    }
};

TEST_F(WindowSettings, TheRangeMustShareMoreThanAnInstantWithTheDocument)
{
    // The extent runs from 2001-01-01 to 2001-03-31.
    struct Case {
        const char *start, *end, *message;
    } cases[] = {
        {"", "2001,02,01,00,00,00", "No data in field."},
        {"2001,02,01,00,00,00", "2001,02,01,00,00,00", "High <= Low"},
        {"2000,06,01,00,00,00", "2001,01,01,00,00,00", "out of range"},
        {"2001,03,31,00,00,00", "2002,01,01,00,00,00", "out of range"},
        {"2001,02,01,00,00,00", "2001,02,01,00,00,01", nullptr},
        {"2000,01,01,00,00,00", "2002,01,01,00,00,00", nullptr},
    };
    for (const Case &c : cases) {
        ScriptedDialogs::clear();
        bool taken = true;
        wakeAnswering([&](WSetEndPointsNew &s) {
            taken = s.set(QString::fromLatin1(c.start), QString::fromLatin1(c.end), true);
            if (!taken)
                s.cancel();
        });
        SCOPED_TRACE(c.start);
        EXPECT_EQ(taken, c.message == nullptr);
        EXPECT_EQ(ScriptedDialogs::messages(),
                  c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        if (taken) {
            EXPECT_EQ(main().W_tlend, QString::fromLatin1(c.end));
        }
    }
}

TEST_F(WindowSettings, NewWindowIsOfferedOnlyWhenAllowedAndRoomIsLeft)
{
    bool offered = true;
    wakeAnswering([&](WSetEndPointsNew &s) { offered = s.Cbnewwindow->isEnabled(); s.cancel(); }, false);
    EXPECT_FALSE(offered);
    wakeAnswering([&](WSetEndPointsNew &s) { offered = s.Cbnewwindow->isEnabled() && !s.Cbnewwindow->Value(); s.cancel(); });
    EXPECT_TRUE(offered);
    RecordsModule::w_timeline.resize(10); // nine sub-timelines open
    wakeAnswering([&](WSetEndPointsNew &s) { offered = s.Cbnewwindow->isEnabled(); s.cancel(); });
    RecordsModule::w_timeline.resize(1);
    EXPECT_FALSE(offered);
}

TEST_F(WindowSettings, NewWindowTakesTheRangeAndLeavesTheAskingWindowAsItWas)
{
    NewTimelineW &w = main();
    w.Show(); // its first showing lays it out and builds it
    const QString start = w.W_tlstart, title = w.Title();
    const Picture *built = w.PictureToGo.get();
    wakeAnswering([](WSetEndPointsNew &s) {
        s.Cbnewwindow->setValue(true);
        s.editfieldname->setText(QStringLiteral("winter"));
        s.set(QStringLiteral("2001,01,10,00,00,00"), QStringLiteral("2001,02,10,00,00,00"), false);
    });
    EXPECT_EQ(w.W_tlstart, start);
    EXPECT_EQ(w.Title(), title);
    EXPECT_EQ(w.PictureToGo.get(), built);
    EXPECT_FALSE(w.iscanceled);
    ASSERT_EQ(RecordsModule::w_timeline.size(), 2u);
    NewTimelineW &sub = *RecordsModule::w_timeline[1];
    EXPECT_EQ(sub.index, 1);
    EXPECT_EQ(sub.Title(), QStringLiteral("sub: winter"));
    EXPECT_EQ(sub.W_tlstart, QStringLiteral("2001,01,10,00,00,00"));
    EXPECT_EQ(sub.W_tlend, QStringLiteral("2001,02,10,00,00,00"));
    EXPECT_TRUE(sub.overlapTrue) << "the span option stays with the sheet's own window";
    EXPECT_EQ(sub.Width(), w.Width());
    EXPECT_EQ(sub.Height(), w.Height());
    EXPECT_FALSE(sub.DoNotDoDialog);
    MenuItem *item = ZORVwShow(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Text(), QStringLiteral("sub 1"));
    sub.Close();
}
