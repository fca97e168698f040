// The window menus of the application's bar as the user meets them: each
// window's bar shows its own "Options" menu only, also once another window
// has closed and before the window manager activates the next one. Keys go
// to the windows as a user's do (SampleWindowsFixture.h: also under Xvfb and
// openbox).

#include "SampleWindowsFixture.h"
#include "app/Menu.h"
#include "MenuClicks.h"
#include "app/WindowClass.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "picture/NewGraph.h"
#include "platform/ApplicationWindow.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QToolButton>
#include <functional>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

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

// Whether every title the window's bar shows is whole (see below).
bool everyTitleWhole(Window &w)
{
    QMenuBar *bar = w.qtMenuBar();
    if (!bar)
        return false;
    const auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    if (extension && extension->isVisible())
        return false;
    for (QAction *a : bar->actions()) {
        const QRect place = bar->actionGeometry(a);
        if (a->isVisible() && (place.isEmpty() || !bar->rect().contains(place)))
            return false;
    }
    return true;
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

// How another program takes a window off the screen.
enum class TakenAway { Closed, Minimised };

// Another program takes w off the screen, as a task bar or a script does:
// under X it asks the window manager to close the window (wmctrl -c, the
// manager's _NET_CLOSE_WINDOW) or to iconify it (xdotool windowminimize).
// Offscreen, with no manager, Qt's own close and minimise stand in.
void anotherProgramTakesAway(Window &w, TakenAway how)
{
    if (!underX()) {
        if (how == TakenAway::Closed) {
            QCloseEvent close;
            QCoreApplication::sendEvent(w.windowHandle(), &close);
        } else {
            w.showMinimized();
        }
        return;
    }
    const QString id = QStringLiteral("0x") + QString::number(w.windowHandle()->winId(), 16);
    QProcess other;
    if (how == TakenAway::Closed)
        other.start(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id});
    else
        other.start(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), id});
    EXPECT_TRUE(other.waitForFinished(5000) && other.exitCode() == 0)
        << other.program().toStdString() << ": " << other.readAllStandardError().toStdString();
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
        EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{QStringLiteral("ListsMenu")});
        EXPECT_EQ(optionsTitles(*list).size(), 1);

        press(list, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Window3::Find()) << "Ctrl+Shift+W closes the list";
        EXPECT_FALSE(MenuClicks::shownWindowMenus().contains(QStringLiteral("ListsMenu")))
            << "the list's menu stays after the list closed";

        // The window manager activates the window it picks; the user then
        // picks the editor, should it have picked another (becomesActive).
        ASSERT_TRUE(becomesActive(editor));
        if (QMenu *options = openLastOptionsMenu(*editor)) {
            keepScreen(QStringLiteral("window-menus-") + QString::fromLatin1(e.name).replace(u' ', u'-'));
            options->hide();
        }
        EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{QStringLiteral("RecordOptions")});
        EXPECT_EQ(optionsTitles(*editor).size(), 1);
        editor->Close();
    }
}

// The window system's focus changes kept from Qt while it lives: the
// focus stays, for Qt, where it was, as when a window manager does not
// focus a new window (openbox's guard against stolen focus, on a busy
// machine).
class FocusKeptWhereItWas : public QAbstractNativeEventFilter {
public:
    FocusKeptWhereItWas() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~FocusKeptWhereItWas() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        // The X protocol's event codes and the head of a PropertyNotify
        // event, spelt out: the tests build without the xcb headers.
        enum : int { FocusIn = 9, FocusOut = 10, PropertyNotify = 28, ClientMessage = 33 };
        struct PropertyNotifyHead {
            std::uint8_t responseType, pad;
            std::uint16_t sequence;
            std::uint32_t window;
        };
        const auto *event = static_cast<const PropertyNotifyHead *>(message);
        const int kind = event->responseType & 0x7f;
        // The manager's WM_TAKE_FOCUS comes as a client message.
        if (kind == FocusIn || kind == FocusOut || kind == ClientMessage)
            return true;
        // Qt also reads the active window off the root's _NET_ACTIVE_WINDOW.
        return kind == PropertyNotify && !QWidget::find(event->window);
    }
};

// A list opened and closed again while the system's focus stayed on the
// editor: Qt tells the editor of no new activation, and it is still the
// front window, with its menus, not a window the user types into while
// the program holds none in front.
TEST_F(WindowMenus, AListTheManagerNeverFocusedLeavesTheEditorInFront)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "the focus kept back is the X window system's";
    ASSERT_TRUE(main && becomesActive(main));
    press(main, Qt::Key_E);
    Window *editor = Window1::Find();
    ASSERT_TRUE(editor && becomesActive(editor));
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QApplication::activeWindow() == editor; }, 10000));
    const FocusKeptWhereItWas kept;
    press(editor, Qt::Key_L);
    ASSERT_TRUE(Window3::Find());
    EXPECT_EQ(Window::ActiveWindow(), Window3::Find()) << "a list the program shows is its front window";
    press(Window3::Find(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(Window3::Find());
    EXPECT_TRUE(QTest::qWaitFor([editor] { return Window::ActiveWindow() == editor; }, 5000))
        << "front: " << (Window::ActiveWindow() ? qPrintable(Window::ActiveWindow()->Title()) : "none");
    EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{QStringLiteral("RecordOptions")});
    editor->Close();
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
    EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{QStringLiteral("TimelineOptions")}) << "with the picture in front";
    picture->close(); // its frame's close box
    EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{QStringLiteral("TimelineOptions")}) << "once the picture closed";
    ASSERT_TRUE(main->z1isALine);
    press(main, Qt::Key_Y);
    EXPECT_FALSE(main->z1isALine) << "Ctrl+Y (Options > Time Circle) did not act in the timeline window";
}

