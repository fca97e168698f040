// Moving the editor to the next or previous event in time order, and
// deleting an event with everything keyed by event index renumbered.

#include "editors/Window1.h"

#include "app/App.h"
#include "media/MediaRefs.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "search/Wfind.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

using namespace RecordsModule;

namespace {

// Removes element n and appends a blank one, so the array keeps its size.
template <class T> void removeElement(std::vector<T> &v, int n, T blank)
{
    v.erase(v.begin() + n);
    v.push_back(std::move(blank));
}

// The merge's list of duplicate events (count in element 0) after event n
// is gone: later events move down one, n itself leaves the list, and the
// position being walked stays on the same event.
void renumberDuplicates(int n)
{
    auto &dup = App::dupevents;
    int count = std::min<int>(dup.empty() ? 0 : dup[0], int(dup.size()) - 1);
    for (int k = 1; k <= count;) {
        if (dup[std::size_t(k)] == n) {
            std::move(dup.begin() + k + 1, dup.begin() + count + 1, dup.begin() + k);
            dup[std::size_t(count)] = 0;
            --count;
            if (k <= App::dupcount)
                --App::dupcount;
            continue;
        }
        if (dup[std::size_t(k)] > n)
            --dup[std::size_t(k)];
        ++k;
    }
    if (!dup.empty())
        dup[0] = count;
}

// The media of event n go, and those of every later event move down one
// index, path entries with them. Every change is worked out before any is
// made, and an entry without a path entry is skipped, so the dictionaries
// never end half renumbered.
void renumberMedia(int n)
{
    struct Changes {
        std::vector<QString> gone;                      // keys to remove
        std::vector<std::pair<QString, QString>> moved; // keys to write, with their values
    } media, paths;
    for (const QString &key : MediaDic.Keys()) {
        bool span = false;
        int index = 0;
        if (!MediaRefs::parseDocumentKey(key, &span, &index) || span || index < n)
            continue;
        const QString mediaString = MediaDic.Value(key);
        const QString newKey = MediaRefs::documentKey(false, index - 1);
        media.gone.push_back(key);
        if (index > n)
            media.moved.emplace_back(newKey, mediaString);
        for (const MediaRefs::Entry &e : MediaRefs::entries(mediaString)) {
            const QString pathKey = MediaRefs::fileInfoKey(key, e.kind, e.name);
            if (!getfileinfodic.HasKey(pathKey))
                continue;
            paths.gone.push_back(pathKey);
            if (index > n)
                paths.moved.emplace_back(MediaRefs::fileInfoKey(newKey, e.kind, e.name), getfileinfodic.Value(pathKey));
        }
    }
    for (auto [dictionary, changes] : {std::pair{&MediaDic, &media}, std::pair{&getfileinfodic, &paths}}) {
        for (const QString &key : changes->gone) {
            if (dictionary->HasKey(key))
                dictionary->Remove(key);
        }
        for (const auto &[key, value] : changes->moved)
            dictionary->SetValue(key, value);
    }
}

} // namespace

// ---- Next and previous ----------------------------------------------------------------

bool Window1::_RecordOptionsNextRecord_Action()
{
    if (Ecount < 1)
        return false;
    int &n = TheRecordToEdit;
    if (Esorted[std::size_t(Ecount)] == n) {
        n = Esorted[1];
    } else {
        for (int i = 1; i < Ecount; ++i) {
            if (Esorted[std::size_t(i)] == n) {
                n = Esorted[std::size_t(i + 1)];
                break;
            }
        }
    }
    loadSteppedEvent(n);
    return false;
}

bool Window1::_RecordOptionsPreviousRecord_Action()
{
    if (Ecount < 1)
        return false;
    int &n = TheRecordToEdit;
    if (Esorted[1] == n) {
        n = Esorted[std::size_t(Ecount)];
    } else {
        for (int i = Ecount; i >= 2; --i) {
            if (Esorted[std::size_t(i)] == n) {
                n = Esorted[std::size_t(i - 1)];
                break;
            }
        }
    }
    loadSteppedEvent(n);
    return false;
}

// The buttons stay in edit mode; the zone label follows the loaded zone.
void Window1::loadSteppedEvent(int n)
{
    setTitle(QStringLiteral("event record: ") + at(Ename, n));
    holdstring = Estring[std::size_t(n)];
    Filldatafields();
    m_EditField2->setText(Ename[std::size_t(n)]);
    m_EditField3->setText(Etext[std::size_t(n)]);
    m_Rectangle1->setFillColor(Ecolor[std::size_t(n)]);
    showCategory(Ecategory[std::size_t(n)]);
    const auto &tz = E_tz[std::size_t(n)];
    holdTZ = tz ? tz->copy() : nullptr;
    showHeldZone();
    replaceVisibleZoneWindow();
}

// ---- Deleting --------------------------------------------------------------------------

void Window1::delete_Action()
{
    DeleteTheRecord(TheRecordToEdit);
    App::theFileIsChanged = true;
    hideDateItems();
    Hide();
    setNewEventMode();
}

void Window1::DeleteTheRecord(int n)
{
    App::theErrorWindow = QStringLiteral("1c");
    if (n < 1 || n > Ecount)
        return;
    // The extent's ends are in the document's zone, so a zoned event is
    // compared as shifted there too.
    const QString date = Estring[std::size_t(n)];
    const auto &tz = E_tz[std::size_t(n)];
    const QString shifted = tz ? TZ_shiftDate(date, tz->shift) : date;

    int p = 0;
    for (int j = 1; j <= Ecount; ++j) {
        int &e = Esorted[std::size_t(j)];
        if (e > n)
            --e;
        else if (e == n)
            p = j;
    }
    --Ecount;
    if (p > 0)
        std::move(Esorted.begin() + p + 1, Esorted.begin() + Ecount + 2, Esorted.begin() + p);

    renumberMedia(n);
    if (n <= DatabaseEcount)
        --DatabaseEcount;

    removeElement(Estring, n, QString());
    removeElement(Ename, n, QString());
    removeElement(Etext, n, QString());
    removeElement(Ecolor, n, Color(0, 0, 0));
    removeElement(ESeconds, n, ExtFloat(0));
    removeElement(Ecategory, n, 0);
    removeElement(E_tz, n, std::shared_ptr<ZORVtimezone>());

    for (const QString &end : {ParametersModule::TLStart, ParametersModule::TLEnd}) {
        if (end == date || end == shifted) {
            ParametersModule::FindGlobalEndpoints();
            break;
        }
    }
    flagPictureWindows();
    flagTimelineWindows();
    for (int i = 0; i < WindowCount(); ++i) {
        if (auto *found = dynamic_cast<Wfind *>(WindowAt(i)))
            found->eventschanged = true;
    }

    // Whoever holds an event index is told: the editor and the merge's walk.
    if (TheRecordToEdit > n) {
        --TheRecordToEdit;
    } else if (TheRecordToEdit == n && !m_record->isEnabled()) {
        setNewEventMode();
        Hide();
    }
    renumberDuplicates(n);
}
