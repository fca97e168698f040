// Menus: finding items, run-time groups, shortcut texts, where a chosen item
// goes, the menu refresh, key commands, renderings that follow the model,
// contextual menus and failures inside handlers.

#include "MenuClicks.h"
#include "platform/Application.h"
#include "platform/ApplicationWindow.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuRenderer.h"
#include "platform/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <random>

namespace {

// Builds an item on the heap that belongs to no menu yet. Appending it hands it to a menu; an item
// that is never appended has to be deleted by the test itself. With autoEnable false the menu
// refresh turns the item off unless some code enables it.
MenuItem *item(const QString &name, const QString &text, const QString &shortcut = {}, bool autoEnable = true)
{
    auto *i = new MenuItem(text);
    i->setName(name);
    i->setKeyboardShortcut(shortcut);
    i->setAutoEnable(autoEnable);
    return i;
}

// The index tells apart items that share one name: Lookup(name, 1) finds the one set to 1 here.
// Plain items from item() are never given an index.
MenuItem *groupItem(const QString &name, int index, const QString &text)
{
    MenuItem *i = item(name, text);
    i->setIndex(index);
    return i;
}

// File (New, Save, -, Quit), Edit (Undo), Options (Stretch > StretchLineX1 0..1, Zero Time).
struct SampleBar {
    MenuBar bar;
    // Shortcuts into the tree that bar holds, for the items the tests use most. New, the separator
    // and Undo have no pointer here and are reached by position, as in file->Item(0), or by name.
    MenuItem *file, *save, *edit, *options, *stretch, *zeroTime;

    SampleBar()
    {
        file = item(QStringLiteral("FileMenu"), QStringLiteral("File"));
        // Each menu joins the bar before its own items join the menu, so the bar's look-up has to
        // notice items added below a menu it already holds.
        bar.Append(file);
        file->Append(item(QStringLiteral("FileNew"), QStringLiteral("New"), QStringLiteral("Cmd+N")));
        save = item(QStringLiteral("FileSave"), QStringLiteral("Save"), QStringLiteral("Cmd+S"));
        file->Append(save);
        // The text "-" is what makes this a separator. It still counts as an item and keeps
        // position 2 in the File menu.
        file->Append(item(QStringLiteral("UntitledItem"), QStringLiteral("-")));
        edit = item(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
        bar.Append(edit);
        edit->Append(item(QStringLiteral("EditUndo"), QStringLiteral("Undo"), QStringLiteral("Cmd+Z")));
        options = item(QStringLiteral("RecordOptions"), QStringLiteral("Options"));
        bar.Append(options);
        stretch = item(QStringLiteral("TimeLineStretch"), QStringLiteral("Stretch"));
        options->Append(stretch);
        // Two items of one name with the indexes 0 and 1 form a group; the next item added to it
        // at run time gets the index 2.
        stretch->Append(groupItem(QStringLiteral("StretchLineX1"), 0, QStringLiteral("X 1")));
        stretch->Append(groupItem(QStringLiteral("StretchLineX1"), 1, QStringLiteral("X 2")));
        zeroTime = item(QStringLiteral("ZeroTime"), QStringLiteral("Zero Time"), QStringLiteral("Cmd+Option+Z"));
        options->Append(zeroTime);
    }
};

// A window that binds handlers by name and writes down what reached it.
class HandlingWindow : public Window {
public:
    // One "enable" for each run of the enabling event and "contextual " plus the text for each
    // contextual choice, in the order they came. Tests count the "enable" entries to see how often
    // the refresh ran.
    QStringList heard;
    // Runs inside the enabling event, after the refresh has reset the items, so what it sets on an
    // item is not undone by that reset. Left empty, the window enables nothing by itself.
    std::function<void()> enabling;
    // Fills the contextual menu and says whether there is one to show. Left empty, the event
    // answers false.
    std::function<bool(MenuItem *, int, int)> construct;

protected:
    void Event_EnableMenuItems() override
    {
        heard << QStringLiteral("enable");
        if (enabling)
            enabling();
    }
    bool Event_ConstructContextualMenu(MenuItem *base, int x, int y) override
    {
        return construct && construct(base, x, y);
    }
    bool Event_ContextualMenuAction(MenuItem *hit) override
    {
        heard << QStringLiteral("contextual ") + hit->Text();
        // Texts that start with "Untaken" play the part of an item the window offers but does not
        // act on; false tells the dispatcher that nothing took the choice.
        return !hit->Text().startsWith(QStringLiteral("Untaken"));
    }
};

// The dispatcher, the renderer's pop-up hook and the window list are shared by the whole process,
// so the state set by one test has to be taken back before the next. Each test gets its own
// fixture, and with it a new menu tree.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { MenuDispatcher::setAppMenuBar(&sample.bar); }

