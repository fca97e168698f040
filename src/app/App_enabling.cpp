// The application's menu enabling: one pass that brings the application-level
// items of the menu bar in line with the open document, the open windows and
// the modifier keys. Every pass recomputes everything, so a caption or a check
// mark always tells the state at the moment the menu opens.

#include "app/App.h"

#include "app/Menu.h"
#include "app/WindowClass.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "printing/PrintingModule.h"
#include "platform/Arrays.h"
#include "platform/Keyboard.h"
#include "platform/MenuDispatcher.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"


namespace {

// A missing item is a fault of the menu definition: it is reported as the
// nil-object failure it is.
MenuItem &item(MenuItem *p)
{
    return deref(p);
}

void enableAppItem(MenuItem *p, bool on)
{
    item(p).setEnabled(on);
}

bool captionIs(MenuItem *p, const char *text)
{
    return item(p).Text().compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

// "File time zone" edits the zone of the record in a visible editor only.
bool frontIsVisibleEditor()
{
    Window *front = Window::WindowAt(0);
    if (!front || !front->Visible())
        return false;
    const QString name = windowClassName(front);
    return name == QLatin1String("Window1") || name == QLatin1String("Window2");
}

void colorDepthCaption()
{
    switch (GraphicsModule::thecolordepth) {
    case 24: // true colour: millions as well
    case 32: item(FileColorDepth()).setText(QStringLiteral("Millions of Colors")); break;
    case 16: item(FileColorDepth()).setText(QStringLiteral("Thousands of Colors")); break;
    case 8: item(FileColorDepth()).setText(QStringLiteral("Hundreds of Colors")); break;
    default: break; // another depth keeps the caption it has
    }
    enableAppItem(FileColorDepth(), true);
}

void showTimelinesItems()
{
    if (ubound(RecordsModule::w_timeline) >= 1) {
        enableAppItem(M_ShowTimelines(), true);
        enableAppItem(ShowTimelinesStackThem(), true);
        enableAppItem(ShowTimelinesStackReverse(), App::isstacked);
        enableAppItem(ShowTimelinesUnStack(), true);
    } else {
        enableAppItem(M_ShowTimelines(), false);
    }
}

// The caption says what choosing a view does: delete it (Option), show it
// in the front timeline window (Shift over a timeline window) or in a new one.
void viewItems()
{
    const int count = RecordsModule::wviewpointscount;
    if (count < 1) {
        enableAppItem(Wview(0), false);
        enableAppItem(WindowViewShowView(), false);
        return;
    }
    enableAppItem(Wviewpoint(), true);
    QString caption = QStringLiteral("Show View");
    if (Keyboard::OptionKey())
        caption = QStringLiteral("Delete View");
    else if (Keyboard::ShiftKey() && dynamic_cast<NewTimelineW *>(Window::WindowAt(0)))
        caption = QStringLiteral("Show View in Me");
    item(WindowViewShowView()).setText(caption);
    enableAppItem(WindowViewShowView(), true);
    for (int i = 0; i < count; ++i)
        enableAppItem(Wview(i), true);
}

// The "show" submenus list the categories to show again: the event side
// while there are categories, the span side only while the timeline
// window in front hides one of them.
void categoryShowSubmenus()
{
    const auto *timeline = dynamic_cast<const NewTimelineW *>(MenuDispatcher::frontWindow());
    enableAppItem(EventCategoriesshow(), RecordsModule::ECategoryCount > 0);
    enableAppItem(SpanCategoriesshow(),
                  timeline && RecordsModule::ScategoryCount > 0 && !timeline->ShowallFlagSpans);
}

void enableAll(std::initializer_list<MenuItem *> items)
{
    for (MenuItem *p : items)
        enableAppItem(p, true);
}

} // namespace

void App::Event_EnableMenuItems()
{
    enableAppItem(MversionReadme(), true);
    enableAppItem(FileOpenRecent(), !captionIs(OpenRecentFiles(0), "No Files"));
    item(Filetimezone()).setChecked(File_tz != nullptr);
    enableAppItem(Filetimezone(), frontIsVisibleEditor());
    theerrorapp = QStringLiteral("A2");
    enableAll({ZORVwindowsNewTimeline(), FileDrawCircles(), FileRecords()});
    // Greyed while the front window is out of sight, as its action does nothing then.
    const Window *front = Window::WindowAt(0);
    enableAppItem(wfrontclose(), front && front->isVisible() && !front->isMinimized());
    colorDepthCaption();
    item(FileDrawCircles())
        .setText(GraphicsModule::DoTheCircle ? QStringLiteral("Draw Circles: Yes") : QStringLiteral("Draw Circles: No"));
    showTimelinesItems();
    const bool anyWindow = Window::WindowCount() >= 1;
    enableAppItem(ZORVwindowsBATF(), anyWindow);
    enableAppItem(ZORVwindowsHA(), anyWindow);
    enableAll({ZORVdatabase(), AppleAbout(), FileNew()});
    enableAppItem(Revert(), thefileissaved && theFileIsChanged);
    if (RecordsModule::MediaCount > 0)
        enableAppItem(ZORVwindowsMediaList(), true);
    enableAll({FileOpen(), FileSave()});
    enableAppItem(ZORVicalimport(), RecordsModule::icalGlobalisImporting);
    enableAll({FileSaveAs(), FileQuit(), FilePageSetup(), PageSetupscreenresolution(), PageSetupprinterresolution()});
    item(PageSetupprinterresolution()).setChecked(PrintingModule::P_resolutionHigh);
    item(PageSetupscreenresolution()).setChecked(!PrintingModule::P_resolutionHigh);
    viewItems();
    enableAppItem(Fileimporticalfile(), true);
    enableAppItem(Musespeech(), GraphicsModule::canitspeek);
    enableAll({Filemerge(), newevent(), ZORVHelpGeneral(), globalsettings()});
    enableAppItem(FileUpdatespans(), RecordsModule::D_update.Count() >= 1);
    enableAppItem(newinterval(), true);
    enableAppItem(WindowsEventList(), RecordsModule::Ecount >= 1);
    enableAppItem(WindowsSpansList(), RecordsModule::Scount >= 1);
    enableAll({TimeLineSpanCategories(), TimeLineEventCategories(), EventCategoriesEditList(), SpanCategoriesEditList()});
    categoryShowSubmenus();
}
