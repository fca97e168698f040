/*
 * Builds the picture windows' menu bar from five tables of rows and keeps one shared instance of
 * it. Constructing a bar runs the five table methods in turn, each appending its rows, so the
 * order of calls and of rows is the order on the bar. Windows reach single entries by name through
 * pictureBarItem, which makes the names in the tables the link between the bar and the item
 * accessors.
 */
#include "picture/MBNewGraph.h"

#include "platform/Exceptions.h"
#include "platform/Window.h"

#include <memory>

namespace {

// The static pointer owns the shared bar and starts out empty; Instance fills it and
// ReleaseInstance empties it.
std::unique_ptr<MBNewGraph> &instance()
{
    static std::unique_ptr<MBNewGraph> bar;
    return bar;
}

} // namespace

// The pointer returned is borrowed: the bar stays owned here, so callers must not delete it.
MBNewGraph *MBNewGraph::Instance()
{
    if (!instance())
        instance() = std::make_unique<MBNewGraph>();
    return instance().get();
}

// Pointers from earlier Instance calls dangle after this, and a later Instance call builds a new
// bar. Releasing when nothing was built does nothing.
void MBNewGraph::ReleaseInstance()
{
    instance().reset();
}

MBNewGraph::MBNewGraph()
{
    Constructor();
}