// A search from the timeline window: the Found window it opens has no
// "Options" menu of its own, so its bar shows none.
TEST_F(WindowMenus, TheFoundWindowShowsNoOtherWindowsOptionsMenu)
{
    ASSERT_TRUE(main && becomesActive(main));
    EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{QStringLiteral("TimelineOptions")});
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
    EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{});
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
    // The window manager's frame and any resize it asks for come after the
    // activation: the window is shown framed, and its titles whole once
    // the resize is done, or never.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(categories->windowHandle()));
    const bool managed = QGuiApplication::platformName() != QLatin1String("offscreen");
    ASSERT_TRUE(QTest::qWaitFor(
        [categories, managed] { return !managed || categories->frameGeometry() != categories->geometry(); }, 5000));
    // Whole or not, the loop below checks the titles in either order.
    (void)QTest::qWaitFor([categories] { return everyTitleWhole(*categories); }, 2000);
    keepScreen(QStringLiteral("window-menus-categories"));
    // In front, and behind the timeline window, whose "Options" menu then
    // takes room in every bar.
    for (Window *front : {static_cast<Window *>(categories), static_cast<Window *>(main)}) {
        SCOPED_TRACE(front == main ? "behind the timeline window" : "in front");
        userActivates(front);
        ASSERT_TRUE(becomesActive(front));
        (void)QTest::qWaitFor([categories] { return everyTitleWhole(*categories); }, 2000);
        expectEveryTitleWhole(*categories);
    }
}

// A user's runs: ZORV Windows > Hide All chosen from the bar of the
// timeline, an editor, a list or the database window. The bare bar that
// then shows holds the application's menus only: no window menu, none of
// the Edit menu's window items, and every item it enables runs a command.
TEST_F(WindowMenus, AfterHideAllTheBareBarShowsTheApplicationsMenusOnly)
{
    const QString testName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZORV"));
    const auto restoreName = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(testName); });
    ApplicationWindow bare(QStringLiteral("ZORV"), MenuDispatcher::appMenuBar());
    const NamedWindow fronts[] = {
        {"timeline", [this] { return main; }},
        {"event editor", [this] { press(main, Qt::Key_E); return static_cast<Window *>(Window1::Find()); }},
        {"events list", [this] { press(main, Qt::Key_L); return static_cast<Window *>(Window3::Find()); }},
        {"span list", [this] { press(main, Qt::Key_K); return static_cast<Window *>(SpanList::Find()); }},
        {"database window", connectedDatabaseWindow},
    };
    for (const auto &f : fronts) {
        SCOPED_TRACE(f.name);
        main->Show();
        ASSERT_TRUE(becomesActive(main));
        Window *front = f.open();
        ASSERT_TRUE(front && becomesActive(front));
        ASSERT_FALSE(MenuClicks::shownWindowMenus().isEmpty()) << "the window shows a menu of its own";
        ASSERT_TRUE(MenuClicks::choose(*front, QStringLiteral("ZORV Windows"), QStringLiteral("Hide All")));
        // The bare bar comes, and the window system has told the program
        // all it will of the windows that went.
        // A busy openbox may leave the bare window unfocused: the user picks it.
        const auto bareInFront = [&] { return !Window::FrontVisibleWindow() && bare.isActiveWindow(); };
        if (!QTest::qWaitFor(bareInFront, 3000) && bare.isVisible())
            userActivates(&bare);
        ASSERT_TRUE(QTest::qWaitFor(bareInFront, 10000));
        QCoreApplication::processEvents();
        const QString shot = QStringLiteral("bare-bar-after-hide-all-from-") + QString::fromLatin1(f.name).replace(u' ', u'-');
        keepScreen(shot);
        // Its Edit menu as the user opens it.
        if (QAction *edit = MenuClicks::actionTitled(bare.qtMenuBar()->actions(), QStringLiteral("Edit"))) {
            QTest::mouseClick(bare.qtMenuBar(), Qt::LeftButton, {}, bare.qtMenuBar()->actionGeometry(edit).center());
            if (QTest::qWaitFor([edit] { return edit->menu()->isVisible(); }, 2000))
                keepScreen(shot + QStringLiteral("-edit"));
            edit->menu()->hide();
        }
        EXPECT_EQ(MenuClicks::shownWindowMenus(), QStringList{});
        QStringList titles;
        for (QAction *a : bare.qtMenuBar()->actions())
            if (a->isVisible())
                titles << a->text().remove(QLatin1Char('&'));
        EXPECT_EQ(titles, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("ZORV Windows"),
                                       QStringLiteral("ZORV")}));
        // Every item shown enabled, as the menus' opening enables them, has a command.
        const QStringList dead = itemsWithNoCommand(MenuDispatcher::appMenuBar());
        EXPECT_TRUE(dead.isEmpty()) << "enabled in the bare bar with no command: "
                                    << dead.join(QStringLiteral("; ")).toStdString();
    }
}

