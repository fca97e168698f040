// The window base: implicit instances, the front-to-back list and
// activation, closing with refusal, modal showing, drawers, anchoring, and
// the keyboard state windows read.

#include "platform/Application.h"
#include "platform/ApplicationWindow.h"
#include "platform/Keyboard.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window that writes down the events it hears.
class RecordingWindow : public Window {
public:
    QStringList heard;
    // Event_Close returns this flag unchanged, so true means the window refuses to close and stays
    // in the window list. TearDown has to set it back to false, or a stubborn window could not be
    // closed there.
    bool refuseClose = false;
    // Opens are counted apart from heard, so the lists of activations and closes can be compared
    // whole without an "open" entry in front of them.
    int opens = 0;

protected:
    void Event_Open() override { ++opens; }
    void Event_Activate() override { heard << QStringLiteral("activate"); }
    void Event_Deactivate() override { heard << QStringLiteral("deactivate"); }
    // The event is noted before the answer is given, so a refused close leaves an entry too. A
    // refused close followed by an accepted one gives two "close" entries.
    bool Event_Close() override
    {
        heard << QStringLiteral("close");
        return refuseClose;
    }
};

// Two empty subclasses are enough, because InstanceOf and FindOf look windows up by class: an
// Editor instance must not be found when a Palette is asked for.
class Editor : public RecordingWindow {};
class Palette : public RecordingWindow {};

class FailingOpenWindow : public Window {
protected:
    void Event_Open() override { throw OutOfBoundsException(QStringLiteral("row 7")); }
};

// Closed windows are deleted by a deferred delete, which waits in the event queue. These tests
// mostly run without an event loop, so the queue is emptied of those deletions by hand. Until this
// is called, a closed window can still be read, for instance with isClosed(); afterwards its
// pointer must not be used.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowTest : public ::testing::Test {
protected:
    // The modal hook goes first, since a test's hook may refer to locals that ended with the test
    // body. Then the window at index 0 is closed over and over until the list is empty. The cast
    // is needed because not every window here records events, as FailingOpenWindow shows. The
    // guard stops after 50 rounds, so a window that will not close cannot hang the whole run.
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        for (int guard = 0; Window::WindowCount() > 0 && guard < 50; ++guard) {
            if (auto *w = dynamic_cast<RecordingWindow *>(Window::WindowAt(0)))
                w->refuseClose = false;
            Window::WindowAt(0)->Close();
        }
        flushDeletes();
        Application::setUnhandledExceptionHandler(nullptr);
    }

    // Makes a separate window on each call, unlike InstanceOf, and brings it to the front by
    // showing it. The caller need not close it: TearDown closes whatever the test leaves open.
    template <class W = RecordingWindow> W *shown()
    {
        W *w = Window::Make<W>();
        w->Show();
        return w;
    }

    // Takes a snapshot of the front-to-back list, index 0 being the front, so a test can compare
    // the whole order in one expectation. The pointers serve for comparison and keep no window
    // alive.
    static std::vector<Window *> order()
    {
        std::vector<Window *> list;
        for (int i = 0; i < Window::WindowCount(); ++i)
            list.push_back(Window::WindowAt(i));
        return list;
    }
};

TEST_F(WindowTest, ImplicitInstanceIsMadeOnceHiddenAndForgottenAfterClose)
{
    EXPECT_EQ(Window::FindOf<Editor>(), nullptr);
    EXPECT_EQ(Window::WindowCount(), 0) << "a find never makes a window";

    Editor *first = Window::InstanceOf<Editor>();
    EXPECT_EQ(Window::InstanceOf<Editor>(), first);
    EXPECT_EQ(Window::FindOf<Editor>(), first);
    // One open after two InstanceOf calls shows that the second call handed back the same window
    // without running its open event again.
    EXPECT_EQ(first->opens, 1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(Window::WindowCount(), 1);
    EXPECT_EQ(Window::FindOf<Palette>(), nullptr) << "each class has its own instance";

    EXPECT_TRUE(first->Close());
    // Find and count forget the window as soon as Close succeeds, before the deferred delete has
    // run. Were the list cleaned up only by the deletion, a closed window would still be found
    // here.
    EXPECT_EQ(Window::FindOf<Editor>(), nullptr);
    EXPECT_EQ(Window::WindowCount(), 0);
    flushDeletes();

    Editor *second = Window::InstanceOf<Editor>();
    // The open count is checked and not the address, because the memory of the deleted first
    // window may be used again, so that both pointers could be equal.
    EXPECT_EQ(second->opens, 1);
    EXPECT_EQ(Window::FindOf<Editor>(), second);
}

TEST_F(WindowTest, HidingKeepsTheInstance)
{
    Editor *editor = Window::InstanceOf<Editor>();
    editor->Show();
    editor->Hide();
    EXPECT_EQ(Window::FindOf<Editor>(), editor);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Window::WindowCount(), 1);
}

