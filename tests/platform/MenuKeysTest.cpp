// The menus from the keyboard, with keys that travel the way a user's keys
// do (the window system's path into the window, shortcut handling included):
// command keys after a menu was closed, Alt with a menu's letter, F10.
// Each key is pressed many times in a row, since Qt may hand out a new key
// event at the very address of the previous one.

#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/Window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kRounds = 15;

// The desktop's look for as long as it lives. Styles differ in the menu
// bar's keys: with "Windows", Escape leaves the bar highlighted and holding
// the keyboard, and Alt alone closes an open menu; with "Fusion", neither.
class DesktopStyle {
public:
    explicit DesktopStyle(const char *name) : m_before(QApplication::style()->name())
    {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(name)));
        EXPECT_EQ(QApplication::style()->name(), QString::fromLatin1(name).toLower());
    }
    ~DesktopStyle() { QApplication::setStyle(QStyleFactory::create(m_before)); }

    std::string name() const { return QApplication::style()->name().toStdString(); }

private:
    QString m_before;
};

const char *const kStyles[] = {"Fusion", "Windows"};

MenuItem *keyedItem(const QString &name, const QString &text, const QString &shortcut)
{
    auto *i = new MenuItem(text);
    i->setName(name);
    i->setKeyboardShortcut(shortcut);
    i->setAutoEnable(true);
    return i;
}

MenuItem *topMenu(MenuBar &bar, const QString &name, const QString &text)
{
    auto *menu = new MenuItem(text);
    menu->setName(name);
    bar.Append(menu);
    return menu;
}

class MenuKeysTest : public ::testing::Test {
protected:
    // File, Edit, three menus titled Options of which only the second shows,
    // and two shown menus whose titles start with Z (one of them untitled,
    // so it shows the program's name).
    void SetUp() override
    {
        const struct {
            const char *name, *title, *itemName, *itemText, *key;
        } menus[] = {
            {"FileMenu", "File", "FileSave", "Save", "Cmd+S"},
            {"EditMenu", "Edit", "EditFind", "Find", "Cmd+F"},
            {"RecordOptions", "Options", "NextRecord", "Next Record", "Cmd+Option+N"},
            {"TimelineOptions", "Options", "TimeCircle", "Time Circle", "Cmd+Y"},
            {"ListOptions", "Options", "EditRecord", "Edit Record", "Cmd+Option+R"},
            {"ZoomMenu", "Zoom Windows", "NewEvent", "Event", "Cmd+E"},
            {"ZoneMenu", "", "Stats", "Stats", "Cmd+I"},
        };
        for (const auto &m : menus) {
            MenuItem *menu = topMenu(bar, QString::fromLatin1(m.name), QString::fromLatin1(m.title));
            menu->Append(keyedItem(QString::fromLatin1(m.itemName), QString::fromLatin1(m.itemText),
                                   QString::fromLatin1(m.key)));
            const QString item = QString::fromLatin1(m.itemName);
            MenuDispatcher::addAppMenuHandler(item, [this, item] {
                ran << item;
                return true;
            });
        }
        // A menu that starts with a submenu: opened from the keyboard, the
        // submenu stays closed.
        auto *help = new MenuItem(QStringLiteral("Help"));
        help->setName(QStringLiteral("ZoomHelp"));
        help->Append(keyedItem(QStringLiteral("HelpGeneral"), QStringLiteral("General"), QString()));
        bar.Child(QStringLiteral("ZoomMenu"))->Insert(0, help);
        bar.Child(QStringLiteral("RecordOptions"))->setVisible(false);
        bar.Child(QStringLiteral("ListOptions"))->setVisible(false);
        MenuDispatcher::setAppMenuBar(&bar);
        QApplication::setApplicationDisplayName(QStringLiteral("Zed"));
        window = Window::Make<Window>();
        window->Show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        qtBar = window->qtMenuBar();
        ASSERT_NE(qtBar, nullptr);
    }

    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        for (int guard = 0; Window::WindowCount() > 0 && guard < 20; ++guard)
            Window::WindowAt(0)->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenuDispatcher::setAppMenuBar(nullptr);
        MenuDispatcher::clearAppMenuHandlers();
    }

    // A key pressed and released on a window (the document window, or the
    // open menu's), as the window system gives it. Every key goes through
    // here, so each is made at the same place as the one before.
    static void key(QWindow *to, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(to, k, modifiers);
        QCoreApplication::processEvents();
    }

    QWindow *front() const { return window->windowHandle(); }
    // The open menu's window, or the front one when no menu is open.
    QWindow *menuOrFront() const
    {
        QMenu *menu = openMenu();
        return menu ? menu->windowHandle() : front();
    }

    // The open menu, or null.
    static QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    // The title of the menu that is open, or "" when none is.
    QString openTitle() const
    {
        QMenu *menu = openMenu();
        return menu ? menu->title() : QString();
    }

    MenuBar bar;
    Window *window = nullptr;
    QMenuBar *qtBar = nullptr;
    QStringList ran;
};

