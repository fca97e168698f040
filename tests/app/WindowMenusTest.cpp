// The window menus of the application's bar as the user meets them: each
// window's bar shows its own "Options" menu only, also once another window
// has closed and before the window manager activates the next one. Keys go
// to the windows as a user's do (SampleWindowsFixture.h: also under Xvfb and
// openbox).

#include "SampleWindowsFixture.h"
#include "app/Menu.h"
#include "MenuClicks.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "lists/Window3.h"
#include "picture/NewGraph.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/TextField.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The window menus the application's bar shows, by name.
QStringList shownWindowMenus()
{
    QStringList shown;
    MenuBar *bar = MenuDispatcher::appMenuBar();
    for (const QString &name : bar->windowMenus()) {
        if (MenuItem *menu = bar->Child(name); menu && menu->Visible())
            shown << name;
    }
    return shown;
}

// The menus titled "Options" the window's own Qt bar shows.
QList<QAction *> optionsTitles(Window &w)
{
    QList<QAction *> shown;
    if (QMenuBar *bar = w.qtMenuBar()) {
        for (QAction *a : bar->actions()) {
            if (a->isVisible() && a->text().remove(QLatin1Char('&')) == QLatin1String("Options"))
                shown << a;
        }
    }
    return shown;
}

// The window's last "Options" menu opened, if it shows one.
QMenu *openLastOptionsMenu(Window &w)
{
    const QList<QAction *> titles = optionsTitles(w);
    if (titles.isEmpty() || !titles.back()->menu())
        return nullptr;
    QMenu *menu = titles.back()->menu();
    menu->popup(w.mapToGlobal(w.qtMenuBar()->actionGeometry(titles.back()).bottomLeft()));
    return menu;
}

// Every title the window's bar shows is whole, the program's name last:
// none cut at the window's edge or folded behind the extension button.
void expectEveryTitleWhole(Window &w)
{
    QMenuBar *bar = w.qtMenuBar();
    ASSERT_TRUE(bar);
    const auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_FALSE(extension && extension->isVisible()) << "titles folded behind the extension button";
    QStringList shown;
    for (QAction *a : bar->actions()) {
        if (!a->isVisible())
            continue;
        const QRect place = bar->actionGeometry(a);
        shown << a->text().remove(QLatin1Char('&'));
        EXPECT_TRUE(!place.isEmpty() && bar->rect().contains(place))
            << shown.last().toStdString() << " at " << place.left() << ".." << place.right() << " in a bar of "
            << bar->width();
    }
    EXPECT_EQ(shown.last(), QStringLiteral("ZORV")) << shown.join(u',').toStdString();
}

} // namespace

class WindowMenus : public SampleWindowsFixture {};

// The steps: an editor, its list, the list closed with Ctrl+Shift+W.
TEST_F(WindowMenus, ClosingAListLeavesTheEditorItsOwnOptionsMenuOnly)
{
    const struct {
        const char *name;
        Qt::Key key;
        std::function<Window *()> editor;
    } editors[] = {
        {"event editor", Qt::Key_E, [] { return static_cast<Window *>(Window1::Find()); }},
        {"span editor", Qt::Key_R, [] { return static_cast<Window *>(Window2::Find()); }},
    };
    for (const auto &e : editors) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(main && becomesActive(main));
        press(main, e.key);
        Window *editor = e.editor();
        ASSERT_TRUE(editor && becomesActive(editor));
        press(editor, Qt::Key_L);
        Window3 *list = Window3::Find();
        ASSERT_TRUE(list && becomesActive(list));
        EXPECT_EQ(shownWindowMenus(), QStringList{QStringLiteral("ListsMenu")});
        EXPECT_EQ(optionsTitles(*list).size(), 1);

        press(list, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Window3::Find()) << "Ctrl+Shift+W closes the list";
        EXPECT_FALSE(shownWindowMenus().contains(QStringLiteral("ListsMenu")))
            << "the list's menu stays after the list closed";

        // The window manager activates the window it picks; the user then
        // clicks into the editor, should it have picked another.
        if (!QTest::qWaitFor([editor] { return Window::ActiveWindow() == editor; }, 1000))
            editor->activateWindow();
        ASSERT_TRUE(becomesActive(editor));
        if (QMenu *options = openLastOptionsMenu(*editor)) {
            keepScreen(QStringLiteral("window-menus-") + QString::fromLatin1(e.name).replace(u' ', u'-'));
            options->hide();
        }
        EXPECT_EQ(shownWindowMenus(), QStringList{QStringLiteral("RecordOptions")});
        EXPECT_EQ(optionsTitles(*editor).size(), 1);
        editor->Close();
    }
}