TEST_F(WindowTest, FrontToBackListFollowsActivation)
{
    RecordingWindow *a = shown();
    RecordingWindow *b = shown();
    RecordingWindow *c = shown();
    EXPECT_EQ(order(), (std::vector<Window *>{c, b, a}));
    // Showing the three windows has already made them record activations, so the lists are emptied
    // to leave just what the next step causes.
    a->heard.clear();
    c->heard.clear();

    a->systemActivated();
    // Activation moves one window to the front and keeps the others in their order: from c, b, a
    // the list becomes a, c, b.
    EXPECT_EQ(order(), (std::vector<Window *>{a, c, b}));
    EXPECT_EQ(a->heard, QStringList{QStringLiteral("activate")});
    EXPECT_EQ(c->heard, QStringList{QStringLiteral("deactivate")});

    // A hidden window goes behind every visible one; the front is visible.
    a->Hide();
    EXPECT_EQ(order(), (std::vector<Window *>{c, b, a}));
    EXPECT_EQ(Window::FrontVisibleWindow(), c);
    // Three windows have the indexes 0 to 2. An index past either end gives null, so a caller may
    // walk the list until it gets null.
    EXPECT_EQ(Window::WindowAt(3), nullptr);
    EXPECT_EQ(Window::WindowAt(-1), nullptr);
}

// Focus coming back from a window's own sheet, modal window or drawer does not
// activate it again; another window taking the front does.
TEST_F(WindowTest, FocusBackFromOwnWindowsIsNoActivation)
{
    RecordingWindow *editor = shown();

    // Each case starts with the editor active, takes the front or the keys away in some way and
    // gives them back. The expected list is what the editor itself hears during that trip; an
    // empty list means that it did not notice the trip at all.
    struct Case {
        const char *what;
        std::function<void(RecordingWindow *)> leaveAndComeBack;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"the system reports the active window again", [](RecordingWindow *e) { e->systemActivated(); }, {}},
        {"a sheet closes",
         [](RecordingWindow *e) {
             auto *sheet = Window::Make<RecordingWindow>();
             sheet->setFrame(Window::FrameSheet);
             sheet->ShowWithin(e);
             // Makes sure that the sheet really took index 0. Without that, the silence of the
             // editor afterwards would prove nothing.
             EXPECT_EQ(Window::WindowAt(0), sheet);
             sheet->Close();
             e->systemActivated();
         },
         {}},
        {"a modal window hides",
         [](RecordingWindow *e) {
             // The hook hides the dialog at once, so ShowModal returns without running a loop. It
             // is removed again right after, so that the later cases do not meet it.
             Window::setModalHook([](Window *w) { w->Hide(); });
             auto *dialog = Window::Make<RecordingWindow>();
             dialog->ShowModal();
             Window::setModalHook(nullptr);
             e->systemActivated();
             dialog->Close();
         },
         {}},
        {"the user works in its drawer",
         [](RecordingWindow *e) {
             auto *drawer = Window::Make<RecordingWindow>();
             drawer->ShowWithin(e, Window::EdgeRight);
             drawer->systemActivated();
             e->systemActivated();
             drawer->Close();
         },
         {}},
        {"another window comes to the front",
         [](RecordingWindow *e) {
             auto *other = Window::Make<RecordingWindow>();
             other->Show();
             e->systemActivated();
             // By now the other window is behind the editor, so closing it must add no further
             // event to the expected pair of deactivate and activate.
             other->Close();
         },
         {QStringLiteral("deactivate"), QStringLiteral("activate")}},
    };
    for (const Case &c : cases) {
        editor->heard.clear();
        c.leaveAndComeBack(editor);
        EXPECT_EQ(editor->heard, c.expected) << c.what;
        EXPECT_EQ(Window::ActiveWindow(), editor) << c.what;
        // Deletes the windows closed by this case before the next one starts, so the cases do not
        // pile up dead windows.
        flushDeletes();
    }
}

TEST_F(WindowTest, RefusedCloseKeepsTheWindow)
{
    Editor *editor = Window::InstanceOf<Editor>();
    editor->Show();
    editor->refuseClose = true;
    EXPECT_FALSE(editor->Close());
    // Runs any pending deletion before the checks. If the refused close had scheduled one all the
    // same, the window would be gone here and the lines below would show it.
    flushDeletes();
    EXPECT_EQ(Window::FindOf<Editor>(), editor);
    EXPECT_EQ(Window::WindowCount(), 1);
    EXPECT_TRUE(editor->isVisible());

    editor->refuseClose = false;
    EXPECT_TRUE(editor->Close());
    // The refused and the accepted close make two entries. The window can still be read here
    // because its deletion is pending until flushDeletes runs.
    EXPECT_EQ(editor->heard.count(QStringLiteral("close")), 2);
    EXPECT_EQ(Window::WindowCount(), 0);
}

