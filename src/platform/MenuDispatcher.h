#pragma once
// Where menu commands go. A chosen item goes to the handler the front window
// bound to its name, then to the application's handler of that name when the
// window has none or its handler returns false, and last to the item's own
// action (only the quit item has one). Names match in any letter case;
// indexed items pass their index.
//
// A chosen item that finds none of the three does nothing although the
// user could choose it: a fault of the program, never a quiet no-op to a
// test. It goes to the dead-command hook (the tests fail on it, the
// explorer reports it); with no hook it is only logged, under the logging
// category "zorv.menus" (off unless QT_LOGGING_RULES asks for it).
//
// Before a menu opens and before a key command acts, the menu refresh runs:
// menus are enabled, entries get their AutoEnable value where choosing
// them would run something (a handler of the window, of the application,
// an action of their own, or an idle item: below), else start disabled;
// then the window's and the application's menu enabling run. A key command
// is refreshed for, and goes to, the front window at the time of the key;
// while that window is minimised, a key does what the bare bar that stands
// in for it offers (refreshed for no window, as its menus are), and a
// hidden one is no front window: no key acts on a window out of sight.
//
// A menu of a window's bar is refreshed for that window, and an item chosen
// in it goes to that window and the application, never to another window:
// not to one the window manager brought to the front while the menu was
// open, nor to the one that came forward once that window left the
// screen. The menus of the bare bar (ApplicationWindow) belong to no window:
// only the application takes their items. A window's menus close as it
// leaves the screen or the front (MenuRenderer); an item whose window has gone (closed,
// hidden or minimised) before it reached the handlers runs nothing at all,
// since even the application's commands would ask over, or act on,
// whichever window is then in front.
//
// A drawer shows no bar: its host stays in front with its own, and the
// drawer's items come to it through the host. For the host's bar, the
// drawer that holds the keys is asked first, then the host, then the host's
// other drawers on screen (for items only they take); their menu enablings
// run in the reverse order, so the window asked first for an item has the
// last word on it. Keys in a drawer reach its host's bar.
//
// Key commands are dispatched here, from an application-wide key filter: of
// the items carrying the key, the enabled and visible one of the front
// window's bar wins. While a question is open, keys reach the menus of the
// windows it leaves free, as the pointer does; a window it blocks, and the
// question's own dialog, take none. A key no handler takes goes on to the focused widget
// (so a text field still copies with Ctrl+C when no window handles EditCopy).
// F10 and Alt with a menu's underlined letter open the bar's menus; pressed
// again while the menu is open, the letter goes on to the next menu with it.
//
// F10 and the Alt letters are claimed from the bar's own mnemonic shortcuts,
// which would also go round the menus a window hides: the key opens the first
// shown, enabled menu with the letter, and the menu starts at its first entry
// when that is a plain, enabled one, so Return chooses it.

#include <QKeyCombination>
#include <QObject>
#include <QStringList>
#include <functional>

class MenuBar;
class MenuItem;
class QWidget;
class Window;

class MenuDispatcher : public QObject {
    Q_OBJECT
public:
    // Puts the key filter on the application; the Application does it at start.
    static void install();

    // The application's menu bar (the framework's Application.MenuBar).
    static MenuBar *appMenuBar();
    static void setAppMenuBar(MenuBar *bar);
    // Binds an item name (any letter case) to a handler of the application.
    static void addAppMenuHandler(const QString &name, std::function<bool()> handler);
    static void addAppMenuHandler(const QString &name, std::function<bool(int)> handler);
    static bool hasAppMenuHandler(const QString &name);
    static void clearAppMenuHandlers();
    // The application's menu enabling.
    static void setAppEnableMenuItems(std::function<void()> enabling);

    // The window menu commands go to: the front visible window, or null.
    static Window *frontWindow();
    // The bar the keyboard reaches: the front window's, else the application's.
    static MenuBar *activeMenuBar();

    // The menu refresh of bar (see above) for the front window.
    static void runEnabling(MenuItem *bar);
    // The menu refresh of bar for the menus of window's bar; null for the
    // bare bar's, which belong to no window.
    static void runEnablingFor(MenuItem *bar, Window *window);
    // Hands a chosen item to the handlers of the front window and the
    // application; true when one of them, or the item's own action, took
    // it. A failure inside a handler goes to the unhandled-exception
    // handler and ends the command.
    static bool choose(MenuItem *item);
    // Hands an item chosen in a menu of the bar shown in barWindow (a
    // Window, or the bare bar's window) to that window's handlers, when it
    // is a Window, and the application's, as choose does; runs nothing and
    // returns false once barWindow has left the screen (see above).
    static bool chooseInMenuOf(MenuItem *item, QWidget *barWindow);
    // The item of bar that key chooses now: refresh first, then the enabled,
    // visible entry, preferring one the front window handles, then one the
    // application handles, then the first in menu order. Null when none.
    static MenuItem *shortcutTarget(MenuItem *bar, const QKeyCombination &key);
    // Runs the menu command for key; true when it was taken.
    static bool dispatchShortcut(const QKeyCombination &key);

    // Whether choosing item now runs something: a handler of the front
    // window, of its drawers or of the application, or the item's own action.
    static bool hasCommand(const MenuItem *item);
    // Items that stay enabled by design although choosing them may find
    // no command, which is then no fault (names, any letter case).
    static void setIdleItems(const QStringList &names);
    static bool isIdle(const MenuItem *item);
    // Hears of each chosen item that found no command (a bar's, a
    // shortcut's or a contextual menu's); an empty hook logs them only.
    static void setDeadCommandHook(std::function<void(const MenuItem *item)> hook);
    static void reportDeadCommand(const MenuItem *item);
    // The item's place for a report: its menus' texts and its own, joined
    // by " > " ("Edit > Copy").
    static QString commandPath(const MenuItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MenuDispatcher() = default;
    // Hands item to window's handlers (null: none) and the application's.
    static bool chooseFor(MenuItem *item, Window *window);
    // The window key commands act for: the front window unless minimised.
    static Window *keyCommandWindow();
    // shortcutTarget, with bar refreshed for window (null: for none).
    static MenuItem *shortcutTargetFor(MenuItem *bar, const QKeyCombination &key, Window *window);
    static MenuDispatcher &filter();
};
