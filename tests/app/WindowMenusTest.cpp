// The window menus of the application's bar as the user meets them: each
// window's bar shows its own "Options" menu only, also once another window
// has closed and before the window manager activates the next one. Keys go
// to the windows as a user's do (SampleWindowsFixture.h: also under Xvfb and
// openbox).

#include "SampleWindowsFixture.h"
#include "app/Menu.h"
#include "MenuClicks.h"
#include "app/WindowClass.h"
#include "database/WDatabase.h"
#include "database/wDbEdit.h"
#include "editors/TimeZoneHost.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "picture/NewGraph.h"
#include "platform/ApplicationWindow.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuRenderer.h"
#include "platform/PopupMenu.h"
#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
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

// The window's id as X tools take it.
QString xId(const QWidget &w)
{
    return QStringLiteral("0x") + QString::number(w.windowHandle()->winId(), 16);
}

// Another program brings w forward, as a task bar does (xdotool's
// activation is a pager's, which openbox grants). Offscreen, Qt's own
// activation stands in.
void anotherProgramActivates(QWidget &w)
{
    if (!underX()) {
        w.activateWindow();
        return;
    }
    runXTool({QStringLiteral("windowactivate"), xId(w)});
}

// The user presses keys (xdotool key names, one after another) wherever the
// X server's keyboard focus is.
void userPressesKeys(const QStringList &keys)
{
    runXTool(QStringList{QStringLiteral("key")} + keys);
}

// The user clicks button at a point of w with the X server's pointer, the
// hand coming from beside it (openbox focuses a window for a press after
// a motion only).
void userClicksAt(QWidget &w, QPoint at, int button = 1)
{
    const QPoint global = w.mapToGlobal(at);
    runXTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x() + 4),
              QString::number(global.y() + 3), QStringLiteral("mousemove"), QStringLiteral("--sync"),
              QString::number(global.x()), QString::number(global.y()), QStringLiteral("click"),
              QString::number(button)});
}

// Waits until every key typed before has been handled: F10, typed after
// them, opens a menu of the bar where the keys go, which Escape closes
// again. False when no menu opened.
bool keysBeforeHandled()
{
    userPressesKeys({QStringLiteral("F10")});
    const bool opened = QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 5000);
    userPressesKeys({QStringLiteral("Escape")});
    return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000) && opened;
}

// Waits until the commands queued before have run: a chosen item reaches its
// handlers from the event loop, and a call queued after it runs once it has.
void queuedCommandsRun()
{
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 5000));
}

// Runs during while the contextual menu that click opens is up (its own
// loop runs meanwhile), given the menu; true once the menu has come and gone.
bool whileContextualMenuShows(const std::function<void()> &click, const std::function<void(QMenu *)> &during)
{
    bool ran = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && !ran) {
            look.stop();
            ran = true;
            during(menu);
        }
    });
    look.start();
    click();
    return QTest::qWaitFor([&ran] { return ran && !QApplication::activePopupWidget(); }, 15000);
}

// The windows on screen now.
std::vector<QPointer<Window>> shownProgramWindows()
{
    std::vector<QPointer<Window>> shown;
    for (int i = 0; i < Window::WindowCount(); ++i)
        if (Window::WindowAt(i)->isVisible() && !Window::WindowAt(i)->isMinimized())
            shown.emplace_back(Window::WindowAt(i));
    return shown;
}

// What acted since before was taken: windows that came on screen, the
// questions asked (modal windows, through the modal hook, and dialogs).
QStringList actedSince(const std::vector<QPointer<Window>> &before, QStringList asked)
{
    for (const QPointer<Window> &w : shownProgramWindows())
        if (std::find(before.begin(), before.end(), w) == before.end())
            asked << windowClassName(w) + QStringLiteral(" shown");
    for (const ShownDialog &d : ScriptedDialogs::shown())
        asked << d.text();
    return asked;
}

} // namespace