TEST_F(WindowTest, ShowModalReturnsWhenTheHookHidesTheWindow)
{
    std::vector<Window *> shownModally;
    // The hook is called in place of the modal loop, with the window already visible, and
    // ShowModal returns after it. Comparing shownModally with a list of one window proves that the
    // hook ran exactly once.
    Window::setModalHook([&](Window *w) {
        shownModally.push_back(w);
        EXPECT_TRUE(w->isVisible());
        w->Hide();
    });
    auto *dialog = Window::Make<RecordingWindow>();
    dialog->ShowModal();
    EXPECT_EQ(shownModally, std::vector<Window *>{dialog});
    EXPECT_FALSE(dialog->isVisible());
    // The modality holds just while the window waits. If it stayed set after the return, a later
    // plain Show of the same window would block the others.
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(Window::WindowCount(), 1) << "hidden, not closed";
}

TEST_F(WindowTest, ShowModalRunsItsOwnLoopUntilTheWindowCloses)
{
    auto *dialog = Window::Make<RecordingWindow>();
    QPointer<Window> guard(dialog);
    bool closedFromLoop = false;
    // No hook is set, so ShowModal has to run a real loop. The timer is started before the
    // blocking call and can fire only once that loop is turning; closing the dialog from there
    // must end the loop, or the test would hang.
    QTimer::singleShot(0, dialog, [&] {
        closedFromLoop = dialog->Close();
    });
    dialog->ShowModal();
    EXPECT_TRUE(closedFromLoop);
    EXPECT_EQ(Window::WindowCount(), 0);
    flushDeletes();
    // The guarded pointer turns null by itself when the object is destroyed, so the deletion can
    // be checked without touching the dead window through the raw pointer.
    EXPECT_TRUE(guard.isNull());
}

TEST_F(WindowTest, SheetWaitsWithinItsParentAndLeavesTheFocusThere)
{
    RecordingWindow *parent = shown();
    auto *sheet = Window::Make<RecordingWindow>();
    sheet->setFrame(Window::FrameSheet);
    // These checks run while the sheet is waiting, the one moment when its window modality and its
    // place at the front can be seen. Closing the sheet then lets ShowModalWithin return.
    Window::setModalHook([&](Window *w) {
        EXPECT_EQ(w, sheet);
        EXPECT_EQ(w->windowModality(), Qt::WindowModal);
        EXPECT_EQ(Window::WindowAt(0), sheet);
        w->Close();
    });
    parent->heard.clear();
    sheet->ShowModalWithin(parent);
    EXPECT_EQ(Window::WindowAt(0), parent);
    EXPECT_EQ(Window::ActiveWindow(), parent);
    EXPECT_TRUE(parent->heard.isEmpty());
}

