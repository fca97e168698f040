#include "model/RecordsModule_menus.h"

#include "app/App.h"
#include "app/Menu.h"
#include "media/WshowMedia.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "model/testwindow.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/ListBox.h"
#include "platform/ScreenPlacement.h"
#include "platform/TextHelpers.h"
#include "timeline/NewTimelineW.h"
#include "timeline/windowViewPoint.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace RecordsModule {

namespace {

using GroupAccessor = MenuItem *(*)(int);

// Removes a run-time item when it is there. The counters and the notes'
// bound are meant to match the items, but a document read only in part can
// leave them apart; a missing item then has nothing left to remove, and
// failing here would also fail every later reset.
void closeGroupItem(GroupAccessor group, int index)
{
    if (MenuItem *item = group(index))
        item->Close();
}

// Removes items Count-1 down to 1 of the group whose items fill `submenu`.
void closeGroupItemsBeyondFirst(MenuItem *submenu, GroupAccessor group)
{
    for (int k = deref(submenu).Count() - 1; k >= 1; --k)
        closeGroupItem(group, k);
}

void setTextAndTag(MenuItem *item, const QString &text, const QVariant &tag)
{
    deref(item).setText(text);
    item->setTag(tag);
}

// Lists categories first..last of `names` in a show and a hide group after
// their item 0, which keeps category 0. The hide items carry the category
// number as a number, the show items as text; their handlers read either.
template <class ShowItem, class HideItem>
int fillCategoryGroup(const std::vector<QString> &names, int count, GroupAccessor show, GroupAccessor hide,
                      QPointer<MenuItem> &showHolder, QPointer<MenuItem> &hideHolder)
{
    const auto sorted = inNameOrder(names, 1, count);
    setTextAndTag(show(0), at(names, 0), 0);
    setTextAndTag(hide(0), at(names, 0), 0);
    for (const auto &[name, number] : sorted) {
        showHolder = new ShowItem;
        hideHolder = new HideItem;
        setTextAndTag(hideHolder, name, number);
        setTextAndTag(showHolder, name, QString::number(number));
    }
    return int(sorted.size());
}

template <class F> void forEachOpenTimeline(F f)
{
    for (NewTimelineW *w : w_timeline) {
        if (w)
            f(*w);
    }
}

} // namespace

// The largest number of timeline windows open at once: the main one and nine.
constexpr int maxTimelineUpperBound = 9;

bool timelineWindowsFull()
{
    return ubound(w_timeline) >= maxTimelineUpperBound;
}

NewTimelineW *appendSubTimeline()
{
    auto *w = Window::Make<NewTimelineW>();
    w_timeline.push_back(w);
    const QString n = QString::number(ubound(w_timeline));
    w->z1ParametersHaveChanged = true;
    w->index = int(ubound(w_timeline));
    w->setTitle(QStringLiteral("sub ") + n);
    AREmcat = new MenuGroups::ZORVwShow;
    AREmcat->setText(QStringLiteral("sub ") + n);
    AREmcat->setCommandKey(QStringLiteral("OPTION-") + n);
    return w;
}

// The multi-purpose list window sorts the names as its list sorts a column,
// so the submenus follow the order the user sees in every list. Using it
// ends whatever it was showing in the background: it is closed when done.
// One the user has in sight (a zone comparison, the duration picker) is
// theirs: every activation of a timeline window sorts, and would close it
// under them (the user clicks the timeline beside a comparison; the window
// manager activates the timeline late, just after the list showed). The
// names are then sorted in a hidden list window of their own.
std::vector<std::pair<QString, int>> inNameOrder(const std::vector<QString> &names, int first, int last)
{
    const testwindow *open = testwindow::Find();
    testwindow *sorter = open && open->isVisible() ? Window::Make<testwindow>() : testwindow::Instance();
    sorter->setVisible(false);
    ListBox &list = deref(sorter->ListBox1());
    list.DeleteAllRows();
    for (int i = first; i <= last; ++i) {
        list.AddRow(at(names, i));
        list.setCell(list.LastIndex(), 1, QString::number(i));
    }
    // A zone comparison may have left column 0 descending; names go up.
    list.setColumnSortDirection(0, ListBox::SortAscending);
    list.PressHeader(0);
    std::vector<std::pair<QString, int>> sorted;
    for (int row = 0; row < list.ListCount(); ++row)
        sorted.emplace_back(list.Cell(row, 0), Int32(Val(list.Cell(row, 1))));
    sorter->Close();
    return sorted;
}

// ---- Category show/hide submenus -------------------------------------------

