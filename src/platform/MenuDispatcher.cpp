#include "platform/MenuDispatcher.h"

#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/Window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <map>

namespace {

struct AppMenus {
    QPointer<MenuBar> bar;
    std::map<QString, std::function<bool(int)>> handlers; // by lower-case name
    std::function<void()> enabling;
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

// Menus are enabled, entries take their AutoEnable value.
void resetEnabling(MenuItem *container, bool topLevel)
{
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        const bool isMenu = topLevel || item->Count() > 0;
        item->setEnabled(isMenu ? true : item->AutoEnable());
        resetEnabling(item, false);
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

// The rendered bar's own keys, as this desktop has them: F10 opens the first
// menu, Alt with a menu's underlined letter opens that menu.
bool openMenuByKey(QObject *watched, const QKeyEvent &key)
{
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool first = key.key() == Qt::Key_F10 && modifiers == Qt::NoModifier;
    if (!first && modifiers != Qt::AltModifier)
        return false;
    const QKeySequence mnemonic(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (QMenuBar *bar : widget->window()->findChildren<QMenuBar *>()) {
        if (!bar->isVisible())
            continue;
        for (QAction *action : bar->actions()) {
            if (!action->menu() || !action->isVisible() || !action->isEnabled())
                continue;
            if (first || QKeySequence::mnemonic(action->text()) == mnemonic) {
                bar->setActiveAction(action);
                return true;
            }
        }
    }
    return false;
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
    if (!bar)
        return;
    resetEnabling(bar, true);
    if (Window *front = frontWindow())
        front->runEnableMenuItems();
    if (app().enabling)
        Application::guarded(app().enabling);
}

bool MenuDispatcher::choose(MenuItem *item)
{
    if (!item)
        return false;
    // The item may be gone once a handler has run (a handler may rebuild its menu).
    const QString name = item->Name();
    const int index = item->Index();
    QPointer<MenuItem> guard(item);
    bool taken = false;
    bool result = false;
    QPointer<Window> front = frontWindow();
    if (front) {
        if (auto handler = front->menuHandler(name)) {
            taken = true;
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
    return taken;
}

MenuItem *MenuDispatcher::shortcutTarget(MenuItem *bar, const QKeyCombination &key)
{
    if (!bar)
        return nullptr;
    const QKeySequence sequence(key);
    std::vector<MenuItem *> candidates;
    collectByKey(bar, sequence, candidates);
    if (candidates.empty())
        return nullptr;
    QPointer<MenuItem> barGuard(bar);
    runEnabling(bar);
    if (!barGuard)
        return nullptr;
    candidates.clear();
    collectByKey(bar, sequence, candidates); // enabling may have changed the menus
    Window *front = frontWindow();
    MenuItem *best = nullptr;
    int bestScore = -1;
    for (MenuItem *item : candidates) {
        if (!item->effectivelyEnabled() || !item->effectivelyVisible())
            continue;
        const int score = (front && front->hasMenuHandler(item->Name())) ? 2
            : hasAppMenuHandler(item->Name())                            ? 1
                                                                         : 0;
        if (score > bestScore) {
            best = item;
            bestScore = score;
        }
    }
    return best;
}

bool MenuDispatcher::dispatchShortcut(const QKeyCombination &key)
{
    MenuItem *target = shortcutTarget(activeMenuBar(), key);
    return target && choose(target);
}

bool MenuDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_arrival.first(watched, event))
        return false;
    // An open menu takes its own keys; a modal dialog keeps the menus out.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (isModifierKey(keyEvent->key()))
        return false;
    if (keyEvent->matches(QKeySequence::SelectAll) && focusTakesSelectAll())
        return false;
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    // The menus' own shortcuts first; a key none of them has may open a menu.
    return dispatchShortcut(QKeyCombination(modifiers, Qt::Key(keyEvent->key()))) || openMenuByKey(watched, *keyEvent);
}