// A window hidden while its sheet asks (its own command, a reset) takes the
// sheet out of sight with it: the sheet's question ends unanswered rather
// than wait on screen over a window the user no longer sees.
TEST_F(WindowTest, AWindowHiddenWhileItsSheetAsksTakesTheSheetWithIt)
{
    RecordingWindow *parent = shown();
    // A guarded pointer is used because the sheet might be deleted along with its parent's
    // disappearance; the timer and the last checks can then test for null first.
    QPointer<RecordingWindow> sheet = Window::Make<RecordingWindow>();
    sheet->setFrame(Window::FrameSheet);
    bool leftOnScreen = false;
    // Both timers work inside the sheet's own loop. The first hides the parent, the second looks
    // 20 ms later whether the sheet is still there. If hiding the parent ends the loop at once,
    // the second may not fire at all; leftOnScreen then keeps its false, which is the wanted
    // result. The timers are declared after the variables their lambdas use, so they are destroyed
    // first.
    QTimer hideParent, lookAtSheet;
    hideParent.setSingleShot(true);
    lookAtSheet.setSingleShot(true);
    QObject::connect(&hideParent, &QTimer::timeout, [&] {
        parent->Hide();
        lookAtSheet.start(20);
    });
    QObject::connect(&lookAtSheet, &QTimer::timeout, [&] {
        leftOnScreen = sheet && sheet->isVisible();
        if (leftOnScreen)
            sheet->Hide(); // ends the loop the fault left waiting
    });
    hideParent.start(0);
    sheet->ShowModalWithin(parent);
    EXPECT_FALSE(leftOnScreen) << "the sheet stayed on screen over its hidden window";
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(WindowTest, DrawerStandsRightBehindItsParentAndFollowsIt)
{
    RecordingWindow *host = shown();
    RecordingWindow *other = shown();
    host->setSize(200, 100);
    host->move(300, 100); // room on either side
    auto *drawer = Window::Make<RecordingWindow>();
    drawer->setSize(100, 100);
    drawer->ShowWithin(host, Window::EdgeRight);
    // The other window was shown last and is in front. Showing a drawer must not pull its host
    // forward: it slots in directly behind the host, even when the host is at the back.
    EXPECT_EQ(order(), (std::vector<Window *>{other, host, drawer}));

    EXPECT_TRUE(drawer->heard.isEmpty()) << "a drawer shown for a window behind takes no keys";
    host->systemActivated();
    EXPECT_EQ(order(), (std::vector<Window *>{host, drawer, other}));
    // Working in the drawer keeps its host in front and active, with no
    // deactivation; the drawer hears that it took the keys, and that it
    // gave them back when the user clicks into the host, which is no new
    // activation of the host. The host's own activation (the window system
    // handing it the focus as a box closes) leaves the keys in the drawer.
    host->heard.clear();
    drawer->systemActivated();
    EXPECT_EQ(order(), (std::vector<Window *>{host, drawer, other}));
    EXPECT_EQ(Window::ActiveWindow(), host);
    EXPECT_EQ(drawer->heard, QStringList{"activate"});
    host->systemActivated();
    EXPECT_TRUE(drawer->holdsKeys()) << "the host's activation took the keys from its drawer";
    // A real click on the host's surface is what gives the keys back, whereas systemActivated
    // alone, just above, left them with the drawer.
    QTest::mouseClick(host->surface(), Qt::LeftButton);
    EXPECT_EQ(drawer->heard, (QStringList{"activate", "deactivate"}));
    EXPECT_TRUE(host->heard.isEmpty()) << host->heard.join(u',').toStdString();
    drawer->heard.clear();

    // QRect::right() is the last column inside the rectangle, so the first one outside is right()
    // + 1. With a host at x 300, a frame 200 wide and no border, right() is 499 and the drawer
    // starts at 500; after the move by 40 it starts at 540.
    EXPECT_EQ(drawer->geometry().left(), host->frameGeometry().right() + 1);
    host->move(host->pos() + QPoint(40, 30));
    EXPECT_EQ(drawer->geometry().left(), host->frameGeometry().right() + 1);
    // Showing a drawer that is already out, with another edge, moves it over to that edge. No Hide
    // is needed in between.
    drawer->ShowWithin(host, Window::EdgeLeft);
    EXPECT_EQ(drawer->geometry().right(), host->frameGeometry().left() - 1);

    host->Close();
    EXPECT_TRUE(drawer->isClosed()) << "a drawer goes with its window";
    EXPECT_EQ(order(), std::vector<Window *>{other});
}

// A drawer of the window the user works in takes the keys when asked to
// (not when merely shown); when the user goes from it to another window, the
// drawer gives them up before its host is deactivated, and one that hides
// gives them up too.
TEST_F(WindowTest, ADrawerOfTheActiveWindowTakesTheKeysWhenAsked)
{
    RecordingWindow *other = shown();
    RecordingWindow *host = shown();
    ASSERT_EQ(Window::ActiveWindow(), host);
    // The window system grants the focus some time after the window is shown, so the test waits up
    // to two seconds for it instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == host; }, 2000));
    auto *drawer = Window::Make<RecordingWindow>();
    auto *field = new QLineEdit;
    drawer->placeControl(field, 5, 5, 80, 22);
    // The drawer is not on screen yet. Qt remembers the focus widget of such a window and gives it
    // the focus when the window becomes active, so the typed letters later land in this field.
    field->setFocus();
    for (RecordingWindow *w : {other, host, drawer})
        w->heard.clear();
    drawer->ShowWithin(host, Window::EdgeRight);
    EXPECT_TRUE(drawer->heard.isEmpty()) << "shown, a drawer leaves the keys where they are";
    drawer->takeKeys();
    EXPECT_EQ(drawer->heard, QStringList{"activate"});
    EXPECT_TRUE(drawer->holdsKeys());
    EXPECT_TRUE(host->heard.isEmpty()) << "the host stays active while its drawer has the keys";
    EXPECT_EQ(Window::ActiveWindow(), host);
    EXPECT_EQ(Window::FrontVisibleWindow(), host) << "the host's menus still serve";
    // The drawer has already heard "activate", but the window system's focus follows later. The
    // letters are sent to the native window, so the test waits until that one is active.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == drawer; }, 2000));
    for (char c : std::string("typed"))
        QTest::keyClick(drawer->windowHandle(), c);
    EXPECT_EQ(field->text(), QStringLiteral("typed"));

    other->systemActivated();
    EXPECT_EQ(drawer->heard, (QStringList{"activate", "deactivate"}));
    EXPECT_EQ(host->heard, QStringList{"deactivate"});
    drawer->heard.clear();
    drawer->takeKeys();
    EXPECT_TRUE(drawer->heard.isEmpty()) << "a drawer of a window behind takes no keys";

    // Unlike takeKeys, an activation from the window system does bring the drawer's host back to
    // the front from behind another window. It sets the stage for Hide, so the events it causes
    // are cleared away.
    drawer->systemActivated();
    host->heard.clear();
    drawer->heard.clear();
    drawer->Hide();
    EXPECT_EQ(drawer->heard, QStringList{"deactivate"});
    EXPECT_TRUE(host->heard.isEmpty());
    EXPECT_EQ(Window::ActiveWindow(), host);
}

// Keys the window system still sends to the host while its drawer holds
// them (its focus is granted a moment later, or handed to the host as a box
// closes) reach the drawer's field; once the user clicks into the host, its
// keys are its own again.
TEST_F(WindowTest, KeysSentToTheHostWhileItsDrawerHoldsThemReachTheDrawer)
{
    RecordingWindow *host = shown();
    auto *hostField = new QLineEdit;
    host->placeControl(hostField, 5, 5, 80, 22);
    hostField->setFocus();
    auto *drawer = Window::Make<RecordingWindow>();
    auto *field = new QLineEdit;
    drawer->placeControl(field, 5, 5, 80, 22);
    field->setFocus();
    drawer->ShowWithin(host, Window::EdgeRight);
    drawer->takeKeys();
    ASSERT_TRUE(drawer->holdsKeys());
    host->activateWindow(); // the window system hands the host the focus
    // The wait makes sure the focus really is at the host. Otherwise the key below could reach the
    // drawer by the ordinary way, and the redirection would not be tested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == host->windowHandle(); }, 2000));
    QTest::keyClick(host->windowHandle(), 'a');
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    // The host's own field had the focus within the host, so an empty text shows that the key was
    // moved to the drawer and not merely copied there.
    EXPECT_EQ(hostField->text(), QString());
    QTest::mouseClick(hostField, Qt::LeftButton);
    EXPECT_FALSE(drawer->holdsKeys());
    QTest::keyClick(host->windowHandle(), 'b');
    EXPECT_EQ(hostField->text(), QStringLiteral("b"));
    EXPECT_EQ(field->text(), QStringLiteral("a"));
}

// Drawers and sheets have no title bar to pull them back by: however their
// window stands, they open wholly on the screen.
TEST_F(WindowTest, DrawersAndSheetsOpenWhollyOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The sizes are chosen so that a drawer cannot fit beside its host. On a screen 1280 wide the
    // host takes 980; standing 10 from the left edge it leaves 290 on its right, less than the
    // drawer's 350. The drawer must therefore be pushed back onto the screen.
    const int hostWidth = screen.width() - 300, drawerWidth = 350;
    ASSERT_GT(hostWidth, 200) << "a screen too small for the cases";
    const struct {
        const char *what;
        QPoint hostAt;
        int edge; // a drawer's edge; 0 for a sheet
    } cases[] = {
        {"drawer by default, window at the left edge", {screen.left() + 10, screen.top() + 50}, Window::EdgeDefault},
        {"drawer by default, window at the right edge", {screen.right() - hostWidth - 10, screen.top() + 50},
         Window::EdgeDefault},
        {"drawer on the left, window at the left edge", {screen.left() + 10, screen.top() + 50}, Window::EdgeLeft},
        {"drawer on the right, window at the right edge", {screen.right() - hostWidth, screen.top() + 50},
         Window::EdgeRight},
        {"drawer below, window at the bottom", {screen.left() + 10, screen.bottom() - 150}, Window::EdgeBottom},
        {"sheet wider than its window, window at the left edge", {screen.left() - 100, screen.top() + 50}, 0},
    };
    for (const auto &c : cases) {
        RecordingWindow *host = shown();
        host->setSize(c.edge == 0 ? 200 : hostWidth, 120);
        host->move(c.hostAt);
        auto *attached = Window::Make<RecordingWindow>();
        attached->setSize(c.edge == 0 ? 500 : drawerWidth, 250);
        QRect placed;
        if (c.edge == 0) {
            // The sheet's frame is noted while it is showing, inside the hook, and hiding it lets
            // ShowModalWithin return. A drawer does not block, so its frame can simply be read
            // after ShowWithin.
            Window::setModalHook([&placed](Window *sheet) {
                placed = sheet->frameGeometry();
                sheet->Hide();
            });
            attached->ShowModalWithin(host);
        } else {
            attached->ShowWithin(host, c.edge);
            placed = attached->frameGeometry();
        }
        EXPECT_TRUE(screen.contains(placed)) << c.what << ": " << placed.x() << "," << placed.y() << " "
                                             << placed.width() << "x" << placed.height();
        host->Close();
        Window::setModalHook(nullptr);
    }
}

TEST_F(WindowTest, ResizingAppliesEachControlsAnchoring)
{
    auto *window = Window::Make<RecordingWindow>();
    window->setSize(300, 200);
    struct Case {
        const char *what;
        bool lockLeft, lockTop, lockRight, lockBottom;
        QRect after;
    };
    const std::vector<Case> cases = {
        {"left and top locked stays", true, true, false, false, QRect(200, 150, 80, 20)},
        {"right locked moves with the right edge", false, true, true, false, QRect(300, 150, 80, 20)},
        {"left and right locked stretches", true, true, true, false, QRect(200, 150, 180, 20)},
        {"bottom locked moves down", true, false, false, true, QRect(200, 200, 80, 20)},
        {"all four locked stretches both ways", true, true, true, true, QRect(200, 150, 180, 70)},
    };
    std::vector<QPushButton *> buttons;
    for (const Case &c : cases) {
        auto *button = new QPushButton;
        window->placeControl(button, 200, 150, 80, 20, c.lockLeft, c.lockTop, c.lockRight, c.lockBottom);
        buttons.push_back(button);
    }
    // The window grows by 100 in width and 50 in height. A control at 200, 150 sized 80 by 20
    // moves to x 300 if just its right side is locked, and becomes 180 wide if both sides are.
    // Locking the bottom without the top moves it to y 200; locking both makes it 70 high.
    window->setSize(400, 250);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(buttons[i]->geometry(), cases[i].after) << cases[i].what;

    // A control moved by code keeps its new place and is anchored from there.
    buttons[1]->move(10, 10);
    // The window grows by 10 and the button, locked on the right, goes from x 10 to 20. Had the
    // anchoring still counted from its first place, the button would have jumped back to x 310.
    window->setSize(410, 250);
    EXPECT_EQ(buttons[1]->geometry(), QRect(20, 10, 80, 20));
}

TEST_F(WindowTest, ControlsAreFoundByNameAndIndex)
{
    auto *window = Window::Make<RecordingWindow>();
    auto *ok = new QPushButton;
    auto *first = new QPushButton;
    auto *second = new QPushButton;
    window->placeControl(ok, 10, 10, 80, 20);
    window->registerControl(QStringLiteral("PushButton1"), ok);
    // Two controls share one name and are told apart by their index, which is how a control array
    // is registered.
    window->registerControl(QStringLiteral("Stretch"), first, 0);
    window->registerControl(QStringLiteral("Stretch"), second, 1);
    // The name was registered with capitals and is found in lower case, so the lookup ignores
    // case. An unknown name or index gives null.
    EXPECT_EQ(window->Control(QStringLiteral("pushbutton1")), ok);
    EXPECT_EQ(window->Control(QStringLiteral("Stretch"), 1), second);
    EXPECT_EQ(window->Control(QStringLiteral("Stretch"), 2), nullptr);
    EXPECT_EQ(window->Control(QStringLiteral("Missing")), nullptr);
    // placeControl puts the control on the window's surface, not directly on the window, so
    // coordinates and parent checks must refer to the surface.
    EXPECT_EQ(ok->parentWidget(), window->surface());
}

TEST_F(WindowTest, FailureInAnEventReachesTheUnhandledExceptionHandler)
{
    QStringList reported;
    Application::setUnhandledExceptionHandler([&](const RuntimeException &e) {
        reported << e.kindName() + QLatin1Char(' ') + e.Message();
        return true;
    });
    // The exception is thrown while InstanceOf runs the open event. It goes to the handler and not
    // to this caller, who still gets a window back.
    auto *window = Window::InstanceOf<FailingOpenWindow>();
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(reported, QStringList{QStringLiteral("OutOfBoundsException row 7")});
}

// ---- The application window -----------------------------------------------

class ApplicationWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        auto *file = new MenuItem(QStringLiteral("File"));
        file->setName(QStringLiteral("FileMenu"));
        quitItem = new QuitMenuItem(QStringLiteral("Quit"));
        quitItem->setName(QStringLiteral("FileQuit"));
        bar.Append(file);
        file->Append(quitItem);
        // The dispatcher is given the address of the fixture's own bar, so TearDown has to take it
        // back before the fixture is destroyed.
        MenuDispatcher::setAppMenuBar(&bar);
    }

    // The windows are closed first, while the bar they show is still set. The handlers and the
    // quit hook are removed afterwards, because their lambdas refer to locals of the test that has
    // just ended.
    void TearDown() override
    {
        WindowTest::TearDown();
        MenuDispatcher::setAppMenuBar(nullptr);
        MenuDispatcher::clearAppMenuHandlers();
        Application::setQuitHook(nullptr);
    }

    MenuBar bar;
    MenuItem *quitItem = nullptr;
};

