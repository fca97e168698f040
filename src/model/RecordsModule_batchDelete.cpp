/*
 * Removes a set of events or spans from the open document in one pass. The requested indices are
 * first sorted and stripped of repeats and out-of-range values, then turned into a map from old
 * index to new index, where 0 marks a deleted record. That one map drives every later step: the
 * time order, media keys, parallel record arrays, auto-update flags, duplicate list and windows.
 * The old count has to be kept aside, because the passes over the arrays still run to it after the
 * global count has been lowered. Extent and window updates come last, once arrays and counts agree
 * again.
 */
#include "model/RecordsModule_batchDelete.h"

#include "app/App.h"
#include "editors/RecordEditing.h"
#include "media/MediaRefs.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/TextHelpers.h"

#include <algorithm>

namespace RecordsModule {

namespace {

// Valid, ascending, distinct.
std::vector<int> cleaned(std::vector<int> indices, int count)
{
    // Sorting must come first: unique drops only adjacent repeats, and the map building and binary
    // searches further on need ascending input. With a count of 5, the input 4, 2, 9, 4, 0 becomes
    // 2, 4.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    indices.erase(std::remove_if(indices.begin(), indices.end(), [count](int i) { return i < 1 || i > count; }),
                  indices.end());
    return indices;
}

// Closes up elements 1..oldCount of v over the deleted ones; the freed
// elements at the end take blank.
template <class T> void closeUp(std::vector<T> &v, const std::vector<int> &newIndex, int oldCount, const T &blank)
{
    // The second bound keeps the pass inside a vector shorter than the old count. Element 0 is
    // never touched.
    const int last = std::min(oldCount, int(v.size()) - 1);
    int to = 1;
    for (int i = 1; i <= last; ++i) {
        if (newIndex[std::size_t(i)] == 0)
            continue;
        // Until the first deleted record is passed, source and target are the same slot, and
        // moving an element onto itself could lose its value. Deleting 2 of 4 moves element 3 to 2
        // and 4 to 3, then blanks 4.
        if (to != i)
            v[std::size_t(to)] = std::move(v[std::size_t(i)]);
        ++to;
    }
    for (int i = to; i <= last; ++i)
        v[std::size_t(i)] = blank;
}

// The order (elements 1..oldCount) without the deleted records, the rest renumbered.
void renumberOrder(std::vector<int> &order, const std::vector<int> &newIndex, int oldCount)
{
    const int last = std::min(oldCount, int(order.size()) - 1);
    int to = 1;
    for (int i = 1; i <= last; ++i) {
        // Here the stored values are record indices, so both position and value change. Deleting
        // record 2 turns the order 3, 1, 4, 2 into 2, 1, 3, 0. Survivors keep their relative
        // order, so no new sort is needed; an entry outside the map is dropped.
        const int r = order[std::size_t(i)];
        const int mapped = r >= 1 && r < int(newIndex.size()) ? newIndex[std::size_t(r)] : 0;
        if (mapped == 0)
            continue;
        order[std::size_t(to++)] = mapped;
    }
    for (int i = to; i <= last; ++i)
        order[std::size_t(i)] = 0;
}

// Lowers an index by the number of deleted indices below it. With 2 and 5 deleted, 7 becomes 5. A
// deleted index is not turned into 0: 5 becomes 4, the new place of old record 6 if there is one.
int shifted(int index, const std::vector<int> &deleted)
{
    return index - int(std::lower_bound(deleted.begin(), deleted.end(), index) - deleted.begin());
}

// The merge's list of events with duplicate dates, and how many of its
// first entries it has handled.
void renumberDuplicates(const std::vector<int> &newIndex)
{
    auto &dup = App::dupevents;
    if (dup.empty())
        return;
    // Element 0 holds the length of the list, so it is capped by what the vector really contains.
    const int count = std::min<int>(dup[0], int(dup.size()) - 1);
    int to = 1;
    int handled = App::dupcount;
    for (int k = 1; k <= count; ++k) {
        const int e = dup[std::size_t(k)];
        // Unlike in the time order, a nonzero entry outside the map is kept as it stands.
        const int mapped = e >= 1 && e < int(newIndex.size()) ? newIndex[std::size_t(e)] : e;
        if (mapped == 0) {
            // The handled entries are a prefix of the list, so dropping one of them must shorten
            // that prefix too, or the next unhandled entry would be skipped.
            if (k <= App::dupcount)
                --handled;
            continue;
        }
        dup[std::size_t(to++)] = mapped;
    }
    for (int k = to; k <= count; ++k)
        dup[std::size_t(k)] = 0;
    dup[0] = to - 1;
    App::dupcount = handled;
}

void flagOtherWindows(bool spans, const std::vector<int> &newIndex)
{
    RecordEditing::followDeletion(spans, newIndex);
    RecordEditing::flagPictureWindows();
    RecordEditing::flagTimelineWindows();
    RecordEditing::flagFoundWindows(spans);
}

} // namespace