void EraseCategoryListMenu()
{
    App::theErrorMethod = QStringLiteral("R3");
    for (int h = AAEmcount; h >= 1; --h) {
        closeGroupItem(::showNoCategory, h);
        closeGroupItem(::hideNoCategory, h);
    }
    for (int h = AASmcount; h >= 1; --h) {
        closeGroupItem(::showNoCategory2, h);
        closeGroupItem(::hideNoCategory2, h);
    }
    AAEmcount = AASmcount = ARSmcount = AREmcount = 0;
    forEachOpenTimeline([](NewTimelineW &w) {
        redim(w.ShownEcategory, 0);
        redim(w.ShownScategory, 0);
    });
}

void UpdateCategoryListMenu()
{
    App::theErrorMethod = QStringLiteral("R11");
    closeGroupItemsBeyondFirst(EventCategoriesshow(), ::showNoCategory);
    closeGroupItemsBeyondFirst(EventCategorieshide(), ::hideNoCategory);
    const int events = fillCategoryGroup<MenuGroups::showNoCategory, MenuGroups::hideNoCategory>(
        Ecategorys, ECategoryCount, ::showNoCategory, ::hideNoCategory, AAEmcat, AREmcat);
    AAEmcount += events;
    AREmcount += events;

    closeGroupItemsBeyondFirst(SpanCategoriesshow(), ::showNoCategory2);
    closeGroupItemsBeyondFirst(SpanCategorieshide(), ::hideNoCategory2);
    const int spans = fillCategoryGroup<MenuGroups::showNoCategory2, MenuGroups::hideNoCategory2>(
        SCategorys, ScategoryCount, ::showNoCategory2, ::hideNoCategory2, AASmcat, ARSmcat);
    AASmcount += spans;
    ARSmcount += spans;

    // Each window marks shown what it does not keep hidden, so its menus
    // never offer to hide what is hidden.
    forEachOpenTimeline([](NewTimelineW &w) { w.rebuildShownFlags(); });
}

// ---- Notes submenu ----------------------------------------------------------

void UpdateNoteList()
{
    // Stable and blind to letter case, like the lists: equal names keep
    // their own texts in the order they had.
    std::vector<std::size_t> order(notenames.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        return QString::compare(notenames[a], notenames[b], Qt::CaseInsensitive) < 0;
    });
    std::vector<QString> names, texts;
    for (std::size_t k : order) {
        names.push_back(notenames[k]);
        texts.push_back(at(filenotes, static_cast<long long>(k)));
    }
    std::copy(names.begin(), names.end(), notenames.begin());
    std::copy(texts.begin(), texts.end(), filenotes.begin());
    std::vector<int> newIndexOf(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        newIndexOf[order[k]] = int(k);
    renumberPanelNotes(newIndexOf);

    App::theErrorMethod = QStringLiteral("R11");
    deref(::thenotes(0)).setText(at(notenames, 0));
    for (long long k = 1; k <= ubound(filenotes); ++k) {
        thenotesdummy = new MenuGroups::thenotes;
        thenotesdummy->setText(at(notenames, k));
    }
}

void renumberPanelNotes(const std::vector<int> &newIndexOf)
{
    forEachOpenTimeline([&](NewTimelineW &w) { w.panelNoteRenumbered(newIndexOf); });
}

void EraseNoteList()
{
    App::theErrorMethod = QStringLiteral("R3");
    for (long long k = ubound(filenotes); k >= 1; --k)
        closeGroupItem(::thenotes, int(k));
}

// ---- Saved views ------------------------------------------------------------

void wviewLOAD()
{
    closeGroupItemsBeyondFirst(WindowViewShowView(), ::Wview);
    std::vector<QString> names;
    for (int i = 0; i < wviewpointscount; ++i)
        names.push_back(deref(at(Wviewpoints, i)).name);
    const auto sorted = inNameOrder(names, 0, wviewpointscount - 1);
    if (sorted.empty()) {
        // Its tag stays: the menu enabling keeps the item disabled.
        deref(::Wview(0)).setText(QStringLiteral("No Views"));
        return;
    }
    setTextAndTag(::Wview(0), sorted[0].first, sorted[0].second);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        AAEmcat = new MenuGroups::Wview;
        setTextAndTag(AAEmcat, sorted[i].first, sorted[i].second);
    }
}

// Two windows never share a title: a view shown beside the window it was
// saved from takes its name with a number.
static void keepTitleOwn(NewTimelineW &w)
{
    const auto taken = [&w](const QString &title) {
        for (const NewTimelineW *other : w_timeline)
            if (other && other != &w && other->Title() == title)
                return true;
        return false;
    };
    QString title = w.W_Name;
    for (int n = 2; taken(title); ++n)
        title = w.W_Name + QStringLiteral(" (%1)").arg(n);
    w.W_Name = title;
    w.setTitle(title);
}

static void stagger(Window &w, const Window &source)
{
    const QPoint at = staggeredFrom(source, w.width(), w.height());
    placeWindow(w, at.y(), at.x());
}

