// The duplicate-dates window: its answers, the notice mode the iCalendar
// import uses, and the close box.

#include "EditorTestSupport.h"
#include "app/App.h"
#include "editors/Wmergedup.h"
#include "platform/Label.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Answers the duplicate-dates window without a user: a function given to Window::setModalHook acts
// while ShowModal runs, clicking a button or closing the window, so the show ends. The hook must
// therefore be set before ShowModal. The answer is read from the global App::Mergedupevents, which
// TearDown resets along with the hook.
class WmergedupTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The hooks capture a loop variable or a window pointer of the test, neither of which may
        // be used after it.
        Window::setModalHook(nullptr);
        App::Mergedupevents = 0;
        EditorTest::closeAllWindows();
    }
};

} // namespace

TEST_F(WmergedupTest, TheAnswersAreStoredAndEndTheModalShow)
{
    Wmergedup *w = Wmergedup::Instance();
    EXPECT_EQ(w->Title(), "duplicate event dates in merge");
    // The window is not shown yet, so isVisible would be false for every button; isVisibleTo tells
    // whether this one is hidden itself.
    EXPECT_FALSE(w->PushButton3()->isVisibleTo(w));
    const struct {
        QPushButton *button;
        int answer;
    } cases[] = {{w->PushButton1(), 1}, {w->PushButton2(), 0}};
    for (const auto &c : cases) {
        // 7 is neither answer, so a click that stores nothing is noticed.
        App::Mergedupevents = 7;
        Window::setModalHook([&c](Window *) { c.button->click(); });
        w->StaticText1()->setText("There are 3 date duplicates.");
        w->ShowModal();
        EXPECT_EQ(App::Mergedupevents, c.answer) << c.button->text().toStdString();
        EXPECT_FALSE(w->Visible());
    }
}

TEST_F(WmergedupTest, NoticeModeShowsOkAloneAndTheCallerRestoresTheQuestion)
{
    App::Mergedupevents = 1;
    Wmergedup *w = Wmergedup::Instance();
    // The import's notice: "ok" alone.
    for (QPushButton *b : {w->PushButton1(), w->PushButton2()}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    w->PushButton3()->setEnabled(true);
    w->PushButton3()->setVisible(true);
    Window::setModalHook([w](Window *) { w->PushButton3()->click(); });
    w->ShowModal();
    // "ok" ends the show but leaves the earlier answer 1 alone.
    EXPECT_EQ(App::Mergedupevents, 1);
    EXPECT_FALSE(w->Visible());
    w->PushButton3()->setEnabled(false);
    w->PushButton3()->setVisible(false);
    for (QPushButton *b : {w->PushButton1(), w->PushButton2()}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    // The same instance asks the question again.
    Window::setModalHook([w](Window *) { w->PushButton2()->click(); });
    w->ShowModal();
    EXPECT_EQ(App::Mergedupevents, 0);
}

TEST_F(WmergedupTest, TheCloseBoxStoresNothingAndTheNextShowIsFresh)
{
    App::Mergedupevents = 0;
    Wmergedup *w = Wmergedup::Instance();
    w->StaticText1()->setText("changed");
    Window::setModalHook([w](Window *) { w->Close(); });
    w->ShowModal();
    EXPECT_EQ(App::Mergedupevents, 0);
    // Answering only hides the window, but closing discards it, so Instance returns one with its
    // initial text.
    EXPECT_EQ(Wmergedup::Instance()->StaticText1()->Text(), "Label:");
}
