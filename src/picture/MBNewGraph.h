#pragma once
// The menu bar of the picture windows: five menus (File, Edit, Options,
// ZORVwindows, Pic Help) built once. One instance serves every picture
// window, every picture text window and the help window while it shows the
// picture help; each of them applies its own enabling while it is in front,
// and nothing is hidden: states differ only by enabling, checks and texts.
//
// "Cmd+F" belongs to both "Flat" and "Find...": the layer gives the key to
// the enabled item the front window handles, else to the first in bar order.
//
// It gives the help window the bar while titled "VurAdavi Help"; an X-list of
// its 55 names gives both windows their item accessors. "Cmd+F" is "Flat" in
// the picture window (Find is disabled there) and "Find..." in the text
// window.

#include "app/Menu.h"
#include "platform/MenuBar.h"

// Every entry's name, menus before their items, in bar order.
#define ZORV_MBNEWGRAPH_ITEMS(X)                                                                               \
    X(FileMenu) X(FileSaveasPicture) X(UntitledMenu8) X(FilePageSetup) X(PageSetupscreenresolution)            \
    X(PageSetupprinterresolution) X(FilePrint) X(UntitledMenu7) X(FileQuit)                                    \
    X(EditMenu) X(EditUndo) X(UntitledMenu6) X(EditCut) X(EditCopy) X(EditPaste) X(EditClear) X(UntitledMenu5) \
    X(EditFind) X(FindFind) X(FindNext) X(UntitledMenu4) X(EditUseColors)                                      \
    X(OptionsMenu) X(OptionsTimeGoes) X(TimeGoesup) X(TimeGoesdown) X(TimeGoesflat) X(OptionsEventsgo)         \
    X(EventsgoLeft) X(EventsgoRight) X(UntitledSeparator) X(OptionsEventStaggerText)                           \
    X(OptionsStaggerEventText2) X(OptionsBoxEvents) X(Optionsspacing) X(UntitledMenu3) X(DrawBoxspans)         \
    X(UntitledSeparator0) X(OptionsBackgroundcolor) X(Backgroundcolorevents) X(Backgroundcolorspans)           \
    X(Backgroundcoloraxis) X(Optionstextcolor) X(UntitledMenu2) X(Optionsdisplaytime)                          \
    X(ZORVwindowsMenu) X(ZORVwindowsSourceTimeline) X(UntitledMenu1) X(ZORVwText) X(ZORVwindowstext)           \
    X(Textdescriptions) X(UntitledMenu0) X(ZORVwindowsCloseMe)                                                 \
    X(Help) X(ZORVHelpHelp)

class MBNewGraph : public MenuBar {
    Q_OBJECT
public:
    // The implicit instance, built on the first call.
    static MBNewGraph *Instance();
    // Drops the implicit instance (shutdown).
    static void ReleaseInstance();

    MBNewGraph();

    void Constructor();
    void Untitled1(); // File
    void Untitled2(); // Edit
    void Untitled3(); // Options
    void Untitled4(); // ZORVwindows
    void Untitled5(); // Pic Help

    using Row = Menu::Row;

private:
    template <std::size_t N> void appendRows(const Row (&rows)[N])
    {
        for (const Row &row : rows)
            Menu::appendRowTo(*this, row);
    }
};

// The entry of window's bar with that name, found afresh at every call;
// NilObjectException when the window has no bar, null when no entry has
// the name.
class Window;
MenuItem *pictureBarItem(const Window &window, const QString &name);