class WindowMenus : public SampleWindowsFixture {
protected:
    void TearDown() override
    {
        MenuRenderer::setPopUpHook(nullptr);
        SampleWindowsFixture::TearDown();
    }
    // Questions are answered by closing them, and counted.
    void countQuestions()
    {
        Window::setModalHook([this](Window *asked) {
            m_asked << windowClassName(asked) + QStringLiteral(" asked");
            asked->Close();
        });
    }
    // What acted since before (actedSince), once the commands queued so far
    // have run; the count of questions starts again.
    QStringList takeActed(const std::vector<QPointer<Window>> &before)
    {
        queuedCommandsRun();
        const QStringList acted = actedSince(before, m_asked);
        m_asked.clear();
        ScriptedDialogs::clear();
        return acted;
    }
    // The events list opened, then the timeline brought in front of it;
    // null when either did not come to the front.
    Window3 *listBehindTheTimeline()
    {
        if (!main || !becomesActive(main))
            return nullptr;
        press(main, Qt::Key_L);
        Window3 *list = Window3::Find();
        if (!list || !becomesActive(list))
            return nullptr;
        userActivates(main);
        return becomesActive(main) ? list : nullptr;
    }
    void closeAllButMain()
    {
        for (int i = Window::WindowCount() - 1; i >= 0; --i)
            if (Window *w = Window::WindowAt(i); w && w != main && !w->drawerHost())
                w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList m_asked;
};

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
        queuedCommandsRun();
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

// Another program brings the events list forward while a menu of the
// timeline's bar is open, an item highlighted: the menu goes, and the keys
// the user types next act for the list in front. Return chooses nothing of
// the menu that went, and Ctrl+Shift+W closes the list, not the timeline.
TEST_F(WindowMenus, AMenuClosesAsAnotherProgramBringsAnotherWindowForward)
{
    if (!underX())
        GTEST_SKIP() << "another program's activation goes through the X window manager (app_xcb_windows)";
    const struct {
        const char *menu;
        const char *item;
    } menus[] = {{"Options", "Time Circle"}, {"File", "Save As..."}, {"Edit", "Find..."}};
    countQuestions();
    for (const auto &m : menus) {
        SCOPED_TRACE(m.menu);
        Window3 *list = listBehindTheTimeline();
        ASSERT_TRUE(list);
        QAction *title = MenuClicks::actionTitled(main->qtMenuBar()->actions(), QString::fromLatin1(m.menu));
        ASSERT_TRUE(title && title->menu());
        QMenu *menu = title->menu();
        userClicksAt(*main->qtMenuBar(), main->qtMenuBar()->actionGeometry(title).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << "the menu opens";
        QAction *item = MenuClicks::actionTitled(menu->actions(), QString::fromLatin1(m.item));
        ASSERT_TRUE(item && item->isEnabled());
        menu->setActiveAction(item); // highlighted, for Return to choose
        const QString shot = QStringLiteral("menu-another-window-forward-") + QString::fromLatin1(m.menu);
        keepScreen(shot + QStringLiteral("-open"));
        const auto before = shownProgramWindows();
        const bool clockBefore = main->z1isALine;

        anotherProgramActivates(*list);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 3000))
            << "the menu stays on screen over the window brought forward";
        keepScreen(shot + QStringLiteral("-raised"));
        userPressesKeys({QStringLiteral("Return"), QStringLiteral("ctrl+shift+w")});
        EXPECT_TRUE(QTest::qWaitFor([] { return !Window3::Find(); }, 5000))
            << "Ctrl+Shift+W typed into the list did not close it";
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        const QStringList acted = takeActed(before);
        EXPECT_TRUE(main->isVisible() && !main->isMinimized()) << "the key acted on the timeline behind";
        EXPECT_EQ(main->z1isALine, clockBefore) << "Return chose the highlighted item of the menu that went";
        EXPECT_TRUE(acted.isEmpty()) << "the menu's item acted: " << acted.join(QStringLiteral("; ")).toStdString();
        closeAllButMain();
    }
}