// Another program closes or iconifies the timeline window while one of its
// bar's menus is open. The menu goes with the window, and an item of it
// chosen as the window went (the click that came meanwhile) acts on no
// other window: neither the events list that comes forward nor the
// timeline window now off the screen prints, asks or opens a window.
TEST_F(WindowMenus, AMenuLeavesWithItsWindowAndItsItemsActOnNoOther)
{
    for (const char *tool : {"wmctrl", "xdotool"}) {
        const bool found = !underX() || !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
        ASSERT_TRUE(found) << tool << " is missing (scripts/packages.sh installs it)";
    }
    const struct {
        const char *name;
        TakenAway how;
        const char *menu;
        const char *item;
    } forms[] = {
        {"closed, File > Print", TakenAway::Closed, "File", "Print"},
        {"closed, Options > Picture", TakenAway::Closed, "Options", "Picture..."},
        {"closed, Options > Span Sizes Graph", TakenAway::Closed, "Options", "Span Sizes Graph"},
        {"minimised, File > Print", TakenAway::Minimised, "File", "Print"},
    };
    // Printing is ready, so that a print goes as far as its settings sheet
    // or the printer dialog; whatever it printed is counted.
    PrintingModule::theps = std::make_shared<PrinterSetup>();
    PrintingModule::thePrintSettings = PrintingModule::theps->SetupString();
    int printed = 0;
    PrinterSetup::setGraphicsHook([&printed](PrinterSetup &) -> std::unique_ptr<PrinterGraphics> {
        ++printed;
        return nullptr;
    });
    const auto restore = qScopeGuard([] {
        PrinterSetup::setGraphicsHook(nullptr);
        PrintingModule::theps.reset();
        PrintingModule::thePrintSettings.clear();
    });
    for (const auto &f : forms) {
        SCOPED_TRACE(f.name);
        main->Show();
        ASSERT_TRUE(becomesActive(main));
        press(main, Qt::Key_L); // the events list, which comes forward once the timeline goes
        ASSERT_TRUE(Window3::Find() && becomesActive(Window3::Find()));
        main->Show();
        ASSERT_TRUE(becomesActive(main));

        QMenu *menu = MenuClicks::open(main->qtMenuBar(), QString::fromLatin1(f.menu));
        ASSERT_TRUE(menu) << "the menu opens";
        const QPointer<QAction> item = MenuClicks::actionTitled(menu->actions(), QString::fromUtf8(f.item));
        ASSERT_TRUE(item && item->isEnabled());
        const QString shot = QStringLiteral("menu-leaves-with-its-window-")
                             + QString::fromLatin1(f.name).remove(u',').remove(u'>').simplified().replace(u' ', u'-');
        keepScreen(shot + QStringLiteral("-open"));

        std::vector<Window *> shownBefore;
        for (int i = 0; i < Window::WindowCount(); ++i)
            if (Window::WindowAt(i)->isVisible())
                shownBefore.push_back(Window::WindowAt(i));
        QStringList acted;
        Window::setModalHook([&acted](Window *asked) {
            acted << windowClassName(asked) + QStringLiteral(" shown modally")
                         + (asked->owner() ? QStringLiteral(" over ") + windowClassName(asked->owner()) : QString());
            asked->Close();
        });
        anotherProgramTakesAway(*main, f.how);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isVisible() || main->isMinimized(); }, 10000))
            << "the window left the screen";
        // The window manager unmaps the frame in its own time: a menu that
        // stays is seen staying after a while.
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000))
            << "the menu stays on screen after its window went";
        EXPECT_FALSE(QApplication::activePopupWidget()) << "a popup stays open";
        keepScreen(shot + QStringLiteral("-gone"));

        ASSERT_TRUE(item) << "the item went with its menu";
        item->trigger(); // chosen, as the window went
        QTest::qWait(300);
        Window::setModalHook(nullptr);
        std::vector<QPointer<Window>> opened;
        for (int i = 0; i < Window::WindowCount(); ++i) {
            Window *w = Window::WindowAt(i);
            if (w->isVisible() && std::find(shownBefore.begin(), shownBefore.end(), w) == shownBefore.end()) {
                acted << windowClassName(w) + QStringLiteral(" shown");
                opened.emplace_back(w);
            }
        }
        for (const ShownDialog &d : ScriptedDialogs::shown())
            acted << d.text();
        if (printed > 0)
            acted << QStringLiteral("printed");
        EXPECT_TRUE(acted.isEmpty()) << "the item acted: " << acted.join(QStringLiteral("; ")).toStdString();
        ScriptedDialogs::clear();
        printed = 0;
        for (const QPointer<Window> &w : opened)
            if (w)
                w->Close();
        if (Window3 *list = Window3::Find())
            list->Close();
    }
}