std::vector<int> indexMapAfterDeleting(const std::vector<int> &deleted, int oldCount)
{
    // Slot 0 stays 0, so index 0 maps to no record. Deleting 2 and 4 of 5 gives 0, 1, 0, 2, 0, 3.
    std::vector<int> map(std::size_t(std::max(0, oldCount) + 1), 0);
    std::size_t next = 0;
    int gone = 0;
    for (int i = 1; i <= oldCount; ++i) {
        if (next < deleted.size() && deleted[next] == i) {
            ++next;
            ++gone;
            continue;
        }
        map[std::size_t(i)] = i - gone;
    }
    return map;
}

void renumberMediaKeys(bool span, const std::vector<int> &newIndex)
{
    struct Changes {
        std::vector<QString> gone;
        std::vector<std::pair<QString, QString>> moved;
    } media, paths;
    // Element 0 is left out of the count because it is 0 without standing for a deleted record;
    // the min keeps the start valid for an empty map.
    const int dropped = int(std::count(newIndex.begin() + std::min<std::ptrdiff_t>(1, std::ssize(newIndex)), newIndex.end(), 0));
    // Changes are only collected in this loop, so neither dictionary is altered while its keys and
    // values are still being read.
    for (const QString &key : MediaDic.Keys()) {
        bool isSpan = false;
        int index = 0;
        if (!MediaRefs::parseDocumentKey(key, &isSpan, &index) || isSpan != span || index < 1)
            continue;
        const int to = index < int(newIndex.size()) ? newIndex[std::size_t(index)] : index - dropped;
        if (to == index)
            continue;
        const QString mediaString = MediaDic.Value(key);
        const QString newKey = MediaRefs::documentKey(span, to);
        media.gone.push_back(key);
        if (to > 0)
            media.moved.emplace_back(newKey, mediaString);
        // File-info keys are built from the record's key, so each must move with it, or the
        // entry's path would no longer be found under the new index.
        for (const MediaRefs::Entry &e : MediaRefs::entries(mediaString)) {
            const QString pathKey = MediaRefs::fileInfoKey(key, e.kind, e.name);
            if (!getfileinfodic.HasKey(pathKey))
                continue;
            paths.gone.push_back(pathKey);
            if (to > 0)
                paths.moved.emplace_back(MediaRefs::fileInfoKey(newKey, e.kind, e.name), getfileinfodic.Value(pathKey));
        }
    }
    // Every old key goes before any new one is written: a new key may be an
    // old key of a later record.
    for (auto [dictionary, changes] : {std::pair{&MediaDic, &media}, std::pair{&getfileinfodic, &paths}}) {
        for (const QString &key : changes->gone) {
            // A media string that names the same entry twice lists its path key twice, so the key
            // may already be gone.
            if (dictionary->HasKey(key))
                dictionary->Remove(key);
        }
        for (const auto &[key, value] : changes->moved)
            dictionary->SetValue(key, value);
    }
}

void renumberAutoUpdateList(const std::vector<int> &newIndex, int oldCount)
{
    if (CountFields(D_updateString, QStringLiteral(",")) > 1) {
        std::vector<int> flagged;
        for (const auto &entry : D_update) {
            const int j = Int32(Val(entry.first));
            // The text comparison accepts only plain decimal keys, so one such as "03" is dropped.
            if (j >= 1 && j <= oldCount && j < int(newIndex.size()) && newIndex[std::size_t(j)] > 0 &&
                Str(j) == entry.first)
                flagged.push_back(newIndex[std::size_t(j)]);
        }
        std::sort(flagged.begin(), flagged.end());
        D_updateString = QStringLiteral("0");
        for (int j : flagged)
            D_updateString += u',' + Str(j);
    }
    D_update.Clear();
    const int fields = CountFields(D_updateString, QStringLiteral(","));
    // The first field is the fixed "0", so flags start at field 2. With 2, 5 and 7 flagged,
    // deleting 5 gives "0,2,6".
    for (int f = 2; f <= fields; ++f) {
        const QString field = NthField(D_updateString, QStringLiteral(","), f);
        D_update.SetValue(field, Val(field));
    }
}