// A pop-up menu's list of rows open in the event editor (its Category)
// while another program brings the timeline forward: the list goes with
// the editor's place in front, as the editor's menus do.
TEST_F(WindowMenus, APopupMenusRowsCloseAsAnotherProgramBringsAnotherWindowForward)
{
    if (!underX())
        GTEST_SKIP() << "another program's activation goes through the X window manager (app_xcb_windows)";
    Window3 *list = listBehindTheTimeline();
    ASSERT_TRUE(list);
    press(main, Qt::Key_E);
    Window1 *editor = Window1::Find();
    ASSERT_TRUE(editor && becomesActive(editor));
    PopupMenu *category = nullptr;
    for (PopupMenu *p : editor->findChildren<PopupMenu *>())
        if (p->isVisible() && p->count() > 0)
            category = p;
    ASSERT_TRUE(category) << "the editor shows a pop-up menu";
    userClicksAt(*category, category->rect().center());
    QWidget *rows = category->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([rows] { return rows->isVisible(); }, 5000)) << "the rows show";
    keepScreen(QStringLiteral("popup-rows-open"));
    anotherProgramActivates(*list);
    EXPECT_TRUE(QTest::qWaitFor([rows] { return !rows->isVisible(); }, 3000))
        << "the rows stay on screen over the window brought forward";
    keepScreen(QStringLiteral("popup-rows-after"));
    EXPECT_TRUE(QTest::qWaitFor([list] { return Window::ActiveWindow() == list; }, 3000))
        << "the list brought forward is not the front window: "
        << (Window::ActiveWindow() ? qPrintable(Window::ActiveWindow()->Title()) : "none") << ", Qt's "
        << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->windowTitle()) : "none")
        << ", focus " << (QGuiApplication::focusWindow() ? qPrintable(QGuiApplication::focusWindow()->title()) : "none");
    editor->Close();
    list->Close();
}