TEST_F(ApplicationWindowTest, StandsInWhileNoDocumentWindowShows)
{
    ApplicationWindow appWindow(QStringLiteral("ZORV"), &bar);
    // The application window decides in refresh() whether it should show, so the test calls it
    // after each change to the document windows.
    appWindow.refresh();
    EXPECT_TRUE(appWindow.isVisible());
    EXPECT_EQ(appWindow.windowTitle(), QStringLiteral("ZORV"));
    ASSERT_EQ(appWindow.qtMenuBar()->actions().size(), 1);

    RecordingWindow *document = shown();
    ASSERT_NE(document->qtMenuBar(), nullptr) << "a document window shows the bar";
    appWindow.refresh();
    EXPECT_FALSE(appWindow.isVisible());

    document->Hide();
    appWindow.refresh();
    EXPECT_TRUE(appWindow.isVisible());
    EXPECT_EQ(Window::WindowCount(), 1) << "the application window is not one of the windows";
}

TEST_F(ApplicationWindowTest, ClosingItIsTheQuitCommand)
{
    ApplicationWindow appWindow(QStringLiteral("ZORV"), &bar);
    appWindow.refresh();
    bool refuse = true;
    int asked = 0;
    int quits = 0;
    // A handler's true means that it has dealt with the command, and the quit stops there. With
    // false the command goes on to the real quit, which is how one handler serves both halves of
    // the test.
    MenuDispatcher::addAppMenuHandler(QStringLiteral("FileQuit"), [&] {
        ++asked;
        return refuse;
    });
    Application::setQuitHook([&] { ++quits; });
    // This window is made but not shown, so the application window stays visible, and the test can
    // tell that quitting closes hidden windows as well.
    RecordingWindow *hidden = Window::Make<RecordingWindow>();

    appWindow.close();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(quits, 0) << "the handler refused";
    EXPECT_TRUE(appWindow.isVisible());
    EXPECT_EQ(Window::WindowCount(), 1);

    refuse = false;
    appWindow.close();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(hidden->isClosed()) << "quitting closes every window";
}

