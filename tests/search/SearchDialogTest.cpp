// The search dialog: the pattern made from the typed text, the controls
// filled from the search settings, storing them and handing over.

#include "SearchFixture.h"

#include "platform/CheckBox.h"
#include "platform/RegEx.h"
#include "platform/TextField.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

// The first table pins the exact pattern: in "a1" the letter stays and the digit, U+0031, becomes
// the class [\x{31}]. The é is bracketed too, so it does not count among the letters that stay.
// The second loop runs patterns through RegEx, because one of the expected shape could still fail
// to compile or match too much.
TEST(SearchPattern, LettersStayAndEveryOtherCharacterMatchesOnlyItself)
{
    struct Case {
        QString text, pattern;
    };
    const Case cases[] = {
        {"CatDog", "CatDog"},
        {" ", "[\\x{20}]"},
        {"a1", "a[\\x{31}]"},
        {"\\^]", "[\\x{5c}][\\x{5e}][\\x{5d}]"},
        {QString::fromUtf8("\xC3\xA9"), "[\\x{e9}]"},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "[\\x{1f600}]"}, // one code point, not two halves
    };
    for (const Case &c : cases)
        EXPECT_EQ(WSearch::pattern(c.text), c.pattern) << c.text.toStdString();

    // Each pattern finds its own text and nothing that differs in one character.
    for (const QString &text : {QStringLiteral("a.b 1"), QStringLiteral("\\^]"), QStringLiteral("x+y*(z)?"),
                                QString::fromUtf8("\xF0\x9F\x98\x80!")}) {
        RegEx re;
        re.SearchPattern = WSearch::pattern(text);
        EXPECT_TRUE(re.IsValid()) << text.toStdString();
        EXPECT_EQ(re.CountMatches(QStringLiteral("<") + text + QStringLiteral(">")), 1) << text.toStdString();
        QString other = text;
        // Index 0 is a UTF-16 unit, not a character. In the emoji text this overwrites the first
        // half of a surrogate pair and leaves a lone second half, which the code point in the
        // pattern must not match.
        other[0] = QLatin1Char('#');
        EXPECT_EQ(re.CountMatches(other), 0) << text.toStdString();
    }
}

class SearchDialog : public SearchFixture {
protected:
    // Opens the dialog from opener and lets act work in it while it shows.
    static void openFrom(Window *opener, const std::function<void(WSearch *)> &act)
    {
        // The hook gets whatever window is shown modally, so the cast lets act run on the search
        // dialog alone. The activation is sent by hand before act reads or changes the controls.
        Window::setModalHook([act](Window *w) {
            if (auto *s = dynamic_cast<WSearch *>(w)) {
                s->systemActivated();
                // A freed dialog counts as closed here, so Close is reached just for one that is
                // still alive and open, and s is not touched after a search has deleted it.
                if (!closesAfter(s, [&] { act(s); }))
                    s->Close();
            }
        });
        Window::Make<WSearch>()->ShowModalWithin(opener);
        // The hook holds a copy of act, whose captures may refer to locals of the calling test, so
        // it must not stay installed once the dialog is done.
        Window::setModalHook(nullptr);
    }

    // Whether the dialog is closed after action, which may search and so
    // free the dialog (a freed dialog counts as closed).
    static bool closesAfter(WSearch *s, const std::function<void()> &action)
    {
        // The QPointer has to exist before the action runs: it turns null when the dialog is
        // deleted, while the raw s would dangle.
        const QPointer<WSearch> open(s);
        action();
        return !open || open->isClosed();
    }
};

TEST_F(SearchDialog, TheFirstOpeningShowsTheStartSettings)
{
    // The expectations sit in a callback. Without this flag the test would pass if the dialog
    // never opened.
    bool checked = false;
    openFrom(RecordsModule::w_timeline[0], [&](WSearch *s) {
        checked = true;
        EXPECT_EQ(s->windowtype, 0);
        EXPECT_EQ(s->EditField1()->Text(), "");
        EXPECT_TRUE(s->CheckBox1(0)->Value());
        EXPECT_FALSE(s->CheckBox1(1)->Value());
        EXPECT_FALSE(s->CheckBox1(1)->isEnabled()) << "no recent files";
        EXPECT_TRUE(s->CheckBox1(2)->isHidden()) << "no database connected";
        EXPECT_TRUE(s->CheckBox2(0)->Value());
        EXPECT_TRUE(s->CheckBox2(1)->Value());
        EXPECT_TRUE(s->CheckBox2(2)->isHidden());
        EXPECT_FALSE(s->CheckBox3(0)->Value());
        EXPECT_FALSE(s->CheckBox3(1)->Value());
    });
    EXPECT_TRUE(checked);
}

