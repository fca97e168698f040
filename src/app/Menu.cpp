/*
 * Builds the application's menu bar from row tables and gives the rest of the program its items by
 * name. Instance() creates the bar once; its constructor runs the builders, and each row passes
 * through appendRowTo(), which finds the parent and appends a new item. The accessors and the two
 * visibility functions search the bar that App holds, not the implicit instance, so they throw
 * until App has one. MenuPrepareAtOpen() sets the state for the open event, and
 * ShowOnlyWindowMenu() swaps the window menus.
 */
#include "app/Menu.h"

#include "app/App.h"
#include "platform/Exceptions.h"

#include <QStringList>
#include <memory>

namespace {

std::unique_ptr<Menu> &implicitInstance()
{
    static std::unique_ptr<Menu> instance;
    return instance;
}

// The application's bar, in which every accessor searches.
MenuBar *applicationBar()
{
    MenuBar *bar = App::MenuBar();
    if (!bar)
        throw NilObjectException(QStringLiteral("The application has no menu bar"));
    return bar;
}

MenuItem *makeItem(Menu::Kind kind)
{
    switch (kind) {
    case Menu::Kind::Quit:
        return new QuitMenuItem;
    case Menu::Kind::About:
        return new AppleMenuItem;
    case Menu::Kind::Plain:
        break;
    }
    return new MenuItem;
}

// Separates a missing item from one of the wrong class: null in gives null out, while a plain item
// named FileQuit throws with the text "FileQuit is not a QuitMenuItem".
template <class T> T *castItem(MenuItem *item, const char *className)
{
    if (!item)
        return nullptr;
    if (auto *cast = dynamic_cast<T *>(item))
        return cast;
    throw IllegalCastException(item->Name() + QStringLiteral(" is not a ") + QLatin1String(className));
}

} // namespace

// ---- The bar ---------------------------------------------------------------

Menu *Menu::Instance()
{
    // The pointer is still null while the constructor runs, so a builder that called Instance()
    // would recurse without end. If a builder throws, it stays null and the next call tries again.
    if (!implicitInstance())
        implicitInstance() = std::make_unique<Menu>();
    return implicitInstance().get();
}

void Menu::ReleaseInstance()
{
    implicitInstance().reset();
}

Menu::Menu()
{
    Constructor();
}

void Menu::Constructor()
{
    Untitled0();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
    Untitled8();
    Untitled9();
    Untitled10();
    Untitled11();
    // The ten Edit names registered after this are the ones MenuPrepareAtOpen() hides, so both
    // lists change together.
    setWindowMenus(WindowSpecificMenus());
    // The Edit menu's items of the timeline and the editors.
    setWindowItems({QStringLiteral("TimeLineEndPoints"), QStringLiteral("partcopy"), QStringLiteral("Editsep1"),
                    QStringLiteral("CheckResizing"), QStringLiteral("EditDatePaste"), QStringLiteral("EditDatePasteSet"),
                    QStringLiteral("Editcalendar"), QStringLiteral("sep4"), QStringLiteral("EditPopUpBox"),
                    QStringLiteral("EditStamps")});
}

void Menu::appendRowTo(MenuItem &bar, const Row &row)
{
    // The parent first: a missing one stops the build before an item is made.
    MenuItem *parent = &bar;
    const QString chain = QString::fromUtf8(row.in);
    // An empty chain leaves the bar itself as the parent; "wMenu>Wviewpoint" takes two Child()
    // calls, one for each level.
    if (!chain.isEmpty()) {
        for (const QString &name : chain.split(QLatin1Char('>'))) {
            parent = parent->Child(name);
            if (!parent)
                throw NilObjectException(QStringLiteral("No menu named ") + name);
        }
    }
    MenuItem *item = makeItem(row.kind);
    item->setName(QString::fromUtf8(row.name));
    item->setAutoEnable(row.autoEnable);
    // A group's items show names the user chose.
    if (row.index >= 0) {
        item->setIndex(row.index);
        item->setLiteralText(true);
    }
    item->setText(QString::fromUtf8(row.text));
    item->setKeyboardShortcut(QString::fromUtf8(row.shortcut));
    parent->Append(item);
}