// The real quit, in a running event loop, started from the Quit item or by
// closing the application window: the quit command is asked once, however
// the toolkit winds the windows down afterwards.
TEST_F(ApplicationWindowTest, TheRealQuitAsksTheQuitCommandOnce)
{
    for (const bool fromTheMenu : {true, false}) {
        ApplicationWindow appWindow(QStringLiteral("ZORV"), &bar);
        appWindow.refresh();
        ASSERT_TRUE(appWindow.isVisible());
        int asked = 0;
        // As the program's own command does: ask (here: count), then quit.
        MenuDispatcher::addAppMenuHandler(QStringLiteral("FileQuit"), [&] {
            ++asked;
            Application::Quit();
            return true;
        });
        // Without a hook, Quit ends the running event loop for real, which is what exec() below
        // waits for.
        Application::setQuitHook(nullptr);
        QTimer start, guard;
        start.setSingleShot(true);
        guard.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, &appWindow, [&] {
            if (fromTheMenu)
                MenuDispatcher::choose(quitItem);
            else
                appWindow.close();
        });
        // If the quit does not end the loop, this leaves it after five seconds with code 1. The
        // expected 0 from exec() therefore tells a true quit from a timeout.
        QObject::connect(&guard, &QTimer::timeout, &appWindow, [] { QCoreApplication::exit(1); });
        start.start(0);
        guard.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << "the quit never ended the loop; from the menu: " << fromTheMenu;
        EXPECT_EQ(asked, 1) << "the question came again; from the menu: " << fromTheMenu;
        // The handler refers to this round's count, which ends with the round, so it must go
        // before the next round adds its own.
        MenuDispatcher::clearAppMenuHandlers();
    }
}