TEST_F(SearchDialog, SearchStoresTheSettingsAndTheNextOpeningShowsThem)
{
    addEvent(QStringLiteral("a cat"));
    // The entry gives the recent-files box something to offer; with an empty list it is disabled.
    // The file does not exist, so the one row expected below comes from the event in the open
    // timeline.
    setRecentFiles({QStringLiteral("/nowhere/x.zorv")});
    openFrom(RecordsModule::w_timeline[0], [](WSearch *s) {
        s->EditField1()->setText(QStringLiteral("a cat"));
        s->CheckBox1(1)->setValue(true);
        s->CheckBox3(0)->setValue(true);
        s->PushButton1_Action();
    });
    EXPECT_EQ(RecordsModule::searchstringtext, "a cat");
    // The typed text and the pattern are stored apart: the space, U+0020, is bracketed in
    // searchString, while the next opening and the Found title use the plain text.
    EXPECT_EQ(RecordsModule::searchString, "a[\\x{20}]cat");
    EXPECT_TRUE(RecordsModule::searchRecent);
    EXPECT_TRUE(RecordsModule::searchWholeword);
    EXPECT_FALSE(RecordsModule::searchDataBase);
    ASSERT_NE(Wfind::Find(), nullptr);
    EXPECT_EQ(Wfind::Find()->Title(), "Search = a cat");
    EXPECT_EQ(Wfind::Find()->ListBox1()->ListCount(), 1);
    EXPECT_EQ(Window::FindAny<WSearch>(), nullptr);

    // From the Found window: its own opener type, the last text selected whole.
    openFrom(Wfind::Find(), [](WSearch *s) {
        EXPECT_EQ(s->windowtype, -1);
        // "a cat" has five characters, so a selection of 5 covers the whole text and typing would
        // replace it.
        EXPECT_EQ(s->EditField1()->SelLength(), 5);
        EXPECT_TRUE(s->CheckBox1(1)->Value());
        EXPECT_TRUE(s->CheckBox3(0)->Value());
        s->EditField1()->setText(QStringLiteral("dog"));
        s->PushButton1_Action();
    });
    EXPECT_EQ(Wfind::Find()->Title(), "Search = dog");
    EXPECT_EQ(Window::FindAny<WSearch>(), nullptr);
}

TEST_F(SearchDialog, NoSourceOrNoFieldClosesWithoutStoringAndCancelChangesNothing)
{
    RecordsModule::searchstringtext = QStringLiteral("before");
    // The first change leaves no source, since the recent-files box is off and the database box
    // hidden at the start. The second clears both visible field boxes.
    const std::function<void(WSearch *)> changes[] = {
        [](WSearch *s) { s->CheckBox1(0)->setValue(false); },
        [](WSearch *s) {
            s->CheckBox2(0)->setValue(false);
            s->CheckBox2(1)->setValue(false);
        },
    };
    for (const auto &change : changes) {
        bool closed = false;
        openFrom(RecordsModule::w_timeline[0], [&](WSearch *s) {
            s->EditField1()->setText(QStringLiteral("after"));
            change(s);
            // The result is taken inside the callback, because openFrom closes a dialog left open
            // and afterwards both outcomes would look alike.
            closed = closesAfter(s, [s] { s->PushButton1_Action(); });
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(RecordsModule::searchstringtext, "before");
        EXPECT_EQ(Wfind::Find(), nullptr);
    }
    openFrom(RecordsModule::w_timeline[0], [](WSearch *s) {
        s->EditField1()->setText(QStringLiteral("after"));
        s->CheckBox3(1)->setValue(true);
        s->PushButton2_Action();
    });
    EXPECT_FALSE(RecordsModule::searchCaseSensitive);
    EXPECT_EQ(RecordsModule::searchstringtext, "before");
}

TEST_F(SearchDialog, AnEmptyTextDoesNothing)
{
    // An empty text keeps the dialog open, unlike a missing source or field, which closes it.
    // openFrom then does the closing.
    openFrom(RecordsModule::w_timeline[0], [](WSearch *s) {
        s->PushButton1_Action();
        EXPECT_FALSE(s->isClosed());
    });
    EXPECT_EQ(Wfind::Find(), nullptr);
}

TEST_F(SearchDialog, TheTimelineWindowsFindOpensTheDialogOnItself)
{
    int opened = 0;
    // The hook is set directly because the window's own command must create the dialog here. The
    // counter catches both no dialog and a second one.
    Window::setModalHook([&](Window *w) {
        if (auto *s = dynamic_cast<WSearch *>(w)) {
            ++opened;
            EXPECT_EQ(s->owner(), RecordsModule::w_timeline[0]);
            s->Close();
        }
    });
    EXPECT_FALSE(RecordsModule::w_timeline[0]->_EditFind_Action());
    Window::setModalHook(nullptr);
    EXPECT_EQ(opened, 1);
}

// Return in the text field presses "Search", Escape presses "cancel": keys
// reach the sheet's default and cancel buttons as in any dialog.
TEST_F(SearchDialog, ReturnSearchesAndEscapeCancelsFromTheTextField)
{
    addEvent(QStringLiteral("a cat"));
    // Types text into the field and presses key there: whether the dialog closed.
    const auto typeAndPress = [](const QString &text, Qt::Key key) {
        bool closed = false;
        openFrom(RecordsModule::w_timeline[0], [&](WSearch *s) {
            s->EditField1()->setText(text);
            closed = closesAfter(s, [s, key] {
                // sendEvent delivers at once and does not take ownership, so the event can live on
                // the stack. The dialog may already be gone when the call returns, which is why it
                // runs within closesAfter.
                QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(s->EditField1(), &down);
            });
        });
        return closed;
    };
    // Escape goes first: the search by Return stores its text and leaves a Found window, and the
    // two checks after this line would then fail.
    EXPECT_TRUE(typeAndPress(QStringLiteral("dog"), Qt::Key_Escape));
    EXPECT_EQ(RecordsModule::searchstringtext, "") << "cancel stores nothing";
    EXPECT_EQ(Wfind::Find(), nullptr);

    EXPECT_TRUE(typeAndPress(QStringLiteral("cat"), Qt::Key_Return));
    ASSERT_NE(Wfind::Find(), nullptr);
    EXPECT_EQ(Wfind::Find()->Title(), "Search = cat");
    EXPECT_EQ(Wfind::Find()->ListBox1()->ListCount(), 1);
}