void abcDoView(int view, bool newWindow)
{
    if (!newWindow) {
        auto &front = deref(dynamic_cast<NewTimelineW *>(Window::FrontVisibleWindow()));
        front.z1ParametersHaveChanged = true;
        front.AAAdoview(view);
        keepTitleOwn(front);
        return;
    }
    if (timelineWindowsFull()) {
        const QChar CR(13);
        Dialogs::MsgBox(QStringLiteral("All timeline windows open:") + CR + QStringLiteral("Either close one") + CR +
                        QStringLiteral("Or Open view in one ") + CR + QStringLiteral("(SHIFT key + Menu select)"));
        return;
    }
    Window *source = Window::FrontVisibleWindow();
    NewTimelineW *w = appendSubTimeline();
    // A view keeps no place of its own (only its size): its window opens
    // staggered from the one it was chosen in, placed again at the size the
    // view gives it.
    if (source)
        stagger(*w, *source);
    w->AAAdoview(view);
    if (source)
        stagger(*w, *source);
    keepTitleOwn(*w);
    // The view's range is the window's first: an undo back to it shows the
    // view again rather than an empty range.
    w->UndoRedoStrs.assign(1, w->undoEntry());
    w->UndoRedoStrCount = 0;
}

void ABCdeleteView(int view)
{
    // Only a listed view can be chosen for deletion; with none the count
    // must not go below 0, or the next saved view would be appended after
    // an element no count covers and never be listed.
    if (wviewpointscount < 1)
        return;
    if (wviewpointscount > 1) {
        at(Wviewpoints, view); // a view outside the list is out of bounds
        Wviewpoints.erase(Wviewpoints.begin() + view);
    }
    --wviewpointscount;
    App::theFileIsChanged = true;
    wviewLOAD();
}

// ---- Sub-timelines, Edit menu, media, event names --------------------------

void loadsubtimeline(int s)
{
    if (timelineWindowsFull()) {
        Dialogs::MsgBox(QStringLiteral("Max = 9 open timeline Windows."));
        return;
    }
    // A span outside the store fails here, before any window opens.
    const auto [start, end] = spanRangeAsDrawn(s);
    const QString name = at(Sname, s);
    appendSubTimeline()->Wakemeup(start, end, false, name);
}

std::pair<QString, QString> spanRangeAsDrawn(int s)
{
    const std::array<QString, 3> &dates = at(Sstring, s);
    const ZORVtimezone *tz = App::File_tz ? at(S_tz, s).get() : nullptr;
    if (!tz)
        return {dates[1], dates[2]};
    return {TZ_shiftDate(dates[1], tz->shift), TZ_shiftDate(dates[2], tz->shift)};
}

void closeeditmenus()
{
    for (MenuItem *(*item)() : {TimeLineEndPoints, partcopy, Editsep1, CheckResizing, EditDatePaste,
                                EditDatePasteSet, Editcalendar, sep4, EditPopUpBox, EditStamps})
        deref(item()).setVisible(false);
}

MediaViewerRequest mediaViewerRequest(const QString &key)
{
    const int index = Int32(Val(key.mid(1)));
    const bool event = key.left(1).compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    MediaViewerRequest r;
    r.typeName = event ? QStringLiteral("Event") : QStringLiteral("Span");
    r.recordname = event ? at(Ename, index) : at(Sname, index);
    r.thesentkey = key;
    r.thiskey = key;
    r.title = r.typeName + QStringLiteral(": ") + r.recordname;
    return r;
}

void DealWithMedia(const QString &key)
{
    const MediaViewerRequest request = mediaViewerRequest(key);
    deref(DatabaseMenu()).setVisible(false);
    deref(TimelineOptions()).setVisible(false);
    deref(MSpansCompair()).setVisible(false);
    deref(ZORVMedia()).setVisible(true);
    WshowMedia *viewer = WshowMedia::Instance();
    viewer->thesentkey = request.thesentkey;
    viewer->thiskey = request.thiskey;
    viewer->typeName = request.typeName;
    viewer->recordname = request.recordname;
    viewer->setTitle(request.title);
    viewer->wakeup(false);
}

int findmaxEname(int w)
{
    const NewTimelineW &window = deref(at(w_timeline, w));
    if (Emarginslocked)
        return window.maxename;
    // Measured on the shared measuring picture in pixel sizes; the layer
    // shapes each name once however often it occurs.
    Graphics &g = deref(GraphicsModule::TextBuffer.get()).graphics();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::fontEventsize;
    int widest = 0;
    for (int i = 1; i <= window.ecount2; ++i)
        widest = std::max(widest, int(std::floor(g.StringWidth(at(Ename, at(window.esorted2, i))))));
    return widest;
}

} // namespace RecordsModule
