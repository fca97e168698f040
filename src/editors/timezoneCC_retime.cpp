// The re-timing of every record after the document's zone changed: each
// record zone's shift and each record's seconds are computed anew, the time
// orders and the extent follow, the main timeline takes the new extent, the
// sub-timelines move their ranges with the zone, and the lists close.

#include "editors/timezoneCC.h"

#include "app/App.h"
#include "app/WindowClass.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "model/testwindow.h"
#include "platform/Arrays.h"
#include "platform/WaitCursor.h"
#include "timeline/NewTimelineW.h"

#include <algorithm>
#include <optional>

namespace {

using namespace RecordsModule;

// The seconds a record zone adds to its date strings, with the zone's shift
// stored on the way; none for a record without a zone.
std::optional<ExtFloat> shiftSeconds(const std::shared_ptr<ZORVtimezone> &recordZone)
{
    if (!recordZone)
        return std::nullopt;
    recordZone->shift = App::File_tz ? float(TZ_getOffset(App::File_tz, recordZone).ToDouble()) : 0.0f;
    return ExtFloat(double(recordZone->shift)) * ParametersModule::secondsPerHour;
}

void retimeEvents()
{
    for (int i = 1; i <= Ecount; ++i) {
        ExtFloat seconds = ParametersModule::GetSeconds(at(Estring, i));
        if (const auto shift = shiftSeconds(at(E_tz, i)))
            seconds = seconds + *shift;
        at(ESeconds, i) = seconds;
    }
}

void retimeSpans()
{
    for (int i = 1; i <= Scount; ++i) {
        const auto &dates = at(Sstring, i);
        ExtFloat start = ParametersModule::GetSeconds(dates[1]);
        ExtFloat end = ParametersModule::GetSeconds(dates[2]);
        if (const auto shift = shiftSeconds(at(S_tz, i))) {
            start = start + *shift;
            end = end + *shift;
        }
        at(Sseconds1, i) = start;
        at(Sseconds2, i) = end;
    }
}

// Records with a zone moved and those without stayed, so the time orders
// are sorted again by the new seconds. The sort is stable: records of equal
// seconds keep the order they had, which is the order their placing gave.
void resortOrder(std::vector<int> &order, int count, const std::vector<ExtFloat> &seconds)
{
    if (count < 2)
        return;
    at(order, count); // the order holds every record
    std::stable_sort(order.begin() + 1, order.begin() + count + 1,
                     [&](int a, int b) { return at(seconds, a) < at(seconds, b); });
}

void resortTimeOrders()
{
    resortOrder(Esorted, Ecount, ESeconds);
    resortOrder(Ssorted, Scount, Sseconds1);
    if (Scount > 0)
        at(Ssorted, 0) = latestEndingSpan();
}

// The main timeline takes the whole new extent, the way it does after a
// document opens; each sub-timeline keeps its own range, moved by the hours
// from the document's zone to the held one.
void moveTimelines(const std::shared_ptr<ZORVtimezone> &held)
{
    S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
    if (NewTimelineW *main = w_timeline.empty() ? nullptr : w_timeline.front()) {
        main->isnewfile = true;
        main->DoNotDoDialog = true;
        main->Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false,
                       QStringLiteral("main: ") + App::fname);
        main->Show();
    }
    const float h = float(TZ_getOffset(held, App::File_tz).ToDouble());
    for (std::size_t k = 1; k < w_timeline.size(); ++k) {
        NewTimelineW *w = w_timeline[k];
        if (!w)
            continue;
        w->W_tlstart = TZ_shiftDate(w->W_tlstart, h);
        w->W_tlend = TZ_shiftDate(w->W_tlend, h);
        w->thelow = ParametersModule::GetSeconds(w->W_tlstart);
        w->thehigh = ParametersModule::GetSeconds(w->W_tlend);
        w->z1ParametersHaveChanged = true;
    }
}

// The lists show seconds and orders that no longer hold.
void closeLists()
{
    for (int i = Window::WindowCount() - 1; i >= 0; --i) {
        Window *w = Window::WindowAt(i);
        const QString name = windowClassName(w);
        if (name == QLatin1String("Window3") || name == QLatin1String("SpanList"))
            w->Close();
    }
    if (testwindow *list = testwindow::Find())
        list->Close();
}

} // namespace

void timezoneCC::UpdateFileTZ()
{
    UpdateFileTZ(holdTZ);
}

void timezoneCC::UpdateFileTZ(const std::shared_ptr<ZORVtimezone> &held)
{
    WaitCursor wait;
    retimeEvents();
    retimeSpans();
    for (NewTimelineW *w : w_timeline) {
        if (w)
            w->z1ParametersHaveChanged = true;
    }
    resortTimeOrders();
    // One span has an extent of its own, which must follow the zone too.
    if (Ecount + Scount >= 2 || Scount == 1)
        moveTimelines(held);
    closeLists();
}