namespace {

// A window that shows a contextual menu of its own, and how a test opens
// it: the window, the host it is a drawer of (or null), the point of its
// surface the user right-clicks, the item highlighted and what choosing it
// did.
struct ContextualOwner {
    const char *name;
    std::function<Window *(NewTimelineW *)> open;
    std::function<QPoint(Window *)> at;
    const char *item;
};

Window *zoneWindowOfAnEventEditor(NewTimelineW *main)
{
    QTest::keyClick(main->windowHandle(), Qt::Key_E, Qt::ControlModifier);
    auto *editor = Window1::Find();
    if (!editor)
        return nullptr;
    editor->openTimeZoneDrawer(editor->zoneHostKind());
    return editor->TZW;
}

// The Found window of a search for "era" in the timeline, its first row
// selected.
Window *foundWindowOfASearch(NewTimelineW *main)
{
    Window::setModalHook([](Window *w) {
        if (auto *search = dynamic_cast<WSearch *>(w)) {
            (void)QTest::qWaitForWindowActive(search->windowHandle());
            QTest::keyClicks(search->EditField1(), QStringLiteral("era"));
            QTest::keyClick(search->EditField1(), Qt::Key_Return);
        }
    });
    QTest::keyClick(main->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    Window::setModalHook(nullptr);
    auto *found = Window::FindAny<Wfind>();
    if (!found || !QTest::qWaitFor([found] { return !found->Running(); }, 10000) || found->ListBox1()->ListCount() == 0)
        return nullptr;
    found->ListBox1()->setListIndex(0);
    return found;
}

// The database window's record text, shown for reading beside the
// records list by a click on its one record.
struct DatabaseOpening : SampleWindowsFixture {
    using SampleWindowsFixture::connectedDatabaseWindow;
};
Window *recordTextOfADatabaseRecord(NewTimelineW *)
{
    auto *db = static_cast<WDatabase *>(DatabaseOpening::connectedDatabaseWindow());
    if (!db || !RecordsModule::db
        || !RecordsModule::db->SQLExecute(
            QStringLiteral("insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, "
                           "description, ZORVtime, filename, filepath, id, color, timezone) values "
                           "('Rome', '', 'event', '2000/01/01', '12:00:00', '', '', 'Rome text', '', '', '', 1, "
                           "'1,2,3', '')")))
        return nullptr;
    RecordsModule::db->Commit();
    db->ShowRecords(0);
    db->listbox1(0)->setListIndex(0);
    wDbEdit *text = wDbEdit::Find();
    return text && text->isVisible() ? text : nullptr;
}

QPoint firstRowOfFound(Window *w)
{
    QTreeView *view = static_cast<Wfind *>(w)->ListBox1()->view();
    const QPoint inView = view->visualRect(view->model()->index(0, 0)).center();
    return view->viewport()->mapTo(w, inView);
}

const ContextualOwner contextualOwners[] = {
    {"event editor's time-zone window", zoneWindowOfAnEventEditor, [](Window *) { return QPoint(6, 6); }, "Left"},
    {"Found window", foundWindowOfASearch, firstRowOfFound, "Edit Record"},
    {"database record text", recordTextOfADatabaseRecord, [](Window *) { return QPoint(20, 20); }, "Left"},
};

// How the contextual menu's window leaves the front or the screen.
enum class Leaving { AnotherForward, Minimised, Closed, HostMinimised, HostClosed };

} // namespace

// A contextual menu open, its item highlighted, while another program
// brings another window forward, or closes or minimises the menu's window
// or the host the window is a drawer of: the menu goes at once, and
// nothing of it acts, neither the Return typed next nor a choice.
TEST_F(WindowMenus, AContextualMenuClosesAsItsWindowLeavesTheFrontOrTheScreen)
{
    if (!underX())
        GTEST_SKIP() << "the right-click and the other program's moves go through the X server (app_xcb_windows)";
    const struct {
        const char *name;
        Leaving how;
    } ways[] = {
        {"another window forward", Leaving::AnotherForward}, {"minimised", Leaving::Minimised},
        {"closed", Leaving::Closed},                          {"host minimised", Leaving::HostMinimised},
        {"host closed", Leaving::HostClosed},
    };
    countQuestions();
    for (const ContextualOwner &o : contextualOwners) {
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(o.name) + ", " + way.name);
            main->Show();
            userActivates(main); // the user picks it again, as the manager may not
            ASSERT_TRUE(becomesActive(main));
            Window *owner = o.open(main);
            ASSERT_TRUE(owner) << "the window opened";
            Window *host = owner->drawerHost();
            if (!host && (way.how == Leaving::HostMinimised || way.how == Leaving::HostClosed))
                continue;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(owner->windowHandle()));
            userActivates(owner);
            ASSERT_TRUE(QTest::qWaitFor([owner] { return QGuiApplication::focusWindow() == owner->windowHandle(); }, 5000));
            const auto before = shownProgramWindows();
            const QString shot = QStringLiteral("contextual-") + QString::fromLatin1(o.name).replace(u' ', u'-')
                                 + QLatin1Char('-') + QString::fromLatin1(way.name).replace(u' ', u'-');
            bool closedAtOnce = false;
            // Each right-click a little aside from the last, which Qt would
            // take with it for a double click.
            const QPoint at = o.at(owner) + QPoint(12 * int(&way - ways), 0);
            const bool cameAndWent = whileContextualMenuShows([&] { userClicksAt(*owner, at, 3); },
                [&](QMenu *menu) {
                    if (QAction *item = MenuClicks::actionTitled(menu->actions(), QString::fromLatin1(o.item)))
                        menu->setActiveAction(item);
                    keepScreen(shot + QStringLiteral("-open"));
                    Window *target = (way.how == Leaving::HostMinimised || way.how == Leaving::HostClosed) ? host : owner;
                    if (way.how == Leaving::AnotherForward)
                        anotherProgramActivates(*main);
                    else if (way.how == Leaving::Minimised || way.how == Leaving::HostMinimised)
                        runXTool({QStringLiteral("windowminimize"), xId(*target)});
                    else
                        QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), xId(*target)});
                    closedAtOnce = QTest::qWaitFor([menu] { return !menu->isVisible(); }, 3000);
                    keepScreen(shot + QStringLiteral("-after"));
                    if (!closedAtOnce) // the menu stayed: the user's Return chooses in it
                        userPressesKeys({QStringLiteral("Return")});
                });
            ASSERT_TRUE(cameAndWent) << "the contextual menu came and went";
            EXPECT_TRUE(closedAtOnce) << "the menu stayed on screen after its window left";
            const QStringList acted = takeActed(before);
            EXPECT_TRUE(acted.isEmpty()) << "the menu's item acted: " << acted.join(QStringLiteral("; ")).toStdString();
            closeAllButMain();
        }
    }
}

