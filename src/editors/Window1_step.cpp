// Moving the editor to the next or previous event in time order, and
// deleting an event with everything keyed by event index renumbered.

#include "editors/Window1.h"

#include "app/App.h"
#include "media/MediaRefs.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_batchDelete.h"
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

} // namespace

// ---- Next and previous ----------------------------------------------------------------

bool Window1::_RecordOptionsNextRecord_Action()
{
    if (Ecount < 1)
        return false;
    TheRecordToEdit = RecordEditing::nextInOrder(Esorted, Ecount, TheRecordToEdit);
    loadSteppedEvent(TheRecordToEdit);
    return false;
}

bool Window1::_RecordOptionsPreviousRecord_Action()
{
    if (Ecount < 1)
        return false;
    TheRecordToEdit = RecordEditing::previousInOrder(Esorted, Ecount, TheRecordToEdit);
    loadSteppedEvent(TheRecordToEdit);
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

    const std::vector<int> newIndex = RecordsModule::indexMapAfterDeleting({n}, Ecount);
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

    RecordEditing::renumberMedia(false, n);
    if (n <= DatabaseEcount)
        --DatabaseEcount;

    RecordEditing::removeElement(Estring, n, QString());
    RecordEditing::removeElement(Ename, n, QString());
    RecordEditing::removeElement(Etext, n, QString());
    RecordEditing::removeElement(Ecolor, n, Color(0, 0, 0));
    RecordEditing::removeElement(ESeconds, n, ExtFloat(0));
    RecordEditing::removeElement(Ecategory, n, 0);
    RecordEditing::removeElement(E_tz, n, std::shared_ptr<ZORVtimezone>());

    for (const QString &end : {ParametersModule::TLStart, ParametersModule::TLEnd}) {
        if (end == date || end == shifted) {
            ParametersModule::FindGlobalEndpoints();
            break;
        }
    }
    RecordEditing::followDeletion(false, newIndex);
    RecordEditing::flagPictureWindows();
    RecordEditing::flagTimelineWindows();
    RecordEditing::flagFoundWindows(false);

    // Whoever holds an event index is told: the editor and the merge's walk.
    if (TheRecordToEdit > n) {
        --TheRecordToEdit;
    } else if (TheRecordToEdit == n && !m_record->isEnabled()) {
        setNewEventMode();
        Hide();
    }
    renumberDuplicates(n);
}
