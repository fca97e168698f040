/*
 * Connects the program's menu commands to their handlers and brackets its run with a start
 * sequence and a shutdown sequence. Start-up registers the file types, gives the application its
 * menu bar, then walks one binding table and passes each name with its handler to the dispatcher.
 * Shutdown runs in two stages: Finalise lets go of the shared objects, then End settles how the
 * process leaves. LastResortReport stands apart from both and needs nothing but the standard error
 * stream.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "picture/MBNewGraph.h"
#include "platform/DragItem.h"
#include "platform/MenuDispatcher.h"
#include "platform/Speech.h"

#include <cstdio>
#include <cstdlib>

namespace Startup {

// Each row fills exactly one of the two handler pointers and leaves the other null. The second
// slot is for item groups, whose handler needs to know which item was chosen: OpenRecentFiles is
// there because its action finds the entry through the index. The table is built on the first call
// and lives on, so the returned reference stays valid.
const std::vector<Binding> &ApplicationMenuBindings()
{
    // Bound names match item names in any letter case ("WFrontclose" reaches wfrontclose).
    static const std::vector<Binding> table = {
        {"FileSaveAs", &App::_FileSaveAs_Action, nullptr},
        {"FileOpen", &App::_FileOpen_Action, nullptr},
        {"newevent", &App::_newevent_Action, nullptr},
        {"WindowsEventList", &App::_WindowsEventList_Action, nullptr},
        {"FileNew", &App::_FileNew_Action, nullptr},
        {"WindowsSpansList", &App::_WindowsSpansList_Action, nullptr},
        {"newinterval", &App::_newinterval_Action, nullptr},
        {"AppleAbout", &App::_AppleAbout_Action, nullptr},
        {"EventCategoriesEditList", &App::_EventCategoriesEditList_Action, nullptr},
        {"SpanCategoriesEditList", &App::_SpanCategoriesEditList_Action, nullptr},
        {"FileSave", &App::_FileSave_Action, nullptr},
        {"FileQuit", &App::_FileQuit_Action, nullptr},
        {"ZORVHelpGeneral", &App::_ZORVHelpGeneral_Action, nullptr},
        {"globalsettings", &App::_globalsettings_Action, nullptr},
        {"Musespeech", &App::_Musespeech_Action, nullptr},
        {"Filemerge", &App::_Filemerge_Action, nullptr},
        {"FileUpdatespans", &App::_FileUpdatespans_Action, nullptr},
        {"Fileimporticalfile", &App::_Fileimporticalfile_Action, nullptr},
        {"Revert", &App::_Revert_Action, nullptr},
        {"ZORVwindowsMediaList", &App::_ZORVwindowsMediaList_Action, nullptr},
        {"ZORVdatabase", &App::_ZORVdatabase_Action, nullptr},
        {"ZORVwindowsBATF", &App::_ZORVwindowsBATF_Action, nullptr},
        {"ZORVwindowsHA", &App::_ZORVwindowsHA_Action, nullptr},
        {"pageSetupprinterresolution", &App::_pageSetupprinterresolution_Action, nullptr},
        {"pageSetupscreenresolution", &App::_pageSetupscreenresolution_Action, nullptr},
        {"ZORVwShow", nullptr, &App::_ZORVwShow_Action},
        {"ZORVwindowsNewTimeline", &App::_ZORVwindowsNewTimeline_Action, nullptr},
        {"WFrontclose", &App::_WFrontclose_Action, nullptr},
        {"wview", nullptr, &App::_wview_Action},
        {"showtimelinesstackThem", &App::_showtimelinesstackThem_Action, nullptr},
        {"showtimelinesstackReverse", &App::_showtimelinesstackReverse_Action, nullptr},
        {"showtimelinesUnStack", &App::_showtimelinesUnStack_Action, nullptr},
        {"FileDrawCircles", &App::_FileDrawCircles_Action, nullptr},
        {"FileColorDepth", &App::_FileColorDepth_Action, nullptr},
        {"FileRecords", &App::_FileRecords_Action, nullptr},
        {"OpenRecentFiles", nullptr, &App::_OpenRecentFiles_Action},
        {"Filetimezone", &App::_Filetimezone_Action, nullptr},
        {"MversionReadme", &App::_MversionReadme_Action, nullptr},
    };
    return table;
}

void _InitFileTypes()
{
    FileTypes::_Initialize();
}

void _NewAppInstance()
{
    // The bar has to be in place before the recent files are loaded: filling that menu creates
    // items that join App::MenuBar() and throw when it is null.
    App::Constructor();
    App::setMenuBar(Menu::Instance());
}

void _ApplicationAddMenuHandlers()
{
    for (const Binding &b : ApplicationMenuBindings()) {
        const QString name = QString::fromUtf8(b.name);
        // Group rows have a null b.handler. Wrapping that would give an empty std::function, which
        // throws when called, so indexedHandler decides the branch.
        if (b.indexedHandler)
            MenuDispatcher::addAppMenuHandler(name, std::function<bool(int)>(b.indexedHandler));
        else
            MenuDispatcher::addAppMenuHandler(name, std::function<bool()>(b.handler));
    }
    // Enabled although nothing may take them, as the program always had
    // them: Redo outside a timeline window, which alone has views to go
    // through; "show all open", bound nowhere; "ical import", enabled while
    // an import runs and bound nowhere.
    MenuDispatcher::setIdleItems(
        {QStringLiteral("EditRedo"), QStringLiteral("showallopen"), QStringLiteral("ZORVicalimport")});
}

void _Startup()
{
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void Finalise()
{
    AppResources::releaseAll();
    FileTypes::ReleaseAll();
    // The application drops its pointer before the bar is released, so it never holds a bar that
    // is gone.
    App::setMenuBar(nullptr);
    Menu::ReleaseInstance();
    MBNewGraph::ReleaseInstance();
}

int End(int status)
{
    if (!Speech::Started())
        return status;
    DragItem::removeFiles();
    // std::_Exit runs no destructors or atexit handlers and need not flush buffered output, so
    // both clean-up steps must come before it.
    std::fflush(nullptr);
    std::_Exit(status);
}

QString LastResortReport(const QString &kind, const QString &message)
{
    // An empty message leaves out the second colon. Kind "NilObjectException" with message "No
    // bar" gives "An error ended the program: NilObjectException: No bar".
    const QString text = QStringLiteral("An error ended the program: ") + kind
        + (message.isEmpty() ? QString() : QStringLiteral(": ") + message);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    return text;
}

} // namespace Startup
