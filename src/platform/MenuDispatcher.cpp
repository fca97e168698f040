#include "platform/MenuDispatcher.h"

#include "platform/Application.h"
#include "platform/KeyArrival.h"
#include "platform/MenuBar.h"
#include "platform/QuestionScope.h"
#include "platform/Window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(menuCommandsLog, "zorv.menus", QtWarningMsg)

struct AppMenus {
    QPointer<MenuBar> bar;
    std::map<QString, std::function<bool(int)>> handlers; // by lower-case name
    std::function<void()> enabling;
    std::function<void(const MenuItem *)> deadCommand;
    QStringList idle; // lower-case names
};

AppMenus &app()
{
    static AppMenus a;
    return a;
}

std::function<bool(int)> appHandler(const QString &name)
{
    auto it = app().handlers.find(name.toLower());
    return it == app().handlers.end() ? std::function<bool(int)>() : it->second;
}

// ---- Drawers ------------------------------------------------------------
// A drawer is part of its host: the host keeps the front and shows the bar,
// so the drawer's own menu items come to it through its host. The drawer
// that holds the keys is asked first, as the window the user works in; the
// host next; the host's other drawers on screen last, for the items only
// they take (a drawer shown beside its host before the user clicked into it).

std::vector<Window *> shownDrawersOf(const Window *host)
{
    std::vector<Window *> drawers;
    if (!host)
        return drawers;
    for (Window *w : host->findChildren<Window *>(Qt::FindDirectChildrenOnly)) {
        if (w->drawerHost() == host && w->isVisible() && !w->isClosed())
            drawers.push_back(w);
    }
    return drawers;
}

// The windows asked for a command of window's bar, in the order they are asked.
std::vector<QPointer<Window>> commandWindows(Window *window)
{
    std::vector<QPointer<Window>> order;
    if (!window)
        return order;
    const std::vector<Window *> drawers = shownDrawersOf(window);
    Window *keys = nullptr;
    for (Window *d : drawers) {
        if (d->holdsKeys())
            keys = d;
    }
    if (keys)
        order.emplace_back(keys);
    order.emplace_back(window);
    for (Window *d : drawers) {
        if (d != keys)
            order.emplace_back(d);
    }
    return order;
}

bool handledBy(const Window *window, const QString &name)
{
    for (const QPointer<Window> &w : commandWindows(const_cast<Window *>(window))) {
        if (w && w->hasMenuHandler(name))
            return true;
    }
    return false;
}

// The menu enabling of window and its drawers: the one asked first for a
// command has the last word on its item, so they run in the reverse order.
void runWindowEnabling(Window *window)
{
    std::vector<QPointer<Window>> order = commandWindows(window);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (*it)
            (*it)->runEnableMenuItems();
    }
}

// Runs a handler guarded. Returns false when it failed (the failure has gone
// to the unhandled-exception handler).
bool runGuarded(const std::function<bool(int)> &handler, int index, bool &result)
{
    bool finished = false;
    Application::guarded([&] {
        result = handler(index);
        finished = true;
    });
    return finished;
}

// Whether choosing an item for a window (null: for none) finds a command
// now. A handler or an idle name is asked once a name in a refresh: a
// group of thousands of items shares one.
class CommandLookup {
public:
    explicit CommandLookup(const Window *window) : m_window(window) {}
    bool has(const MenuItem *item)
    {
        // A group's items follow one another: most ask what the last did.
        if (item->Name() != m_lastName) {
            auto known = m_byName.constFind(item->Name());
            if (known == m_byName.cend()) {
                const bool taken = handledBy(m_window, item->Name())
                                   || MenuDispatcher::hasAppMenuHandler(item->Name()) || MenuDispatcher::isIdle(item);
                known = m_byName.insert(item->Name(), taken);
            }
            m_lastName = item->Name();
            m_lastTaken = *known;
        }
        return m_lastTaken || item->HasAction();
    }

private:
    const Window *m_window;
    QHash<QString, bool> m_byName;
    QString m_lastName;
    bool m_lastTaken = false;
};

// Menus are enabled; an entry whose automatic enabling is on is enabled
// when choosing it would run something, so that no window shows enabled
// an item only another window takes (the enabling code that follows may
// still enable any).
void resetEnabling(MenuItem *container, bool topLevel, CommandLookup &commands)
{
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        const bool isMenu = topLevel || item->Count() > 0;
        item->setEnabled(isMenu || (item->AutoEnable() && commands.has(item)));
        resetEnabling(item, false, commands);
    }
}

