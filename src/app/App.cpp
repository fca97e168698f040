#include "app/App.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"

#include <memory>

namespace {

// The application's menu bar, made once at start-up.
std::unique_ptr<MenuBar> &menuBarInstance()
{
    static std::unique_ptr<MenuBar> bar;
    return bar;
}

MenuItem *makeItem(MenuItem *item, const QString &name, const QString &text, const QString &shortcut = {})
{
    item->setName(name);
    item->setText(text);
    item->setKeyboardShortcut(shortcut);
    return item;
}

} // namespace

void App::Constructor()
{
    if (menuBarInstance())
        return;
    menuBarInstance().reset(buildMenuBar());
    MenuDispatcher::setAppMenuBar(menuBarInstance().get());
    addMenuHandlers();
}

MenuBar *App::MenuBar()
{
    return menuBarInstance().get();
}

::MenuBar *App::buildMenuBar()
{
    auto *bar = new ::MenuBar;
    MenuItem *file = makeItem(new MenuItem, QStringLiteral("UntitledMenu20"), QStringLiteral("File"));
    bar->Append(file);
    file->Append(makeItem(new QuitMenuItem, QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("Cmd+Q")));
    return bar;
}

void App::addMenuHandlers()
{
    MenuDispatcher::addAppMenuHandler(QStringLiteral("FileQuit"), [] { return _FileQuit_Action(); });
}

void App::Event_Open() {}

void App::Event_OpenDocument(const QString &path)
{
    Q_UNUSED(path);
}

bool App::Event_UnhandledException(const RuntimeException &e)
{
    Dialogs::MsgBox(e.kindName() + QStringLiteral(": ") + e.Message());
    return true;
}

bool App::_FileQuit_Action()
{
    // Nothing to save yet: the quit goes on to the quit item's own action.
    return false;
}