// A window with a bar of its own (the picture's) leaves the application's
// bar alone: while it is in front and once it has closed, the timeline's
// Options menu stays, and its keys act in the timeline window behind it
// before any window manager activates that again (offscreen, none does).
TEST_F(WindowMenus, APictureWindowLeavesTheTimelineItsMenusAndKeys)
{
    ASSERT_TRUE(main && becomesActive(main));
    press(main, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_FALSE(RecordsModule::w_LinePics.empty());
    NewGraph *picture = RecordsModule::w_LinePics.back().get();
    ASSERT_TRUE(picture && becomesActive(picture)) << "Ctrl+Alt+P opens the picture window";
    keepScreen(QStringLiteral("window-menus-picture"));
    EXPECT_EQ(shownWindowMenus(), QStringList{QStringLiteral("TimelineOptions")}) << "with the picture in front";
    picture->close(); // its frame's close box
    EXPECT_EQ(shownWindowMenus(), QStringList{QStringLiteral("TimelineOptions")}) << "once the picture closed";
    ASSERT_TRUE(main->z1isALine);
    press(main, Qt::Key_Y);
    EXPECT_FALSE(main->z1isALine) << "Ctrl+Y (Options > Time Circle) did not act in the timeline window";
}

// A search from the timeline window: the Found window it opens has no
// "Options" menu of its own, so its bar shows none.
TEST_F(WindowMenus, TheFoundWindowShowsNoOtherWindowsOptionsMenu)
{
    ASSERT_TRUE(main && becomesActive(main));
    EXPECT_EQ(shownWindowMenus(), QStringList{QStringLiteral("TimelineOptions")});
    Window::setModalHook([](Window *w) {
        auto *search = dynamic_cast<WSearch *>(w);
        if (!search)
            return;
        // Typed into the search field, as the sheet shows it with the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(search->windowHandle()));
        QTest::keyClicks(search->EditField1(), QStringLiteral("era"));
        QTest::keyClick(search->EditField1(), Qt::Key_Return);
    });
    press(main, Qt::Key_F);
    Window::setModalHook(nullptr);
    Wfind *found = Window::FindAny<Wfind>();
    ASSERT_TRUE(found) << "searched for \"" << RecordsModule::searchstringtext.toStdString() << "\"";
    ASSERT_TRUE(becomesActive(found));
    ASSERT_TRUE(QTest::qWaitFor([found] { return !found->Running(); }, 10000));
    keepScreen(QStringLiteral("window-menus-found"));
    EXPECT_EQ(shownWindowMenus(), QStringList{});
    EXPECT_EQ(optionsTitles(*found).size(), 0);
}

// The category list's bar shows every title whole, its last one, the
// program's name, included: none cut at the window's edge or folded behind
// the bar's extension button.
TEST_F(WindowMenus, TheCategoryListShowsEveryMenuTitleWhole)
{
    // The program's name, as the program shows it.
    const QString testName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZORV"));
    const auto restoreName = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(testName); });
    ASSERT_TRUE(main && becomesActive(main));
    ASSERT_TRUE(MenuClicks::choose(*main, QStringLiteral("ZORV Windows"), QStringLiteral("EventCategories")));
    Wcategories *categories = Wcategories::Find();
    ASSERT_TRUE(categories && becomesActive(categories));
    QTest::qWait(300); // the window manager's frame and any resize it asks for
    keepScreen(QStringLiteral("window-menus-categories"));
    // In front, and behind the timeline window, whose "Options" menu then
    // takes room in every bar.
    for (Window *front : {static_cast<Window *>(categories), static_cast<Window *>(main)}) {
        SCOPED_TRACE(front == main ? "behind the timeline window" : "in front");
        front->activateWindow(); // the user's click into it
        ASSERT_TRUE(becomesActive(front));
        QTest::qWait(300);
        expectEveryTitleWhole(*categories);
    }
}