// An item of a contextual menu chosen as its window or the window's host
// went (the click came before the window system told of it) does nothing:
// the Found window's "Edit Record" opens no editor, "Left" shows no
// time-zone window again beside a minimised editor.
TEST_F(WindowMenus, AContextualItemChosenAsItsWindowWentDoesNothing)
{
    countQuestions();
    for (const ContextualOwner &o : contextualOwners) {
        for (const bool viaHost : {false, true}) {
            SCOPED_TRACE(std::string(o.name) + (viaHost ? ", host minimised" : ", minimised"));
            main->Show();
            ASSERT_TRUE(becomesActive(main));
            Window *owner = o.open(main);
            ASSERT_TRUE(owner);
            Window *gone = viaHost ? owner->drawerHost() : owner;
            if (!gone)
                continue;
            const auto before = shownProgramWindows();
            const int edge = owner->drawerEdge();
            ASSERT_NE(edge, Window::EdgeLeft) << "Left would leave the drawer where it is";
            MenuRenderer::setPopUpHook([&](MenuItem *base) -> MenuItem * {
                gone->showMinimized();
                for (int i = 0; i < base->Count(); ++i)
                    if (base->Item(i)->Text() == QLatin1String(o.item))
                        return base->Item(i);
                return nullptr;
            });
            const QPoint at = o.at(owner);
            owner->showContextualMenuAt(at.x(), at.y());
            MenuRenderer::setPopUpHook(nullptr);
            QStringList acted = takeActed(before);
            if (owner->drawerEdge() != edge)
                acted << QStringLiteral("the drawer moved to another edge");
            EXPECT_TRUE(acted.isEmpty()) << "the item acted: " << acted.join(QStringLiteral("; ")).toStdString();
            closeAllButMain();
        }
    }
}

// The only document window minimised, the bare bar stands in for it with
// its items greyed: their keys, typed as a user types them, act on nothing,
// neither on the minimised timeline nor over it. Restored, the timeline
// takes the same keys again.
TEST_F(WindowMenus, TheMinimisedOnlyWindowTakesNoShortcut)
{
    if (!underX())
        GTEST_SKIP() << "the keys come from the X server to the window the manager focused (app_xcb_windows)";
    const QString testName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZORV"));
    const auto restoreName = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(testName); });
    ApplicationWindow bare(QStringLiteral("ZORV"), MenuDispatcher::appMenuBar());
    ASSERT_TRUE(main && becomesActive(main));
    const QPointer<NewTimelineW> timeline(main);
    runXTool({QStringLiteral("windowminimize"), xId(*main)});
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->isMinimized(); }, 5000));
    if (!QTest::qWaitFor([&] { return bare.isActiveWindow(); }, 3000) && bare.isVisible())
        userActivates(&bare);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bare.isActiveWindow(); }, 10000)) << "the bare bar stands in";
    if (QAction *options = MenuClicks::actionTitled(bare.qtMenuBar()->actions(), QStringLiteral("Edit"))) {
        userClicksAt(bare, bare.qtMenuBar()->mapTo(&bare, bare.qtMenuBar()->actionGeometry(options).center()));
        if (QTest::qWaitFor([options] { return options->menu()->isVisible(); }, 3000))
            keepScreen(QStringLiteral("bare-bar-minimised-timeline-edit"));
        userPressesKeys({QStringLiteral("Escape")});
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 3000));
    }
    countQuestions();
    const QString held = QStringLiteral("held on the clipboard");
    QGuiApplication::clipboard()->setText(held);
    const int pictures = RecordsModule::w_LinePicsCount;
    const bool line = main->z1isALine;
    for (const char *key : {"ctrl+y", "ctrl+alt+p", "ctrl+alt+g", "ctrl+bracketleft", "ctrl+alt+n", "ctrl+c",
                            "ctrl+shift+w", "ctrl+f"}) {
        SCOPED_TRACE(key);
        const auto before = shownProgramWindows();
        userPressesKeys({QString::fromLatin1(key)});
        ASSERT_TRUE(keysBeforeHandled()) << "F10 after the key opened no menu of the bar in front";
        QStringList acted = takeActed(before);
        if (!timeline || timeline->isClosed() || !timeline->isVisible())
            acted << QStringLiteral("the timeline closed or hid");
        else if (!timeline->isMinimized())
            acted << QStringLiteral("the timeline came back");
        if (timeline && timeline->z1isALine != line)
            acted << QStringLiteral("the timeline switched its view");
        if (RecordsModule::w_LinePicsCount != pictures)
            acted << QStringLiteral("a picture window made");
        if (QGuiApplication::clipboard()->text() != held)
            acted << QStringLiteral("copied");
        EXPECT_TRUE(acted.isEmpty()) << acted.join(QStringLiteral("; ")).toStdString();
        if (!timeline)
            return;
    }
    // Brought back, the timeline takes its keys again.
    userActivates(main);
    ASSERT_TRUE(becomesActive(main));
    userPressesKeys({QStringLiteral("ctrl+y")});
    EXPECT_TRUE(QTest::qWaitFor([this, line] { return main->z1isALine != line; }, 5000))
        << "Ctrl+Y did not act in the restored timeline";
}
