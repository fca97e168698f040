/*
 * Adds a second timeline document to the open one by way of a MergeStores that lives for one Merge
 * call. The file is first read into those stores, then its categories are matched against copies
 * of the open tables, and only after both steps succeed do notes, views, events and spans go into
 * the shared RecordsModule state. Reading can fail and the category step can be cancelled; once
 * the category tables are applied nothing turns back, which is why the order in Merge matters.
 * Menu rebuilding here is skipped while App has no menu bar.
 */
#include "document/DocumentMerge.h"

#include "app/App.h"
#include "document/MergeAppend.h"
#include "document/MergeCategories.h"
#include "document/MergeReader.h"
#include "document/MergeStores.h"
#include "media/WmediaList.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/BinaryStream.h"
#include "platform/Dialogs.h"
#include "platform/TextHelpers.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"
#include "timeline/windowViewPoint.h"

using namespace RecordsModule;

namespace DocumentMerge {

namespace {

void appendNotes(const MergeStores &s)
{
    // The old note menu is erased before the names grow and built again after; without a menu bar
    // only the stores change.
    const bool menus = App::MenuBar() != nullptr;
    if (menus)
        EraseNoteList();
    notenames.insert(notenames.end(), s.notenames.begin(), s.notenames.end());
    filenotes.insert(filenotes.end(), s.filenotes.begin(), s.filenotes.end());
    if (menus)
        UpdateNoteList();
}

// After the open document's views; the first replaces the empty element 0
// of a document without views.
void appendViews(const MergeStores &s)
{
    for (const auto &v : s.views) {
        // wviewpointscount, not the array's size, marks the next free place: with a count of 2 and
        // five elements, new views overwrite elements 2 to 4 before one is pushed back.
        const std::size_t i = std::size_t(wviewpointscount);
        if (i < Wviewpoints.size())
            Wviewpoints[i] = v;
        else
            Wviewpoints.push_back(v);
        ++wviewpointscount;
    }
    if (App::MenuBar())
        wviewLOAD();
}

void rebuildCategoryMenus()
{
    if (!App::MenuBar())
        return;
    EraseCategoryListMenu();
    UpdateCategoryListMenu();
}

// The main window shows the whole new extent under its merge title; the
// sub-timelines keep their ranges. Without an extent (no records) there is
// no range to draw, so the windows stay as they are.
void setUpTimelines(const FolderItem &merged, const QString &openName)
{
    // Windows are marked even when there is no extent to show; entries of w_timeline can be null,
    // hence the test.
    for (NewTimelineW *w : w_timeline)
        if (w)
            w->z1ParametersHaveChanged = true;
    if (ParametersModule::TLStart.isEmpty() || ParametersModule::TLEnd.isEmpty())
        return;
    for (int k = Window::WindowCount() - 1; k >= 0; --k) {
        auto *w = dynamic_cast<NewTimelineW *>(Window::WindowAt(k));
        if (!w)
            continue;
        if (w->index == 0) {
            // The title takes the file's name, not App::fname, which finish has already given its
            // "(merged)" suffix.
            const QString name = App::f ? App::f->Name() : openName;
            w->setTitle(QStringLiteral("main: ") + name + QStringLiteral(" merged w/ ") + merged.Name());
            w->W_tlstart = ParametersModule::TLStart;
            w->W_tlend = ParametersModule::TLEnd;
            w->thelow = ParametersModule::GetSeconds(ParametersModule::TLStart);
            w->thehigh = ParametersModule::GetSeconds(ParametersModule::TLEnd);
        }
        w->SetUpTimeline();
    }
}

} // namespace

bool readAll(const FolderItem &merged, MergeStores &s, QString *why)
{
    std::shared_ptr<BinaryStream> stream = MergeReader::Open(std::make_shared<FolderItem>(merged), why);
    if (!stream)
        return false;
    MergeReader reader(stream, s);
    if (reader.Read())
        return true;
    *why = QStringLiteral("The file is damaged (%1).").arg(reader.Problems().join(QStringLiteral("; ")));
    return false;
}

bool settleCategories(MergeStores &s, const QString &mergedName, const QString &openName)
{
    using namespace MergeCategories;
    // The tables are working copies, and both are applied at the end, so closing the dialog at the
    // span categories also drops what was settled for the events.
    Table events = eventTable();
    if (!resolve(events, {s.mrgEcategorys, s.mrgEcategoryColor, s.mrgECategoryCount}, s.mrgCatNew,
                 {QStringLiteral("event category duplicate name"), mergedName, openName}))
        return false;
    // mrgCatNew serves both kinds, so the events are renumbered before the span pass fills it
    // anew.
    renumber(s.mrgEcategory, s.mrgEcount, s.mrgCatNew);
    Table spans = spanTable();
    if (!resolve(spans, {s.mrgSCategorys, s.mrgScategoryColor, s.mrgScategoryCount}, s.mrgCatNew,
                 {QStringLiteral("span category duplicate name"), mergedName, openName}))
        return false;
    renumber(s.mrgScategory, s.mrgScount, s.mrgCatNew);
    applyEventTable(events);
    applySpanTable(spans);
    rebuildCategoryMenus();
    return true;
}

void applyStores(const MergeStores &s, const FolderItem &merged)
{
    appendNotes(s);
    // Each count is bounded by its file, yet merge after merge could carry
    // the sum past the largest count: it stops there.
    MediaCount = Int32(double(MediaCount) + s.mediaCount);
    appendViews(s);
    if (App::RecentFilesIncludeMerge)
        App::RecentFilesUpdate(merged);
    MergeAppend::appendEvents(s);
    MergeAppend::appendSpans(s);
    // Runs after appendSpans, so that the order of span ends takes in the merged spans.
    S_findLeastUpperBounds();
    MergeAppend::rebuildUpdateString();
}

void finish(const FolderItem &merged, const QString &openName)
{
    rebuildCategoryMenus();
    App::theFileIsChanged = true;
    if (const FolderItemPtr folder = merged.Parent())
        WmediaList::Instance()->theautofind(*folder);
    App::fname += QStringLiteral("(merged)");
    // The extent is found anew from the joined records before the windows read TLStart and TLEnd.
    ParametersModule::FindGlobalEndpoints();
    setUpTimelines(merged, openName);
}

Result Merge(const FolderItem &merged, const QString &openName)
{
    MergeStores s;
    QString why;
    if (!readAll(merged, s, &why)) {
        Dialogs::MsgBox(couldNotMergeText(), why);
        return Result::Unreadable;
    }
    if (!settleCategories(s, merged.Name(), openName))
        return Result::Cancelled;
    applyStores(s, merged);
    reportDuplicates();
    finish(merged, openName);
    return Result::Merged;
}

} // namespace DocumentMerge