void collectByKey(MenuItem *container, const QKeySequence &key, std::vector<MenuItem *> &found)
{
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        if (item->Count() > 0)
            collectByKey(item, key, found);
        else if (!item->isSeparator() && item->shortcutKey() == key)
            found.push_back(item);
    }
}

// A focused text or a list that selects many keeps the platform's Select
// All key: selecting is what the user means there, not a menu command.
bool focusTakesSelectAll()
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus))
        return true;
    if (const auto *view = qobject_cast<QAbstractItemView *>(focus))
        return view->selectionMode() == QAbstractItemView::MultiSelection
               || view->selectionMode() == QAbstractItemView::ExtendedSelection;
    return false;
}

// The menu bar a key at widget reaches: the one an open menu or the bar's
// own focus lies in, else the one the widget's window shows.
QMenuBar *barOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *bar = qobject_cast<QMenuBar *>(w))
            return bar;
    }
    QWidget *window = widget->window();
    // A drawer shows no bar of its own: its keys reach its host's.
    if (auto *drawer = qobject_cast<Window *>(window))
        window = drawer->hostWindow();
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (bar->isVisible())
            return bar;
    }
    return nullptr;
}

// The bar's menus a key opens, as this desktop has it: F10 the first menu,
// Alt with a letter the menus whose underlined letter it is. With shownOnly,
// only menus that show and are enabled; else every menu of the bar.
QList<QAction *> menusForKey(const QMenuBar *bar, const QKeyEvent &key, bool shownOnly)
{
    QList<QAction *> menus;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool f10 = key.key() == Qt::Key_F10 && modifiers == Qt::NoModifier;
    if (!f10 && modifiers != Qt::AltModifier)
        return menus;
    const QKeySequence mnemonic(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (QAction *action : bar->actions()) {
        if (!action->menu() || (shownOnly && (!action->isVisible() || !action->isEnabled())))
            continue;
        if (f10 || QKeySequence::mnemonic(action->text()) == mnemonic)
            menus << action;
        if (f10 && !menus.isEmpty())
            break;
    }
    return menus;
}

// Opens the menu a key names. Pressed again while one of the menus that
// share its letter is open, the key goes on to the next of them.
bool openMenuByKey(QWidget *widget, const QKeyEvent &key)
{
    QMenuBar *bar = barOf(widget);
    if (!bar || !bar->isVisible())
        return false;
    const QList<QAction *> menus = menusForKey(bar, key, true);
    if (menus.isEmpty())
        return false;
    QAction *open = bar->activeAction();
    const qsizetype current = open && open->menu() && open->menu()->isVisible() ? menus.indexOf(open) : -1;
    QAction *next = menus.at((current + 1) % menus.size());
    bar->setActiveAction(next);
    // Opened from the keyboard, the menu starts at its first entry, so
    // Return chooses it; one that leads to a submenu would open that at
    // once, so the arrows reach it instead.
    QMenu *menu = next->menu();
    for (QAction *entry : menu->actions()) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        if (entry->isEnabled() && !entry->menu())
            menu->setActiveAction(entry);
        break;
    }
    return true;
}

// The bar takes Alt with its menus' letters as shortcuts of its own, which
// come before any key press and go round every menu with the letter, the
// hidden ones too. A key that names a menu of the bar comes to the menus
// here as a key press instead.
bool claimMenuKey(QWidget *widget, QKeyEvent &key)
{
    const QMenuBar *bar = barOf(widget);
    if (!bar || menusForKey(bar, key, false).isEmpty())
        return false;
    key.accept();
    return true;
}

// Alt pressed while a menu of the bar is open would close the menu on some
// desktops, and Alt with the letter would then start again at the first of
// the menus sharing it: the open menu stays.
bool keepsMenuOpen(QWidget *widget, const QKeyEvent &key)
{
    return key.key() == Qt::Key_Alt && qobject_cast<QMenu *>(QApplication::activePopupWidget()) && barOf(widget);
}

// The windows a question blocks now, as Qt tells each window when a modal
// dialog starts or stops blocking it (a dialog over a window blocks that
// window and the windows it belongs to; one over no window blocks all
// others).
std::vector<QPointer<QWindow>> &blockedWindows()
{
    static std::vector<QPointer<QWindow>> windows;
    return windows;
}