// The menus from the keyboard: every top menu has its Alt letter, F10 opens
// the first; a key no menu item has is the one that opens a menu.
TEST_F(ApplicationWindowTest, TheMenusAreReachedFromTheKeyboard)
{
    auto *edit = new MenuItem(QStringLiteral("Edit"));
    edit->setName(QStringLiteral("EditMenu"));
    edit->Append(new MenuItem(QStringLiteral("Undo")));
    bar.Append(edit);
    RecordingWindow *document = shown();
    QMenuBar *qtBar = document->qtMenuBar();
    ASSERT_NE(qtBar, nullptr);
    QStringList titles;
    for (const QAction *a : qtBar->actions())
        titles << a->text();
    // The ampersand marks the letter that works with Alt. Checking both titles also proves that
    // the bar has two actions; otherwise value(0) and value(1) below could be null and match a
    // null active action.
    EXPECT_EQ(titles, QStringList({"&File", "&Edit"}));
    const auto press = [document](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(document, &event);
    };
    // An open menu would still be active when the next key arrives, so it is closed and the
    // pending events are handled before the next press.
    const auto closeMenu = [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QCoreApplication::processEvents();
    };
    press(Qt::Key_F10, Qt::NoModifier);
    EXPECT_EQ(qtBar->activeAction(), qtBar->actions().value(0)) << "F10 opens the first menu";
    closeMenu();
    press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(qtBar->activeAction(), qtBar->actions().value(1)) << "Alt+E opens Edit";
    closeMenu();
}

// Ctrl+A is Select All in a focused text or in a list that selects many,
// even where a menu item has the key; elsewhere the menu item takes it.
TEST_F(ApplicationWindowTest, AFocusedListOrTextKeepsSelectAll)
{
    auto *main = new MenuItem(QStringLiteral("main"));
    main->setName(QStringLiteral("MainWindowItem"));
    // The item's Cmd+A answers to Ctrl+A in Qt's terms, so it competes for the very key that the
    // list and the text use for Select All.
    main->setCommandKey(QStringLiteral("Cmd+A"));
    main->setAutoEnable(true);
    bar.Child(QStringLiteral("FileMenu"))->Append(main);
    int chosen = 0;
    MenuDispatcher::addAppMenuHandler(QStringLiteral("MainWindowItem"), [&] {
        ++chosen;
        return true;
    });
    RecordingWindow *window = shown();
    auto *list = new QListWidget(window);
    list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *text = new QLineEdit(QStringLiteral("some text"), window);
    auto *button = new QPushButton(QStringLiteral("OK"), window);
    for (QWidget *child : {static_cast<QWidget *>(list), static_cast<QWidget *>(text), static_cast<QWidget *>(button)})
        child->show();
    window->activateWindow();
    const auto selectAllIn = [](QWidget *focus) {
        focus->setFocus();
        QCoreApplication::processEvents();
        // The press is worth something only if the widget really has the focus, for the choice
        // between widget and menu depends on it.
        EXPECT_EQ(QApplication::focusWidget(), focus);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
        QApplication::sendEvent(focus, &press);
    };
    selectAllIn(list);
    EXPECT_EQ(list->selectedItems().size(), 3);
    selectAllIn(text);
    EXPECT_EQ(text->selectedText(), QStringLiteral("some text"));
    // Checked after both the list and the text had their turn and before the button gets the key,
    // so a single count covers both.
    EXPECT_EQ(chosen, 0) << "the menu item took Select All";
    selectAllIn(button);
    EXPECT_EQ(chosen, 1) << "elsewhere the key is the menu item's";
}