TEST_F(MenuKeysTest, CommandKeysWorkAfterAMenuClosedWithEscape)
{
    const struct {
        Qt::Key key;
        const char *command;
    } commands[] = {{Qt::Key_Y, "TimeCircle"}, {Qt::Key_I, "Stats"}, {Qt::Key_E, "NewEvent"}, {Qt::Key_S, "FileSave"}};
    for (int round = 0; round < 2 * kRounds; ++round) {
        const DesktopStyle style(kStyles[round / kRounds]);
        // Opened by the mouse and by the keyboard in turn, closed with Escape.
        if (round % 2) {
            key(front(), Qt::Key_F, Qt::AltModifier);
        } else {
            QAction *file = qtBar->actions().value(0);
            QTest::mouseClick(qtBar, Qt::LeftButton, {}, qtBar->actionGeometry(file).center());
            QCoreApplication::processEvents();
        }
        ASSERT_NE(openMenu(), nullptr) << style.name() << " round " << round << ": no menu opened";
        key(menuOrFront(), Qt::Key_Escape);
        ASSERT_EQ(openMenu(), nullptr) << style.name() << " round " << round << ": Escape left the menu open";
        for (const auto &c : commands) {
            ran.clear();
            key(front(), c.key, Qt::ControlModifier);
            EXPECT_EQ(ran, QStringList{QString::fromLatin1(c.command)})
                << style.name() << " round " << round << ": Ctrl+" << QKeySequence(c.key).toString().toStdString();
        }
    }
}

TEST_F(MenuKeysTest, EachMenuKeyOpensItsMenuEveryTime)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *title;
    } cases[] = {
        {Qt::Key_F10, Qt::NoModifier, "&File"},
        {Qt::Key_F, Qt::AltModifier, "&File"},
        {Qt::Key_E, Qt::AltModifier, "&Edit"},
        {Qt::Key_O, Qt::AltModifier, "&Options"},
    };
    for (const char *look : kStyles) {
        const DesktopStyle style(look);
        for (const auto &c : cases) {
            const std::string pressed = QKeySequence(c.key | c.modifiers).toString().toStdString();
            for (int round = 0; round < kRounds; ++round) {
                key(front(), c.key, c.modifiers);
                if (openTitle() != QString::fromLatin1(c.title)) {
                    ADD_FAILURE() << style.name() << ": " << pressed << " opened \"" << openTitle().toStdString()
                                  << "\" in round " << round;
                    break;
                }
                if (c.key != Qt::Key_O) {
                    key(menuOrFront(), Qt::Key_Escape);
                    continue;
                }
                // The menu that opened is the one that shows, not a hidden namesake.
                ran.clear();
                key(menuOrFront(), Qt::Key_Return);
                EXPECT_EQ(ran, QStringList{QStringLiteral("TimeCircle")})
                    << style.name() << ": " << pressed << ", round " << round;
            }
            if (openMenu())
                key(menuOrFront(), Qt::Key_Escape);
        }
    }
}

// Two menus with one letter: pressed again, it goes on to the next of them.
TEST_F(MenuKeysTest, ALetterTwoMenusShareReachesEachInTurn)
{
    for (int round = 0; round < 2 * kRounds; ++round) {
        const DesktopStyle style(kStyles[round / kRounds]);
        for (const char *title : {"&Zoom Windows", "&Zed", "&Zoom Windows"}) {
            key(menuOrFront(), Qt::Key_Z, Qt::AltModifier);
            ASSERT_EQ(openTitle(), QString::fromLatin1(title)) << style.name() << " round " << round;
        }
        key(menuOrFront(), Qt::Key_Escape);
        ASSERT_EQ(openMenu(), nullptr);
    }
}

} // namespace