void noteBlocked(QWindow *window, bool blocked)
{
    auto &windows = blockedWindows();
    std::erase_if(windows, [window](const QPointer<QWindow> &w) { return !w || w == window; });
    if (blocked)
        windows.emplace_back(window);
}

bool isBlocked(const QWidget *widget)
{
    const QWindow *handle = widget->window()->windowHandle();
    const auto &windows = blockedWindows();
    return handle && std::find(windows.begin(), windows.end(), handle) != windows.end();
}

// Keys go to the menus as the pointer does: never from a window a question
// blocks, nor to one (the front window a command would go to); and a
// question's own dialog keeps its keys, unless it is a window of the
// program's with menus of its own.
bool menusTakeKeysFrom(const QWidget *widget)
{
    const QWidget *top = widget->window();
    if (isBlocked(top) || (top->isModal() && !qobject_cast<const Window *>(top)))
        return false;
    const Window *front = MenuDispatcher::frontWindow();
    return !front || !isBlocked(front);
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_unknown || key == 0;
}

} // namespace

MenuDispatcher &MenuDispatcher::filter()
{
    static MenuDispatcher *instance = new MenuDispatcher; // lives as long as the application
    return *instance;
}

void MenuDispatcher::install()
{
    if (auto *application = QCoreApplication::instance()) {
        application->removeEventFilter(&filter());
        application->installEventFilter(&filter());
    }
}

MenuBar *MenuDispatcher::appMenuBar()
{
    return app().bar;
}

void MenuDispatcher::setAppMenuBar(MenuBar *bar)
{
    app().bar = bar;
}

void MenuDispatcher::addAppMenuHandler(const QString &name, std::function<bool()> handler)
{
    app().handlers[name.toLower()] = [handler = std::move(handler)](int) { return handler(); };
}

void MenuDispatcher::addAppMenuHandler(const QString &name, std::function<bool(int)> handler)
{
    app().handlers[name.toLower()] = std::move(handler);
}

bool MenuDispatcher::hasAppMenuHandler(const QString &name)
{
    return bool(appHandler(name));
}

void MenuDispatcher::clearAppMenuHandlers()
{
    app().handlers.clear();
    app().enabling = nullptr;
    app().idle.clear();
}

void MenuDispatcher::setAppEnableMenuItems(std::function<void()> enabling)
{
    app().enabling = std::move(enabling);
}

Window *MenuDispatcher::frontWindow()
{
    return Window::FrontVisibleWindow();
}

MenuBar *MenuDispatcher::activeMenuBar()
{
    Window *front = frontWindow();
    return front ? front->menuBar() : appMenuBar();
}

void MenuDispatcher::runEnabling(MenuItem *bar)
{
    runEnablingFor(bar, frontWindow());
}

void MenuDispatcher::runEnablingFor(MenuItem *bar, Window *window)
{
    if (!bar)
        return;
    QPointer<Window> guard(window);
    CommandLookup commands(window);
    resetEnabling(bar, true, commands);
    if (guard)
        runWindowEnabling(guard);
    if (app().enabling)
        Application::guarded(app().enabling);
}

bool MenuDispatcher::choose(MenuItem *item)
{
    return chooseFor(item, frontWindow());
}

bool MenuDispatcher::chooseInMenuOf(MenuItem *item, QWidget *barWindow)
{
    auto *window = qobject_cast<Window *>(barWindow);
    if (!barWindow || !barWindow->isVisible() || barWindow->isMinimized() || (window && window->isClosed()))
        return false;
    return chooseFor(item, window);
}

bool MenuDispatcher::chooseFor(MenuItem *item, Window *window)
{
    if (!item)
        return false;
    // The item may be gone once a handler has run (a handler may rebuild its menu).
    const QString name = item->Name();
    const int index = item->Index();
    QPointer<MenuItem> guard(item);
    bool taken = false;
    bool result = false;
    for (const QPointer<Window> &asked : commandWindows(window)) {
        if (!asked)
            continue;
        if (auto handler = asked->menuHandler(name)) {
            taken = true;
            // The window's command may wait in a nested loop while another
            // window closes this one: it is deleted once the command returned.
            const QuestionScope running(asked);
            if (!runGuarded(handler, index, result) || result)
                return true;
        }
    }
    if (auto handler = appHandler(name)) {
        taken = true;
        if (!runGuarded(handler, index, result) || result)
            return true;
    }
    if (guard) {
        bool acted = false;
        Application::guarded([&] { acted = guard->Event_Action(); });
        taken = taken || acted;
    }
    if (!taken && guard && !isIdle(guard))
        reportDeadCommand(guard);
    return taken;
}