TEST_F(ApplicationWindowTest, AWindowRefusingToCloseStopsTheQuit)
{
    int quits = 0;
    Application::setQuitHook([&] { ++quits; });
    // Windows are shown in this order so that the willing one is in front of the stubborn one. It
    // is closed before the refusal comes and stays closed: a stopped quit does not bring windows
    // back.
    RecordingWindow *stubborn = shown();
    RecordingWindow *willing = shown();
    stubborn->refuseClose = true;
    EXPECT_FALSE(Application::Quit());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(willing->isClosed());
    EXPECT_FALSE(stubborn->isClosed());
    // The quitting state must be dropped after a refusal, so that the program goes on as usual and
    // a later quit can start afresh.
    EXPECT_FALSE(Application::isQuitting());
}

// ---- Keyboard ---------------------------------------------------------------

void sendKey(QWidget *to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString &text = QString())
{
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(to, &event);
}

TEST(Keyboard, HeldKeysAreKnownByTheirMacCodes)
{
    // A bare QWidget is enough as the target, so the key state does not depend on the event going
    // to one of the Window classes.
    QWidget target;
    // The key state is shared by the whole program, and earlier tests send presses without
    // releases, such as F10 and Ctrl+A. Starting from nothing held keeps them from showing up
    // here.
    Keyboard::releaseAll();
    const std::vector<std::pair<int, int>> keys = {
        {Qt::Key_Return, 36}, {Qt::Key_Tab, 48},   {Qt::Key_Space, 49}, {Qt::Key_Backspace, 51},
        {Qt::Key_Escape, 53}, {Qt::Key_Left, 123}, {Qt::Key_Right, 124}, {Qt::Key_Down, 125},
        {Qt::Key_Up, 126},
    };
    for (auto [qtKey, macCode] : keys) {
        EXPECT_FALSE(Keyboard::AsyncKeyDown(macCode)) << macCode;
        sendKey(&target, QEvent::KeyPress, qtKey);
        EXPECT_TRUE(Keyboard::AsyncKeyDown(macCode)) << macCode;
        sendKey(&target, QEvent::KeyRelease, qtKey);
        EXPECT_FALSE(Keyboard::AsyncKeyDown(macCode)) << macCode;
    }

    // As the window system sends them: the release carries the modifier.
    sendKey(&target, QEvent::KeyPress, Qt::Key_Alt);
    EXPECT_TRUE(Keyboard::OptionKey());
    EXPECT_FALSE(Keyboard::CommandKey());
    // The release event still carries the Alt modifier. The key that is going up has to win over
    // that flag, or Option would seem to be held for good.
    sendKey(&target, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(Keyboard::OptionKey());

    // A click tells the modifiers held when the keys went down elsewhere.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier | Qt::MetaModifier);
    // No key press was sent for Shift or Meta; their state comes from the click's modifiers alone.
    // Meta counts as the Control key here, and Option must stay up because the click does not
    // carry Alt.
    QApplication::sendEvent(&target, &click);
    EXPECT_TRUE(Keyboard::ShiftKey());
    EXPECT_TRUE(Keyboard::ControlKey());
    EXPECT_FALSE(Keyboard::OptionKey());
    Keyboard::releaseAll();
}

TEST(Keyboard, KeyTextIsWhatTheWindowHears)
{
    // typed is the text the toolkit puts into the event, and expected is what the window is to
    // hear. They differ for Ctrl+W, where character 23 becomes the letter again, in capitals with
    // Shift; for the keypad's Enter, which gives 3 where Return gives 13; and for the arrows,
    // which come without text and get a character of their own. F5 stays empty.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString typed;
        QString expected;
    };
    const std::vector<Case> cases = {
        {Qt::Key_W, Qt::ControlModifier, QString(QChar(23)), QStringLiteral("w")},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(23)), QStringLiteral("W")},
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), QStringLiteral("a")},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), QString(QChar(13))},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QString(QChar(3))},
        {Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)), QString(QChar(8))},
        {Qt::Key_Left, Qt::NoModifier, QString(), QString(QChar(28))},
        {Qt::Key_Up, Qt::NoModifier, QString(), QString(QChar(30))},
        {Qt::Key_Down, Qt::NoModifier, QString(), QString(QChar(31))},
        {Qt::Key_F5, Qt::NoModifier, QString(), QString()},
    };
    for (const Case &c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.typed);
        EXPECT_EQ(Keyboard::keyText(event), c.expected) << c.key;
    }
}

} // namespace