    void TearDown() override
    {
        // The dispatcher holds a plain pointer to the bar, which dies with this fixture right
        // after TearDown, so the pointer is dropped here.
        MenuDispatcher::setAppMenuBar(nullptr);
        MenuDispatcher::clearAppMenuHandlers();
        MenuRenderer::setPopUpHook(nullptr);
        Application::setUnhandledExceptionHandler(nullptr);
        // Closing takes a window off the list, so index 0 is a new window each time round. The
        // guard ends the loop after 20 rounds if a window refuses to leave the list, so a failing
        // test cannot hang the run.
        for (int guard = 0; Window::WindowCount() > 0 && guard < 20; ++guard)
            Window::WindowAt(0)->Close();
        // No event loop runs between tests, so the deletions that closing has posted are carried
        // out here, while the menu tree the windows render still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes a window and brings it to the front. Where a test needs two, it makes the one that is
    // to stand behind first.
    HandlingWindow *frontWindow()
    {
        auto *w = Window::Make<HandlingWindow>();
        w->Show();
        return w;
    }

    SampleBar sample;
};

TEST_F(MenuTest, ItemsAreFoundByNameInAnyCaseAndByNameAndIndex)
{
    MenuBar &bar = sample.bar;
    // The name is stored as "FileMenu"; Child and Lookup both compare names without regard to
    // case.
    EXPECT_EQ(bar.Child(QStringLiteral("filemenu")), sample.file);
    EXPECT_EQ(bar.Child(QStringLiteral("FileSave")), nullptr) << "Child looks one level down only";
    EXPECT_EQ(bar.Lookup(QStringLiteral("FILESAVE")), sample.save);
    EXPECT_EQ(bar.Lookup(QStringLiteral("stretchlinex1"), 1)->Text(), QStringLiteral("X 2"));
    // The group holds only the indexes 0 and 1. A look-up that finds nothing gives null, while a
    // position out of range throws, as checked below.
    EXPECT_EQ(bar.Lookup(QStringLiteral("StretchLineX1"), 2), nullptr);
    EXPECT_EQ(bar.Lookup(QStringLiteral("Nothing")), nullptr);
    EXPECT_EQ(sample.file->Item(1), sample.save);
    // File holds New, Save and the separator at the positions 0 to 2, so 3 is the first position
    // past the end.
    EXPECT_THROW(sample.file->Item(3), OutOfBoundsException);
    EXPECT_TRUE(sample.file->Item(2)->isSeparator());
}

TEST_F(MenuTest, RunTimeItemsJoinTheirGroupWithTheNextIndex)
{
    MenuBar &bar = sample.bar;
    // The clones carry no index of their own. The bar finds their group by name and numbers them
    // on from its highest index: 0 and 1 are there, so these become 2, 3 and 4.
    for (int k = 0; k < 3; ++k)
        bar._InstallClone(item(QStringLiteral("StretchLineX1"), QStringLiteral("new")));
    ASSERT_EQ(sample.stretch->Count(), 5);
    // Position and index agree because each clone is placed after the last item of its group.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sample.stretch->Item(i)->Index(), i);
    EXPECT_EQ(bar.Lookup(QStringLiteral("StretchLineX1"), 4), sample.stretch->Item(4));

    // Closing 4 and then 3 leaves 0, 1 and 2. The look-up must forget closed items at once, or it
    // would hand out pointers to items that are gone.
    bar.Lookup(QStringLiteral("StretchLineX1"), 4)->Close();
    bar.Lookup(QStringLiteral("StretchLineX1"), 3)->Close();
    EXPECT_EQ(sample.stretch->Count(), 3);
    EXPECT_EQ(bar.Lookup(QStringLiteral("StretchLineX1"), 3), nullptr);
    // The next index follows from the items still in the group, not from a running counter: the
    // highest left is 2, so the new item gets 3 again.
    bar._InstallClone(item(QStringLiteral("StretchLineX1"), QStringLiteral("again")));
    EXPECT_EQ(bar.Lookup(QStringLiteral("StretchLineX1"), 3)->Text(), QStringLiteral("again"));

    // With no item of that name there is no group to join. The call throws and does not take the
    // item over, so the test still owns it and deletes it.
    auto *orphan = item(QStringLiteral("NoSuchGroup"), QStringLiteral("x"));
    EXPECT_THROW(bar._InstallClone(orphan), NilObjectException);
    delete orphan;
}

// What a depth-first walk of the tree finds: the look-up table must agree.
void walk(const MenuItem *menu, const QString &name, std::vector<MenuItem *> &found)
{
    // A child is noted before its own items are searched, so the result is in menu order from top
    // to bottom, and its first entry is the one Lookup has to return.
    for (int i = 0; i < menu->Count(); ++i) {
        MenuItem *child = menu->Item(i);
        if (MenuItem::sameName(child->Name(), name))
            found.push_back(child);
        walk(child, name, found);
    }
}

// Makes 3000 random changes to the tree and after each one compares the bar's look-ups with a
// plain walk, so an entry that was not updated shows up at the step that caused it.
TEST_F(MenuTest, LookUpsFollowEveryChangeOfTheTree)
{
    MenuBar &bar = sample.bar;
    // The fixed seed gives the same steps on each run, so the step named in a failure can be
    // reached again.
    std::mt19937 rng(18);
    const QStringList names = {QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("GAMMA")};
    // Closing an item also destroys the items below it, which may be in this list too. QPointer
    // turns null for those, where a plain pointer would dangle.
    std::vector<QPointer<MenuItem>> items = {sample.file, sample.edit, sample.options, sample.stretch};
    auto pick = [&](std::vector<QPointer<MenuItem>> &from) {
        // Drops the items destroyed since the last draw. The list never runs empty, which size() -
        // 1 relies on: File, Edit and Options sit directly in the bar and are neither closed nor
        // moved below.
        from.erase(std::remove(from.begin(), from.end(), nullptr), from.end());
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)].data();
    };
    for (int step = 0; step < 3000; ++step) {
        // 0 and 1 add an item, 2 closes one, 3 renames, 4 changes an index and 5 moves. Adding has
        // two chances out of six so that the tree grows although closing removes whole branches. A
        // 2 drawn for a top menu falls through to the move, which leaves top menus alone too.
        const int what = std::uniform_int_distribution<int>(0, 5)(rng);
        MenuItem *target = pick(items);
        const QString name = names[std::uniform_int_distribution<int>(0, 2)(rng)];
        if (what <= 1) { // a new item anywhere
            // With three names and four indexes, many items end up with the same name and index.
            // For those the first in menu order has to win.
            MenuItem *made = groupItem(name, std::uniform_int_distribution<int>(0, 3)(rng), QStringLiteral("x"));
            // The position may equal Count(), which puts the item at the end.
            target->Insert(std::uniform_int_distribution<int>(0, target->Count())(rng), made);
            items.emplace_back(made);
        } else if (what == 2 && target->Parent() && target->Parent() != &bar) {
            target->Close(); // with everything below it
        } else if (what == 3) {
            // Changes the case as well as the name: an item renamed to "gamma" must be found
            // together with those called "GAMMA".
            target->setName(name.toLower());
        } else if (what == 4) {
            target->setIndex(std::uniform_int_distribution<int>(0, 3)(rng));
        } else if (MenuItem *into = pick(items); into != target && target->Parent() != &bar) {
            bool holds = false; // a menu cannot move into its own items
            // Climbs from the new parent to the bar, whose own parent is null. If the target is
            // met on the way, the move would put a menu below itself and cut the branch off from
            // the bar. For example, Options cannot move into Stretch, because Stretch's parent is
            // Options.
            for (MenuItem *a = into; a; a = a->Parent())
                holds = holds || a == target;
            if (!holds)
                into->Append(target);
        }
        for (const QString &n : names) {
            std::vector<MenuItem *> expected;
            walk(&bar, n, expected);
            // Asks in capitals, although the stored names are in mixed or lower case, and expects
            // the same items in the same order as the walk.
            ASSERT_EQ(bar.LookupAll(n.toUpper()), expected) << "step " << step;
            ASSERT_EQ(bar.Lookup(n), expected.empty() ? nullptr : expected.front());
            // Covers each index the steps above can give out, including those no item has at the
            // moment, for which the answer must be null.
            for (int index = 0; index <= 3; ++index) {
                const auto first = std::find_if(expected.begin(), expected.end(),
                                                [&](MenuItem *i) { return i->Index() == index; });
                ASSERT_EQ(bar.Lookup(n, index), first == expected.end() ? nullptr : *first) << "step " << step;
            }
        }
    }
}