bool MenuDispatcher::hasCommand(const MenuItem *item)
{
    if (!item)
        return false;
    const Window *front = frontWindow();
    return handledBy(front, item->Name()) || hasAppMenuHandler(item->Name()) || item->HasAction();
}

void MenuDispatcher::setIdleItems(const QStringList &names)
{
    app().idle.clear();
    for (const QString &name : names)
        app().idle << name.toLower();
}

bool MenuDispatcher::isIdle(const MenuItem *item)
{
    return item && app().idle.contains(item->Name().toLower());
}

void MenuDispatcher::setDeadCommandHook(std::function<void(const MenuItem *)> hook)
{
    app().deadCommand = std::move(hook);
}

void MenuDispatcher::reportDeadCommand(const MenuItem *item)
{
    if (!item)
        return;
    if (app().deadCommand)
        app().deadCommand(item);
    else
        qCInfo(menuCommandsLog) << "a chosen menu item found no command:" << commandPath(item);
}

QString MenuDispatcher::commandPath(const MenuItem *item)
{
    QStringList path;
    for (; item && item->Parent(); item = item->Parent())
        path.prepend(QString(item->Text()).remove(QLatin1Char('&')).trimmed());
    if (item && !item->Text().isEmpty())
        path.prepend(item->Text()); // a contextual menu's base, when titled
    return path.join(QStringLiteral(" > "));
}

MenuItem *MenuDispatcher::shortcutTarget(MenuItem *bar, const QKeyCombination &key)
{
    return shortcutTargetFor(bar, key, frontWindow());
}

MenuItem *MenuDispatcher::shortcutTargetFor(MenuItem *bar, const QKeyCombination &key, Window *window)
{
    if (!bar)
        return nullptr;
    const QKeySequence sequence(key);
    std::vector<MenuItem *> candidates;
    collectByKey(bar, sequence, candidates);
    if (candidates.empty())
        return nullptr;
    QPointer<MenuItem> barGuard(bar);
    QPointer<Window> guard(window);
    runEnablingFor(bar, window);
    if (!barGuard || (window && !guard))
        return nullptr;
    candidates.clear();
    collectByKey(bar, sequence, candidates); // enabling may have changed the menus
    MenuItem *best = nullptr;
    int bestScore = -1;
    for (MenuItem *item : candidates) {
        if (!item->effectivelyEnabled() || !item->effectivelyVisible())
            continue;
        const int score = handledBy(window, item->Name()) ? 2
            : hasAppMenuHandler(item->Name())                       ? 1
                                                                    : 0;
        if (score > bestScore) {
            best = item;
            bestScore = score;
        }
    }
    return best;
}

Window *MenuDispatcher::keyCommandWindow()
{
    // A minimised front window is out of the user's reach: the bare bar
    // stands in for it, greyed, and its keys do what that bar offers.
    Window *front = frontWindow();
    return front && !front->isMinimized() ? front : nullptr;
}

bool MenuDispatcher::dispatchShortcut(const QKeyCombination &key)
{
    Window *window = keyCommandWindow();
    MenuItem *target = shortcutTargetFor(window ? window->menuBar() : appMenuBar(), key, window);
    return target && chooseFor(target, window);
}

bool MenuDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) && watched->isWindowType()) {
        noteBlocked(static_cast<QWindow *>(watched), event->type() == QEvent::WindowBlocked);
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::ShortcutOverride) || !KeyArrival::first(watched, event))
        return false;
    auto *widget = static_cast<QWidget *>(watched); // a key arrives first at a widget
    if (!menusTakeKeysFrom(widget))
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (!press)
        return claimMenuKey(widget, *keyEvent);
    if (keepsMenuOpen(widget, *keyEvent))
        return true;
    if (isModifierKey(keyEvent->key()))
        return false;
    // An open menu takes its own keys, but for those that open a menu.
    if (QApplication::activePopupWidget())
        return openMenuByKey(widget, *keyEvent);
    if (keyEvent->matches(QKeySequence::SelectAll) && focusTakesSelectAll())
        return false;
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    // The menus' own shortcuts first; a key none of them has may open a menu.
    return dispatchShortcut(QKeyCombination(modifiers, Qt::Key(keyEvent->key()))) || openMenuByKey(widget, *keyEvent);
}