void Menu::Untitled3()
{
    appendRow({"UntitledMenu15", "", "", false, ""});
}

void Menu::Untitled11()
{
    static const Row rows[] = {
        {"debug", "", "", true, ""},
        {"showallopen", "show all open", "", true, "debug"},
        {"AppleAbout", "About\u2026", "", false, "debug", -1, Kind::About},
    };
    appendRows(rows);
}

// ---- Menu states the windows and the open event set --------------------------

QStringList WindowSpecificMenus()
{
    return {QStringLiteral("RecordOptions"), QStringLiteral("DatabaseMenu"), QStringLiteral("TimelineOptions"),
            QStringLiteral("ZORVMedia"),     QStringLiteral("MSpansCompair"), QStringLiteral("ListsMenu")};
}

// A name that matches none of the six hides them all.
void ShowOnlyWindowMenu(const QString &name)
{
    MenuBar *bar = applicationBar();
    for (const QString &menu : WindowSpecificMenus()) {
        if (MenuItem *item = bar->Child(menu))
            item->setVisible(MenuItem::sameName(menu, name));
    }
}

void MenuPrepareAtOpen()
{
    MenuBar *bar = applicationBar();
    for (const QString &menu : WindowSpecificMenus()) {
        if (MenuItem *item = bar->Child(menu))
            item->setVisible(menu == QLatin1String("TimelineOptions"));
    }
    // The Edit menu's window groups show only while their windows are in front.
    for (MenuItem *item : {TimeLineEndPoints(), CheckResizing(), sep4(), partcopy(), EditPopUpBox(), EditStamps(),
                           EditDatePaste(), EditDatePasteSet(), Editcalendar(), Editsep1()}) {
        if (item)
            item->setVisible(false);
    }
    if (MenuItem *datePaste = EditDatePaste())
        datePaste->setEnabled(false);
    // The stretch factors 2 to 5, chosen with Cmd and the digit, for the whole run.
    while (StretchLineX1(0) && !StretchLineX1(4)) {
        // The constructor has already put the item in the bar with the next index, which is what
        // ends the loop. Starting with only index 0, the passes make indices 1 to 4: index 1
        // becomes "X 2" with key 2, index 4 becomes "X 5". A second open event finds index 4 and
        // adds nothing.
        MenuItem *added = new MenuGroups::StretchLineX1;
        const int factor = added->Index() + 1;
        added->setText(QStringLiteral("X ") + QString::number(factor));
        added->setCommandKey(QString::number(factor));
    }
}

// ---- Accessors -------------------------------------------------------------

#define ZORV_DEFINE_ITEM_ACCESSOR(name)                                                                       \
    MenuItem *name() { return applicationBar()->Lookup(QStringLiteral(#name)); }
// The text and auto-enable parameters go unused here, but ZORV_MENU_GROUPS passes three arguments
// to whatever macro it is given.
#define ZORV_DEFINE_GROUP_ACCESSOR(name, text, autoEnable)                                                    \
    MenuItem *name(int index) { return applicationBar()->Lookup(QStringLiteral(#name), index); }
ZORV_MENU_ITEM_ACCESSORS(ZORV_DEFINE_ITEM_ACCESSOR)
ZORV_MENU_GROUPS(ZORV_DEFINE_GROUP_ACCESSOR)
#undef ZORV_DEFINE_ITEM_ACCESSOR
#undef ZORV_DEFINE_GROUP_ACCESSOR

AppleMenuItem *AppleAbout()
{
    // The cast succeeds because Untitled11() gives this row Kind::About; a Plain row would throw.
    return castItem<AppleMenuItem>(applicationBar()->Lookup(QStringLiteral("AppleAbout")), "AppleMenuItem");
}

QuitMenuItem *FileQuit()
{
    return castItem<QuitMenuItem>(applicationBar()->Lookup(QStringLiteral("FileQuit")), "QuitMenuItem");
}