// Runs once, from the constructor. The table methods only append, so a second call would add every
// menu again.
void MBNewGraph::Constructor()
{
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

// The fifth field of a row is the path of names down to its parent, outermost first, and empty for
// a menu of the bar itself. "FileMenu>FilePageSetup" thus puts the two resolution entries inside
// Page Setup.
void MBNewGraph::Untitled1()
{
    // Quit spells out the sixth field only because fields are filled by position and the kind
    // comes after it; the other rows leave both at their defaults.
    static const Row rows[] = {
        {"FileMenu", "&File", "", true, ""},
        {"FileSaveasPicture", "Save as Picture...", "Cmd+S", true, "FileMenu"},
        {"UntitledMenu8", "-", "", true, "FileMenu"},
        {"FilePageSetup", "Page Setup...", "", true, "FileMenu"},
        {"PageSetupscreenresolution", "screen resolution", "", true, "FileMenu>FilePageSetup"},
        {"PageSetupprinterresolution", "printer resolution", "", true, "FileMenu>FilePageSetup"},
        {"FilePrint", "Print", "Cmd+P", true, "FileMenu"},
        {"UntitledMenu7", "-", "", true, "FileMenu"},
        {"FileQuit", "Quit", "Cmd+Q", true, "FileMenu", -1, Menu::Kind::Quit},
    };
    appendRows(rows);
}

void MBNewGraph::Untitled2()
{
    // Undo and Find carry false in the fourth field while the two entries inside Find carry true:
    // a submenu and its items hold separate states.
    static const Row rows[] = {
        {"EditMenu", "&Edit", "", true, ""},
        {"EditUndo", "&Undo", "Cmd+Z", false, "EditMenu"},
        {"UntitledMenu6", "-", "", true, "EditMenu"},
        {"EditCut", "Cu&t", "Cmd+X", true, "EditMenu"},
        {"EditCopy", "&Copy", "Cmd+C", true, "EditMenu"},
        {"EditPaste", "&Paste", "Cmd+V", true, "EditMenu"},
        {"EditClear", "Clear", "", true, "EditMenu"},
        {"UntitledMenu5", "-", "", true, "EditMenu"},
        {"EditFind", "Find", "", false, "EditMenu"},
        {"FindFind", "Find...", "Cmd+F", true, "EditMenu>EditFind"},
        {"FindNext", "Next", "Cmd+G", true, "EditMenu>EditFind"},
        {"UntitledMenu4", "-", "", true, "EditMenu"},
        {"EditUseColors", "Use Colors", "", true, "EditMenu"},
    };
    appendRows(rows);
}

void MBNewGraph::Untitled3()
{
    // Separators share the text "-" but each has its own name, because entries are looked up by
    // name and every name also becomes an accessor method. Renaming a row here needs the same
    // change in ZORV_MBNEWGRAPH_ITEMS, or the accessor finds nothing.
    static const Row rows[] = {
        {"OptionsMenu", "Options", "", true, ""},
        {"OptionsTimeGoes", "Time Goes", "", true, "OptionsMenu"},
        {"TimeGoesup", "Up", "Cmd+U", true, "OptionsMenu>OptionsTimeGoes"},
        {"TimeGoesdown", "Down", "Cmd+D", true, "OptionsMenu>OptionsTimeGoes"},
        {"TimeGoesflat", "Flat", "Cmd+F", true, "OptionsMenu>OptionsTimeGoes"},
        {"OptionsEventsgo", "Events go", "", true, "OptionsMenu"},
        {"EventsgoLeft", "Left", "Cmd+L", true, "OptionsMenu>OptionsEventsgo"},
        {"EventsgoRight", "Right", "Cmd+R", true, "OptionsMenu>OptionsEventsgo"},
        {"UntitledSeparator", "-", "", true, "OptionsMenu"},
        {"OptionsEventStaggerText", "Stagger Event Text High", "Cmd+E", true, "OptionsMenu"},
        {"OptionsStaggerEventText2", "Stagger Event Text Low", "Cmd+Option+E", true, "OptionsMenu"},
        {"OptionsBoxEvents", "Box Events", "", true, "OptionsMenu"},
        {"Optionsspacing", "spacing...", "", true, "OptionsMenu"},
        {"UntitledMenu3", "-", "", true, "OptionsMenu"},
        {"DrawBoxspans", "Draw Span Box", "Cmd+B", true, "OptionsMenu"},
        {"UntitledSeparator0", "-", "", true, "OptionsMenu"},
        {"OptionsBackgroundcolor", "Background color", "", true, "OptionsMenu"},
        {"Backgroundcolorevents", "events", "Cmd+i", true, "OptionsMenu>OptionsBackgroundcolor"},
        {"Backgroundcolorspans", "spans", "Cmd+j", true, "OptionsMenu>OptionsBackgroundcolor"},
        {"Backgroundcoloraxis", "axis", "Cmd+k", true, "OptionsMenu>OptionsBackgroundcolor"},
        {"Optionstextcolor", "text color...", "", true, "OptionsMenu"},
        {"UntitledMenu2", "-", "", true, "OptionsMenu"},
        {"Optionsdisplaytime", "display time", "", true, "OptionsMenu"},
    };
    appendRows(rows);
}

void MBNewGraph::Untitled4()
{
    static const Row rows[] = {
        {"ZORVwindowsMenu", "ZORVwindows", "", true, ""},
        {"ZORVwindowsSourceTimeline", "Source Timeline", "Cmd+T", true, "ZORVwindowsMenu"},
        {"UntitledMenu1", "-", "", true, "ZORVwindowsMenu"},
        {"ZORVwText", "Text", "", true, "ZORVwindowsMenu"},
        {"ZORVwindowstext", "names", "Cmd+N", true, "ZORVwindowsMenu>ZORVwText"},
        {"Textdescriptions", "w/ text", "Cmd+Option+N", true, "ZORVwindowsMenu>ZORVwText"},
        {"UntitledMenu0", "-", "", true, "ZORVwindowsMenu"},
        {"ZORVwindowsCloseMe", "Close Me", "Cmd+W", true, "ZORVwindowsMenu"},
    };
    appendRows(rows);
}

void MBNewGraph::Untitled5()
{
    // The name "Help" belongs to the menu shown as "Pic Help"; the item that reads "Help" is named
    // ZORVHelpHelp.
    static const Row rows[] = {
        {"Help", "Pic Help", "", true, ""},
        {"ZORVHelpHelp", "Help", "", true, "Help"},
    };
    appendRows(rows);
}

// A missing bar throws, but an unknown name comes back as null, so callers unsure of a name must
// test the result.
MenuItem *pictureBarItem(const Window &window, const QString &name)
{
    MenuBar *bar = window.menuBar();
    if (!bar)
        throw NilObjectException(QStringLiteral("The window has no menu bar"));
    return bar->Lookup(name);
}