// Adds 2000 items to a rendered menu and takes them away again. It checks that the rendering
// follows and that no action of an earlier state stays behind.
TEST_F(MenuTest, ALargeGroupIsRenderedOncePerChangeWithoutLeftovers)
{
    QMenuBar qtBar;
    MenuRenderer renderer(&sample.bar, &qtBar);
    // Makes sure the menu has been rendered before the items come, so that the test covers an
    // update and not a first rendering.
    ASSERT_NE(renderer.menuFor(sample.stretch), nullptr);
    QPointer<QAction> before = renderer.actionFor(sample.stretch->Item(1));
    // The menu starts with "X 1" and "X 2", so k = 0 adds "X 3" with the index 2, and k = 1999
    // adds "X 2002" with the index 2001.
    for (int k = 0; k < 2000; ++k)
        sample.bar._InstallClone(item(QStringLiteral("StretchLineX1"), QStringLiteral("X %1").arg(k + 3)));
    EXPECT_EQ(sample.stretch->Count(), 2002);
    EXPECT_EQ(sample.bar.Lookup(QStringLiteral("stretchlinex1"), 2001)->Text(), QStringLiteral("X 2002"));

    // Asked for again rather than kept from above, since a change of the structure may replace the
    // QMenu.
    QMenu *menu = renderer.menuFor(sample.stretch);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2002);
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("X 2002"));
    EXPECT_EQ(renderer.actionFor(sample.bar.Lookup(QStringLiteral("StretchLineX1"), 1000)), menu->actions()[1000]);
    EXPECT_TRUE(before.isNull()) << "the old rendering's actions are gone";
    // The one extra action is the QMenu's own menuAction(), which is a child of the menu but not
    // in its list of actions.
    EXPECT_EQ(menu->findChildren<QAction *>(Qt::FindDirectChildrenOnly).size(), 2002 + 1) << "no action kept aside";

    // Goes down from the highest index, so each look-up names an item that is still there. Index 0
    // is left out and remains as the only entry.
    for (int k = 2001; k >= 1; --k)
        sample.bar.Lookup(QStringLiteral("StretchLineX1"), k)->Close();
    EXPECT_EQ(renderer.menuFor(sample.stretch)->actions().size(), 1);
}