void deleteEvents(std::vector<int> indices)
{
    App::theErrorWindow = QStringLiteral("1c");
    const std::vector<int> deleted = cleaned(std::move(indices), Ecount);
    if (deleted.empty())
        return;
    const int oldCount = Ecount;
    // The extent's ends are in the document's zone: a zoned event is compared as shifted there too.
    bool atAnEnd = false;
    // This must read the dates and zones before the arrays close up, while the deleted indices
    // still point at their own records.
    for (int n : deleted) {
        const QString &date = Estring[std::size_t(n)];
        const auto &tz = E_tz[std::size_t(n)];
        const QString inFileZone = tz ? TZ_shiftDate(date, tz->shift) : date;
        for (const QString &end : {ParametersModule::TLStart, ParametersModule::TLEnd})
            atAnEnd = atAnEnd || end == date || end == inFileZone;
    }
    const std::vector<int> newIndex = indexMapAfterDeleting(deleted, oldCount);
    renumberOrder(Esorted, newIndex, oldCount);
    Ecount = oldCount - int(deleted.size());
    renumberMediaKeys(false, newIndex);
    // Only deleted events within the stored leading ones lower this count: with 5 stored and 2, 5
    // and 8 deleted, it becomes 3.
    DatabaseEcount -= int(std::upper_bound(deleted.begin(), deleted.end(), DatabaseEcount) - deleted.begin());

    closeUp(Estring, newIndex, oldCount, QString());
    closeUp(Ename, newIndex, oldCount, QString());
    closeUp(Etext, newIndex, oldCount, QString());
    closeUp(Ecolor, newIndex, oldCount, Color(0, 0, 0));
    closeUp(ESeconds, newIndex, oldCount, ExtFloat(0));
    closeUp(Ecategory, newIndex, oldCount, 0);
    closeUp(E_tz, newIndex, oldCount, std::shared_ptr<ZORVtimezone>());

    // The extent is searched again only if a deleted event's date text matched one of its ends.
    if (atAnEnd)
        ParametersModule::FindGlobalEndpoints();
    flagOtherWindows(false, newIndex);
    TheRecordToEdit = shifted(TheRecordToEdit, deleted);
    renumberDuplicates(newIndex);
}

void deleteSpans(std::vector<int> indices)
{
    App::theErrorWindow = QStringLiteral("2c");
    const std::vector<int> deleted = cleaned(std::move(indices), Scount);
    if (deleted.empty())
        return;
    const int oldCount = Scount;
    const std::vector<int> newIndex = indexMapAfterDeleting(deleted, oldCount);
    renumberOrder(Ssorted, newIndex, oldCount);
    Scount = oldCount - int(deleted.size());
    renumberMediaKeys(true, newIndex);
    // Needs the map and the old count, since the flags still hold old indices here.
    renumberAutoUpdateList(newIndex, oldCount);
    DatabaseScount -= int(std::upper_bound(deleted.begin(), deleted.end(), DatabaseScount) - deleted.begin());

    closeUp(Sstring, newIndex, oldCount, std::array<QString, 3>());
    closeUp(Sname, newIndex, oldCount, QString());
    closeUp(Stext, newIndex, oldCount, QString());
    closeUp(Scolor, newIndex, oldCount, Color(0, 0, 0));
    closeUp(scolorinv, newIndex, oldCount, Color(0, 0, 0));
    closeUp(Sseconds1, newIndex, oldCount, ExtFloat(0));
    closeUp(Sseconds2, newIndex, oldCount, ExtFloat(0));
    closeUp(Scategory, newIndex, oldCount, 0);
    closeUp(S_tz, newIndex, oldCount, std::shared_ptr<ZORVtimezone>());

    // The renumbering pass starts at element 1, so this slot still holds an old index. It is set
    // after the end seconds have closed up and the count is lowered.
    Ssorted[0] = latestEndingSpan();
    // The end order holds span indices too; it is rebuilt even when no extent can be found.
    if (!ParametersModule::FindGlobalEndpoints())
        S_findLeastUpperBounds();
    flagOtherWindows(true, newIndex);
}

} // namespace RecordsModule