TEST(MenuShortcuts, TextsReadAsKeys)
{
    struct Case {
        QString text;
        QKeySequence expected;
    };
    // Cmd stands for Qt::CTRL, Option for Qt::ALT and Control for Qt::META, in any case. In
    // "Cmd++" the first plus separates and the second is the key. An unknown modifier, as in
    // "Hyper+S", voids the whole text; reading it as a plain S would make typing an S run a
    // command.
    const std::vector<Case> shortcuts = {
        {QStringLiteral("Cmd+S"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        {QStringLiteral("Cmd+Shift+Z"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {QStringLiteral("Cmd+Option+E"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E)},
        {QStringLiteral("Cmd+Control+Z"), QKeySequence(Qt::CTRL | Qt::META | Qt::Key_Z)},
        {QStringLiteral("cmd+option+s"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
        {QStringLiteral("Cmd+["), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)},
        {QStringLiteral("Cmd++"), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {QStringLiteral("Cmd+1"), QKeySequence(Qt::CTRL | Qt::Key_1)},
        {QString(), QKeySequence()},
        {QStringLiteral("Hyper+S"), QKeySequence()},
    };
    for (const Case &c : shortcuts)
        EXPECT_EQ(MenuItem::keyFromShortcutText(c.text), c.expected) << c.text.toStdString();

    // A command key is written differently from a shortcut: a bare "2" implies Ctrl, while
    // "OPTION-3" replaces Ctrl by Alt and does not add to it.
    const std::vector<Case> commandKeys = {
        {QStringLiteral("2"), QKeySequence(Qt::CTRL | Qt::Key_2)},
        {QStringLiteral("OPTION-3"), QKeySequence(Qt::ALT | Qt::Key_3)},
        {QString(), QKeySequence()},
    };
    for (const Case &c : commandKeys)
        EXPECT_EQ(MenuItem::keyFromCommandKey(c.text), c.expected) << c.text.toStdString();

    MenuItem both(QStringLiteral("sub 1"));
    // While the item has no shortcut text, its command key decides; once both are set, the
    // shortcut text does.
    both.setCommandKey(QStringLiteral("OPTION-1"));
    EXPECT_EQ(both.shortcutKey(), QKeySequence(Qt::ALT | Qt::Key_1));
    both.setKeyboardShortcut(QStringLiteral("Cmd+A"));
    EXPECT_EQ(both.shortcutKey(), QKeySequence(Qt::CTRL | Qt::Key_A)) << "the shortcut comes first";
}

TEST_F(MenuTest, WindowHandlerComesFirstAndFalsePassesTheCommandOn)
{
    HandlingWindow *window = frontWindow();
    bool windowResult = false;
    QStringList calls;
    // Handlers are registered under a name in any case, here "filesave" and "FILESAVE" for the
    // item FileSave. The window's answer is read through the reference, so the test can change it
    // between two choices.
    window->addMenuHandler(QStringLiteral("filesave"), [&] {
        calls << QStringLiteral("window");
        return windowResult;
    });
    MenuDispatcher::addAppMenuHandler(QStringLiteral("FILESAVE"), [&] {
        calls << QStringLiteral("app");
        return false;
    });

    // The window's false sends the command on to the application. choose still gives true although
    // the application's handler answers false as well: the command found a handler, so it is not a
    // dead one.
    EXPECT_TRUE(MenuDispatcher::choose(sample.save));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("window"), QStringLiteral("app")}));

    calls.clear();
    windowResult = true;
    EXPECT_TRUE(MenuDispatcher::choose(sample.save));
    EXPECT_EQ(calls, QStringList{QStringLiteral("window")});

    calls.clear();
    // Handlers of a hidden window are not asked, although the window still exists and would answer
    // true by now.
    window->Hide(); // no visible window: the application alone
    EXPECT_TRUE(MenuDispatcher::choose(sample.save));
    EXPECT_EQ(calls, QStringList{QStringLiteral("app")});

    QStringList dead;
    // The hook is called for an item that nothing took; commandPath joins the texts from the menu
    // down to the item, as in "File > New".
    MenuDispatcher::setDeadCommandHook([&dead](const MenuItem *i) { dead << MenuDispatcher::commandPath(i); });
    EXPECT_FALSE(MenuDispatcher::choose(sample.bar.Lookup(QStringLiteral("FileNew")))) << "nobody handles New";
    EXPECT_EQ(dead, QStringList{QStringLiteral("File > New")}) << "and it is reported";
}

// A handler that writes down who took the command.
std::function<bool()> heardBy(QStringList &calls, const QString &who)
{
    // The list is held by reference and has to be alive whenever the handler runs; the name is
    // copied, since it is usually a temporary. Returning true takes the command, so nobody after
    // this handler hears of it.
    return [&calls, who] {
        calls << who;
        return true;
    };
}

// A menu opened over one window offers that window's commands. The window
// manager may activate another one late, while the menu is open: the item
// chosen still goes to the window it was offered for, neither to nobody
// nor to the one now in front, which takes the same item itself. Its own
// menu is offered for it: an item only the first window takes finds no
// command there.
TEST_F(MenuTest, AnItemGoesToTheWindowItsMenuWasOpenedFor)
{
    // Made first, so that the window made next is in front when its menu opens.
    HandlingWindow *late = frontWindow();
    HandlingWindow *offered = frontWindow();
    QStringList calls;
    // Save is taken by the first window only, Zero Time by both. Save would reach nobody if the
    // window in front were asked, and Zero Time would write down "late".
    offered->addMenuHandler(QStringLiteral("filesave"), heardBy(calls, QStringLiteral("offered")));
    offered->addMenuHandler(QStringLiteral("zerotime"), heardBy(calls, QStringLiteral("offered")));
    late->addMenuHandler(QStringLiteral("zerotime"), heardBy(calls, QStringLiteral("late")));
    QMenu *file = MenuClicks::open(offered->qtMenuBar(), QStringLiteral("File"));
    ASSERT_TRUE(file);
    ASSERT_TRUE(sample.save->Enabled());
    late->Show(); // activated meanwhile
    // Without this the test could pass simply because the other window never came to the front.
    ASSERT_EQ(MenuDispatcher::frontWindow(), late);
    file->hide();
    // The same once more for the second menu: opened over the first window, then hidden with the
    // other one in front.
    QMenu *options = MenuClicks::open(offered->qtMenuBar(), QStringLiteral("Options"));
    ASSERT_TRUE(options);
    late->Show();
    options->hide();
    // Chosen in the menus opened over the first window, the one now in front.
    for (MenuItem *item : {sample.save, sample.zeroTime})
        offered->qtMenuBar()->findChild<MenuRenderer *>()->actionFor(item)->trigger();
    // Lets anything the triggers have queued run before the result is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("offered"), QStringLiteral("offered")}));

    // Opening the other window's menu runs the enabling for that window. Save is one item shared
    // by both bars, so its state now follows the window whose menu was opened last.
    QMenu *own = MenuClicks::open(late->qtMenuBar(), QStringLiteral("File"));
    ASSERT_TRUE(own);
    EXPECT_FALSE(sample.save->Enabled()) << "offered in the window in front, which does not take it";
    own->hide();
}

// A window leaves the screen while a menu of its bar is open: the menu
// closes with it, and an item of it chosen as the window went (a click
// that came meanwhile) runs nothing, neither in the window that came
// forward nor in the application, whose commands would act or ask there.
TEST_F(MenuTest, AWindowsMenuClosesAsTheWindowLeavesAndItsItemsRunNothing)
{
    // Three ways for a window to leave the screen. They differ in what remains: a hidden or
    // minimised window can come back, while a closed one is waiting for its deletion.
    const struct {
        const char *name;
        std::function<void(Window &)> leave;
    } leaving[] = {
        {"hidden", [](Window &w) { w.Hide(); }},
        {"closed", [](Window &w) { w.Close(); }},
        {"minimised", [](Window &w) { w.showMinimized(); }},
    };
    for (const auto &l : leaving) {
        SCOPED_TRACE(l.name);
        HandlingWindow *behind = frontWindow();
        // Watched by a QPointer because closing leads to its deletion, and the clean-up at the end
        // of the round has to know whether it is still there.
        QPointer<HandlingWindow> gone = frontWindow();
        QStringList calls;
        // Whoever runs a command writes its name down: the window behind and the leaving window
        // for Save, the application for New. An empty list therefore rules out all three.
        behind->addMenuHandler(QStringLiteral("filesave"), heardBy(calls, QStringLiteral("behind")));
        gone->addMenuHandler(QStringLiteral("filesave"), heardBy(calls, QStringLiteral("gone")));
        MenuDispatcher::addAppMenuHandler(QStringLiteral("filenew"), heardBy(calls, QStringLiteral("application")));
        QMenu *file = MenuClicks::open(gone->qtMenuBar(), QStringLiteral("File"));
        ASSERT_TRUE(file);
        // The rendering and its actions are fetched while the window is still on the screen, as a
        // click on the open menu would have found them.
        QPointer<MenuRenderer> rendering = gone->qtMenuBar()->findChild<MenuRenderer *>();
        QPointer<QAction> save = rendering->actionFor(sample.save);
        QPointer<QAction> fresh = rendering->actionFor(sample.file->Item(0));

        l.leave(*gone);
        EXPECT_FALSE(file->isVisible()) << "the menu stays open";
        EXPECT_FALSE(QApplication::activePopupWidget());
        // The actions can still be triggered after a close, because the window and its bar are
        // deleted only when the posted deletion is carried out at the end of the round.
        for (QAction *chosen : {save.data(), fresh.data()})
            chosen->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, QStringList{}) << "an item ran with its window gone";
        behind->Close();
        if (gone)
            gone->Close();
        // Carries out the deletions now, so the next way of leaving starts without windows from
        // this round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The bare bar belongs to no window: a window still in the list but off
// the screen (minimised) neither enables its items nor takes them, not
// even one the application's enabling turned on; the application takes
// its own.
TEST_F(MenuTest, TheBareBarsItemsGoToTheApplicationOnly)
{
    HandlingWindow *minimised = frontWindow();
    QStringList calls;
    // The window would take both Save and Undo if it were asked; only New belongs to the
    // application.
    minimised->addMenuHandler(QStringLiteral("filesave"), heardBy(calls, QStringLiteral("window")));
    minimised->addMenuHandler(QStringLiteral("editundo"), heardBy(calls, QStringLiteral("window")));
    MenuDispatcher::addAppMenuHandler(QStringLiteral("filenew"), heardBy(calls, QStringLiteral("application")));
    MenuItem *undo = sample.edit->Item(0);
    // Turns Undo on although the application has no handler for it. This gives an enabled item
    // that only the window off the screen could take.
    MenuDispatcher::setAppEnableMenuItems([undo] { undo->setEnabled(true); });
    minimised->showMinimized();
    // Shows the same menu tree in a bar of its own, with no Window behind it.
    ApplicationWindow bare(QStringLiteral("ZORV"), &sample.bar);
    bare.show();
    QMenuBar *bar = bare.qtMenuBar();
    QMenu *file = MenuClicks::open(bar, QStringLiteral("File"));
    ASSERT_TRUE(file);
    // Opening the menu has run the enabling for no window, so the handler for Save does not count,
    // while New is on because the application takes it.
    EXPECT_FALSE(sample.save->Enabled()) << "enabled for the window off the screen";
    EXPECT_TRUE(sample.file->Item(0)->Enabled());
    QStringList dead;
    MenuDispatcher::setDeadCommandHook([&dead](const MenuItem *i) { dead << MenuDispatcher::commandPath(i); });
    file->hide();
    // New reaches the application. Undo is enabled and can be triggered, but finds no handler, so
    // it is reported as dead and does not fall to the minimised window.
    for (MenuItem *item : {sample.file->Item(0), undo})
        bar->findChild<MenuRenderer *>()->actionFor(item)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, QStringList{QStringLiteral("application")});
    EXPECT_EQ(dead, QStringList{QStringLiteral("Edit > Undo")}) << "no window's item";
}

// A command chosen in a window's menu bar may wait in a nested loop (here a
// window shown modally within another one) while the window manager closes
// the window whose bar was used: the window closes at once but is deleted,
// its bar's rendering with it, only once its command has returned, so what
// follows the command runs on a window that is still there.
TEST_F(MenuTest, AWindowClosedWhileItsOwnCommandWaitsGoesOnceTheCommandReturned)
{
    // The window the modal one is shown within. It is not the one being closed, so the modal
    // window does not lose its parent.
    HandlingWindow *other = frontWindow();
    QPointer<HandlingWindow> asking = frontWindow();
    bool outlived = false;
    bool closed = false;
    asking->addMenuHandler(QStringLiteral("FileSave"), [&] {
        // The hook is called in place of the modal wait. What it does happens while the FileSave
        // handler is still on the stack, waiting for ShowModalWithin to return.
        Window::setModalHook([&](Window *shown) {
            // A close event sent to the native window handle arrives the way a window manager's
            // request does, unlike a call of Close() by the program.
            QCloseEvent close;
            QCoreApplication::sendEvent(asking->windowHandle(), &close);
            // Carries out pending deletions in the middle of the command. If closing had already
            // posted the window's deletion, the window could go here, under its own running
            // handler.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            outlived = !asking.isNull();
            // The window is looked at only if it is still there; otherwise the pointer is null and
            // must not be used.
            closed = outlived && asking->isClosed() && !asking->isVisible();
            // Closes the modal window, so the command can go on to its return.
            shown->Close();
        });
        Window::Make<HandlingWindow>()->ShowModalWithin(other);
        // The hook refers to local variables of this test, so it is taken away as soon as the
        // modal call is over.
        Window::setModalHook(nullptr);
        return true;
    });
    ASSERT_TRUE(MenuClicks::choose(*asking, QStringLiteral("File"), QStringLiteral("Save")));
    EXPECT_TRUE(outlived) << "the window was deleted while its command waited";
    EXPECT_TRUE(closed) << "the window did not close for the program at once";
    // The command has returned, so the deletion held back until now can be carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(asking.isNull()) << "the window was not deleted once its command returned";
}

TEST_F(MenuTest, IndexedItemsPassTheirIndex)
{
    std::vector<int> indexes;
    // A handler that takes an int receives the index of the chosen item, so one handler serves a
    // whole group. Choosing the items 1 and 0 must give the indexes in that order.
    MenuDispatcher::addAppMenuHandler(QStringLiteral("StretchLineX1"), [&](int index) {
        indexes.push_back(index);
        return false;
    });
    MenuDispatcher::choose(sample.bar.Lookup(QStringLiteral("StretchLineX1"), 1));
    MenuDispatcher::choose(sample.bar.Lookup(QStringLiteral("StretchLineX1"), 0));
    EXPECT_EQ(indexes, (std::vector<int>{1, 0}));
}

TEST_F(MenuTest, TheItemsOwnActionRunsOnlyWhenNoHandlerTookTheCommand)
{
    // Counts how often the dispatcher falls back on the item's own action.
    struct CountingItem : MenuItem {
        int actions = 0;
        bool Event_Action() override
        {
            ++actions;
            return true;
        }
    };
    auto *quit = new CountingItem;
    quit->setName(QStringLiteral("FileQuit"));
    sample.file->Append(quit);
    bool refuse = true;
    // For an application handler, true ends the command and false lets it go on to the item's own
    // Event_Action. The first choice therefore leaves the count at 0 and the second raises it to
    // 1.
    MenuDispatcher::addAppMenuHandler(QStringLiteral("FileQuit"), [&] { return refuse; });
    MenuDispatcher::choose(quit);
    EXPECT_EQ(quit->actions, 0);
    refuse = false;
    MenuDispatcher::choose(quit);
    EXPECT_EQ(quit->actions, 1);
}

TEST_F(MenuTest, RefreshResetsToAutoEnableThenRunsWindowThenApplicationEnabling)
{
    HandlingWindow *window = frontWindow();
    window->addMenuHandler(QStringLiteral("ZeroTime"), [] { return true; });
    // Both items start in the opposite state to the one the refresh must give them: Save is on and
    // has to go off, Zero Time is off and has to come on.
    sample.save->setAutoEnable(false);
    sample.save->setEnabled(true);
    sample.zeroTime->setEnabled(false);
    QStringList order;
    // Notes the state of Save at the moment the window is asked. "window-" shows that the reset
    // came first; "window+" would mean that the window still saw the state from before the
    // refresh.
    window->enabling = [&] { order << QStringLiteral("window") + (sample.save->Enabled() ? "+" : "-"); };
    MenuDispatcher::setAppEnableMenuItems([&] { order << QStringLiteral("app"); });

    MenuDispatcher::runEnabling(&sample.bar);
    EXPECT_EQ(order, (QStringList{QStringLiteral("window-"), QStringLiteral("app")}));
    EXPECT_FALSE(sample.save->Enabled()) << "AutoEnable off and nobody enabled it";
    EXPECT_TRUE(sample.zeroTime->Enabled()) << "AutoEnable on, and its window takes it";
    // No handler is registered for the File menu itself. The rule that an item needs somebody to
    // take it applies to commands, not to menus.
    EXPECT_TRUE(sample.file->Enabled()) << "menus stay enabled";
}

// An item nothing takes finds no command: automatic enabling leaves it
// off, and chosen all the same (a window's code enabled it, a contextual
// menu offered it) it is reported. An idle item stays on and quiet.
TEST_F(MenuTest, AnItemNothingTakesIsNotEnabledAndIsReportedWhenChosen)
{
    HandlingWindow *window = frontWindow();
    window->addMenuHandler(QStringLiteral("ZeroTime"), [] { return true; });
    QStringList dead;
    MenuDispatcher::setDeadCommandHook([&dead](const MenuItem *i) { dead << MenuDispatcher::commandPath(i); });
    // Idle items are named in any case. They stay enabled without a handler, and choosing one is
    // not reported.
    MenuDispatcher::setIdleItems({QStringLiteral("editundo")});
    MenuItem *undo = sample.edit->Item(0);

    MenuDispatcher::runEnabling(&sample.bar);
    EXPECT_TRUE(sample.zeroTime->Enabled()) << "its window takes it";
    EXPECT_FALSE(sample.save->Enabled()) << "nothing takes it";
    EXPECT_TRUE(undo->Enabled()) << "idle";
    EXPECT_TRUE(sample.edit->Enabled()) << "menus stay enabled";

    // Turned on by hand after the refresh, as a window's code might do, so the item can be chosen
    // although nothing takes it.
    sample.save->setEnabled(true);
    EXPECT_FALSE(MenuDispatcher::choose(sample.save));
    // Undo gives false as well, since nothing ran, but as an idle item it does not reach the hook:
    // the list below holds Save only.
    EXPECT_FALSE(MenuDispatcher::choose(undo));
    EXPECT_TRUE(MenuDispatcher::choose(sample.zeroTime));
    EXPECT_EQ(dead, QStringList{QStringLiteral("File > Save")});

    window->construct = [](MenuItem *base, int, int) {
        base->Append(new MenuItem(QStringLiteral("Left")));
        base->Append(new MenuItem(QStringLiteral("Untaken")));
        return true;
    };
    // Chooses "Left" first, which the window takes, and then "Untaken", for which the window
    // answers false. Only the second is added to the list, and its path is the text alone because
    // the contextual menu has no title above it.
    for (int chosen : {0, 1}) {
        MenuRenderer::setPopUpHook([chosen](MenuItem *base) { return base->Item(chosen); });
        window->showContextualMenuAt(5, 5);
    }
    EXPECT_EQ(dead, (QStringList{QStringLiteral("File > Save"), QStringLiteral("Untaken")}));
}

void pressKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers)
{
    // Sent directly and handled before this function returns, so a test can check the result on
    // its next line. If the widget ignores the key, Qt offers it to the widget's parents.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &event);
}

TEST_F(MenuTest, EnablingRunsBeforeAShortcutActs)
{
    HandlingWindow *window = frontWindow();
    // With automatic enabling off, only the window's own code can turn Save on, so the result
    // shows whether that code ran before the key was acted on.
    sample.save->setAutoEnable(false);
    bool enableSave = false;
    int saves = 0;
    window->enabling = [&] {
        if (enableSave)
            sample.save->Enable();
    };
    window->addMenuHandler(QStringLiteral("FileSave"), [&] {
        ++saves;
        return true;
    });

    // The first press refreshes the menus and finds Save off, although it has a handler. The count
    // shows that one press makes one refresh.
    pressKey(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0) << "disabled by the refresh";
    EXPECT_EQ(window->heard.count(QStringLiteral("enable")), 1);

    enableSave = true;
    pressKey(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
}

TEST_F(MenuTest, SharedShortcutGoesToTheEnabledVisibleItem)
{
    HandlingWindow *window = frontWindow();
    // Both items carry the same keys in different menus, so the dispatcher has to choose between
    // them.
    MenuItem *saveAs = item(QStringLiteral("FileSaveAs"), QStringLiteral("Save As"), QStringLiteral("Cmd+Option+S"));
    MenuItem *saveView = item(QStringLiteral("SaveView"), QStringLiteral("Save View"), QStringLiteral("Cmd+Option+S"));
    sample.file->Append(saveAs);
    sample.options->Append(saveView);
    QStringList calls;
    for (const QString &name : {QStringLiteral("FileSaveAs"), QStringLiteral("SaveView")}) {
        // The name is copied into the handler because the loop variable is gone by the time the
        // handler runs.
        MenuDispatcher::addAppMenuHandler(name, [&calls, name] {
            calls << name;
            return false;
        });
    }
    const QKeyCombination key(Qt::ControlModifier | Qt::AltModifier, Qt::Key_S);

    // The item is turned off inside the enabling event, because a state set before the key press
    // would be reset by the refresh that the press starts.
    window->enabling = [&] { saveAs->setEnabled(false); };
    pressKey(window, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(calls, QStringList{QStringLiteral("SaveView")});

    // Both enabled, the options menu hidden: the visible one wins.
    window->enabling = nullptr;
    // Hides the menu and not the item: Save View itself stays visible, but it counts as hidden
    // because the menu it is in is.
    sample.options->setVisible(false);
    // shortcutTarget tells which item a key would choose, without running its command.
    EXPECT_EQ(MenuDispatcher::shortcutTarget(&sample.bar, key), saveAs);

    // Both enabled and visible: the one the front window handles wins.
    sample.options->setVisible(true);
    // The application has handlers for both items, so those cannot decide. The window's handler
    // for Save View does.
    window->addMenuHandler(QStringLiteral("SaveView"), [] { return true; });
    EXPECT_EQ(MenuDispatcher::shortcutTarget(&sample.bar, key), saveView);
}

TEST_F(MenuTest, AKeyNoHandlerTakesGoesOnToTheWidgetOnce)
{
    HandlingWindow *window = frontWindow();
    // A plain QWidget ignores key presses, which makes the key travel up to the window.
    auto *field = new QWidget;
    window->placeControl(field, 10, 10, 100, 20);
    // Undo is enabled but unhandled: the key travels on from the field to its
    // parents, and the refresh still runs once.
    pressKey(field, Qt::Key_Z, Qt::ControlModifier);
    // The same press can pass the menu code at more than one widget on its way up; a count above 1
    // would mean that it refreshed the menus again.
    EXPECT_EQ(window->heard.count(QStringLiteral("enable")), 1);
}

// A submenu whose items are all greyed shows greyed, whatever its own
// enabling, and the key of a greyed item in it does nothing; once one of
// its items is enabled it shows enabled, also while its menu is open.
TEST_F(MenuTest, ASubmenuOfGreyedItemsShowsGreyedAndTheirKeysDoNothing)
{
    HandlingWindow *window = frontWindow();
    MenuItem *x1 = sample.bar.Lookup(QStringLiteral("StretchLineX1"), 0);
    MenuItem *x2 = sample.bar.Lookup(QStringLiteral("StretchLineX1"), 1);
    x1->setKeyboardShortcut(QStringLiteral("Cmd+1"));
    MenuItem *nested = item(QStringLiteral("StretchMore"), QStringLiteral("More"));
    // The menu is now Options > Stretch > X 1, X 2 and More > X 4, so Stretch has an item two
    // levels down that can be chosen.
    sample.stretch->Append(nested);
    MenuItem *x4 = item(QStringLiteral("StretchLineX4"), QStringLiteral("X 4"));
    nested->Append(x4);
    QStringList calls;
    // All the items have a handler, so automatic enabling would turn them on. What greys them is
    // only the enabling code below.
    window->addMenuHandler(QStringLiteral("StretchLineX1"), heardBy(calls, QStringLiteral("stretch")));
    window->addMenuHandler(QStringLiteral("StretchLineX4"), heardBy(calls, QStringLiteral("x4")));
    window->addMenuHandler(QStringLiteral("ZeroTime"), heardBy(calls, QStringLiteral("zero")));
    // The items the enabling code leaves on. The code reads the list anew at each refresh, so
    // changing it takes effect when a menu is opened or a key is pressed.
    QList<MenuItem *> offered;
    window->enabling = [&] {
        for (MenuItem *i : {x1, x2, x4})
            i->setEnabled(offered.contains(i));
    };
    auto *rendering = window->qtMenuBar()->findChild<MenuRenderer *>();
    // Opening Options runs the refresh, so the state read is the one a user would see. The check
    // inside is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    const auto shownEnabled = [&](MenuItem *submenu) {
        QMenu *options = MenuClicks::open(window->qtMenuBar(), QStringLiteral("Options"));
        EXPECT_TRUE(options);
        const bool enabled = rendering->actionFor(submenu)->isEnabled();
        if (options)
            options->hide();
        return enabled;
    };

    EXPECT_FALSE(shownEnabled(sample.stretch)) << "every item greyed, the nested submenu's too";
    EXPECT_TRUE(sample.stretch->Enabled()) << "its own enabling left it on";
    // Zero Time stands in the same menu and stays on, so it is not the whole Options menu that is
    // greyed.
    EXPECT_TRUE(rendering->actionFor(sample.zeroTime)->isEnabled());
    pressKey(window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(calls.isEmpty()) << "the key of a greyed item";

    // X 4 is inside More, which is inside Stretch; one enabled item has to ungrey both menus above
    // it.
    offered = {x4};
    EXPECT_TRUE(shownEnabled(sample.stretch)) << "an item of its submenu can be chosen";
    EXPECT_TRUE(shownEnabled(nested));

    // Live: an item enabled while the menu is open ungreys its submenu.
    offered = {};
    QMenu *options = MenuClicks::open(window->qtMenuBar(), QStringLiteral("Options"));
    ASSERT_TRUE(options);
    QAction *stretch = rendering->actionFor(sample.stretch);
    ASSERT_FALSE(stretch->isEnabled());
    // Changes the item directly, with no refresh to help: the rendering has to notice the change
    // by itself.
    x2->setEnabled(true);
    // The submenu's state may follow a little later through the event loop, so the test waits up
    // to a second for it.
    EXPECT_TRUE(QTest::qWaitFor([stretch] { return stretch->isEnabled(); }, 1000));
    options->hide();
    // The key press refreshes the menus again with nothing offered. X 1, which has this key, stays
    // off even though its submenu was shown enabled a moment ago.
    pressKey(window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(calls.isEmpty()) << "X 1 is still greyed";
}

TEST_F(MenuTest, PropertyChangesShowInEveryRenderingAtOnce)
{
    // Two bars render one model, as two windows do, so a change must reach both.
    QMenuBar qtBarA, qtBarB;
    MenuRenderer a(&sample.bar, &qtBarA);
    MenuRenderer b(&sample.bar, &qtBarB);
    for (MenuRenderer *r : {&a, &b}) {
        ASSERT_NE(r->actionFor(sample.save), nullptr);
        // Qt's menus show what follows the tab in the shortcut column. The keys are written the
        // way the platform writes them, so the expected text is built and not spelled out.
        EXPECT_EQ(r->actionFor(sample.save)->text(), QStringLiteral("Save\t") + QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
        // If the action had the shortcut itself, Qt would act on the key too, without the refresh
        // the dispatcher runs first.
        EXPECT_TRUE(r->actionFor(sample.save)->shortcut().isEmpty()) << "keys are the dispatcher's";
    }

    // No event loop runs between these changes and the checks, so they must reach the actions
    // directly.
    sample.save->setText(QStringLiteral("Save Timeline"));
    sample.save->setKeyboardShortcut(QString());
    sample.save->setChecked(true);
    sample.save->setEnabled(false);
    sample.zeroTime->setVisible(false);
    for (MenuRenderer *r : {&a, &b}) {
        QAction *save = r->actionFor(sample.save);
        EXPECT_EQ(save->text(), QStringLiteral("Save Timeline"));
        EXPECT_TRUE(save->isChecked());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(r->actionFor(sample.zeroTime)->isVisible());
    }

    // Structure: an appended item shows, a closed one goes, an entry that
    // receives items becomes a submenu.
    MenuItem *added = item(QStringLiteral("FileClose"), QStringLiteral("Close"));
    sample.file->Append(added);
    // Starts as a plain entry with no items and is given one only after it has been rendered, so
    // its existing action has to turn into a submenu.
    MenuItem *recent = item(QStringLiteral("FileOpenRecent"), QStringLiteral("Open Recent"));
    sample.file->Append(recent);
    recent->Append(groupItem(QStringLiteral("OpenRecentFiles"), 0, QStringLiteral("No Files")));
    // Takes "X 2" out of the group, which leaves Stretch with one entry.
    sample.bar.Lookup(QStringLiteral("StretchLineX1"), 1)->Close();
    for (MenuRenderer *r : {&a, &b}) {
        QMenu *fileMenu = r->menuFor(sample.file);
        ASSERT_NE(fileMenu, nullptr);
        QStringList texts;
        // Cuts the shortcut off at the tab, so the list compares names only; a separator has no
        // text and is written as "-".
        for (QAction *action : fileMenu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text().section(QLatin1Char('\t'), 0, 0));
        EXPECT_EQ(texts, (QStringList{QStringLiteral("New"), QStringLiteral("Save Timeline"), QStringLiteral("-"),
                                      QStringLiteral("Close"), QStringLiteral("Open Recent")}));
        ASSERT_NE(r->menuFor(recent), nullptr);
        EXPECT_EQ(r->menuFor(recent)->actions().size(), 1);
        EXPECT_EQ(r->menuFor(sample.stretch)->actions().size(), 1);
    }
}

TEST(MenuLabels, AmpersandMarksTheKeyLetterOnlyBeforeALetter)
{
    // In a Qt label a single "&" underlines the next letter and "&&" shows one ampersand. So
    // "Cu&t" stays as it is, "Tom & Jerry" and "Fish &" get theirs doubled because no letter
    // follows, and "R&&D" is already doubled and must not grow.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("&Copy"), QStringLiteral("&Copy")},
        {QStringLiteral("Cu&t"), QStringLiteral("Cu&t")},
        {QStringLiteral("Tom & Jerry"), QStringLiteral("Tom && Jerry")},
        {QStringLiteral("R&&D"), QStringLiteral("R&&D")},
        {QStringLiteral("Fish &"), QStringLiteral("Fish &&")},
    };
    for (const auto &[text, label] : cases) {
        MenuItem entry(text);
        EXPECT_EQ(MenuRenderer::actionText(&entry), label) << text.toStdString();
    }
    // A name the user chose shows as typed.
    MenuItem name(QStringLiteral("R&D"));
    // As ordinary text "R&D" would underline the D and lose the ampersand. Literal text has it
    // doubled even before a letter.
    name.setLiteralText(true);
    EXPECT_EQ(MenuRenderer::actionText(&name), QStringLiteral("R&&D"));
}

// A name the user gave (a saved view's, which may be a document's name of
// 255 bytes) is cut in the middle with "…" in its item, its start and end
// kept, so the menu stays narrower than the screen; a short name shows
// whole. A name of few characters may be as wide, in any script and below
// the CJK ideographs too: twenty U+FDFD (each wider than forty average
// characters), the two- and three-em dashes, Tamil's year sign, Myanmar's
// AU, Javanese's left rerenggan.
TEST_F(MenuTest, ALongNameIsCutInTheMiddleSoItsMenuFitsTheScreen)
{
    // The second name is 85 characters of three bytes each in UTF-8, which makes 255 bytes. The
    // names of 20 characters check that the cut goes by the width on the screen, since a limit on
    // the number of characters would let them through whole.
    const struct {
        QString name;
        int ends; // the characters of each end the cut keeps at least
    } cases[] = {
        {QStringLiteral("Rome ") + QString(240, QLatin1Char('x')) + QStringLiteral(" AD.zorv"), 4},
        {QString(85, QChar(0x6642)), 4},
        {QString(20, QChar(0xFDFD)), 1},
        {QStringLiteral("x") + QString(19, QChar(0xFDFD)), 1},
        {QString(20, QChar(0x2E3B)), 1},
        {QString(20, QChar(0x2E3A)), 1},
        {QStringLiteral("x") + QString(19, QChar(0x2E3A)), 1},
        {QString(20, QChar(0x0BF5)), 1},
        {QString(20, QChar(0x102A)), 1},
        {QString(20, QChar(0xA9C1)), 1},
    };
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const auto &[name, ends] : cases) {
        SCOPED_TRACE(name.toStdString());
        // A new menu tree for each name, so the long name is always the third entry of Stretch and
        // no earlier one adds to the width.
        SampleBar bar;
        bar.stretch->Append(groupItem(QStringLiteral("StretchLineX1"), 2, name));
        QMenuBar qtBar;
        MenuRenderer renderer(&bar.bar, &qtBar);
        QMenu *menu = renderer.menuFor(bar.stretch);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 3);
        // The short neighbour must stay whole; only the name that is too long is cut.
        EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("X 2"));
        const QString shown = menu->actions()[2]->text();
        EXPECT_TRUE(shown.startsWith(name.left(ends))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(name.right(ends))) << shown.toStdString();
        // Exactly one "…" means that the name was cut, and cut in one place only.
        EXPECT_EQ(shown.count(QChar(0x2026)), 1) << shown.toStdString();
        // The bound is half the screen, stricter than just fitting. sizeHint gives the width
        // without showing the menu.
        EXPECT_LT(menu->sizeHint().width(), screen / 2) << "the menu is " << menu->sizeHint().width() << " wide";
    }
}

TEST_F(MenuTest, ContextualMenuChoiceGoesToTheWindow)
{
    HandlingWindow *window = frontWindow();
    QPoint asked;
    window->construct = [&](MenuItem *base, int x, int y) {
        asked = QPoint(x, y);
        base->Append(new MenuItem(QStringLiteral("Left")));
        base->Append(new MenuItem(QStringLiteral("Right")));
        return true;
    };
    // Stands in for the pop-up: it gets the filled menu and returns the item the user would have
    // clicked, here the second.
    MenuRenderer::setPopUpHook([](MenuItem *base) { return base->Item(1); });
    window->showContextualMenuAt(30, 40);
    // The coordinates reach the window's code as they were given.
    EXPECT_EQ(asked, QPoint(30, 40));
    EXPECT_TRUE(window->heard.contains(QStringLiteral("contextual Right")));
}

TEST_F(MenuTest, FailureInAHandlerReachesTheUnhandledHandlerAndEndsTheCommand)
{
    HandlingWindow *window = frontWindow();
    QStringList reported;
    // Returning true tells the application that the failure has been dealt with. The kind is noted
    // by name, so the test sees that the exception arrives with its own type.
    Application::setUnhandledExceptionHandler([&](const RuntimeException &e) {
        reported << e.kindName();
        return true;
    });
    // The return type is written out because a body that only throws would be taken as returning
    // nothing, and a handler must return bool.
    window->addMenuHandler(QStringLiteral("FileSave"), []() -> bool {
        throw NilObjectException(QStringLiteral("no timeline"));
    });
    bool appRan = false;
    MenuDispatcher::addAppMenuHandler(QStringLiteral("FileSave"), [&] {
        appRan = true;
        return false;
    });
    // The command is started by a key event, so the exception has to be caught before it gets back
    // into Qt, which does not support exceptions passing through its event handling.
    EXPECT_NO_THROW(pressKey(window, Qt::Key_S, Qt::ControlModifier));
    EXPECT_EQ(reported, QStringList{QStringLiteral("NilObjectException")});
    // A failure is not the same as answering false: the command ends there and is not passed on to
    // the application.
    EXPECT_FALSE(appRan);
}

} // namespace
