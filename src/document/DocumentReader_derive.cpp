// What a loaded document does not store: record seconds with their time-zone
// shifts, the span text colours, the time orders when the file's were
// unusable, the latest-ending span and the span end order.

#include "document/DocumentReader.h"

#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <numeric>

namespace {

using namespace RecordsModule;

// Indices 1..n ordered by their seconds, equal seconds by index.
std::vector<int> orderBySeconds(int n, const std::vector<ExtFloat> &seconds)
{
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return at(seconds, a) < at(seconds, b); });
    return order;
}

// The hours from a record's zone to the document's, kept in the record's
// zone; nothing when either zone is missing.
std::optional<ExtFloat> zoneShift(const std::shared_ptr<ZORVtimezone> &recordZone)
{
    if (!App::File_tz || !recordZone)
        return std::nullopt;
    const ExtFloat h = TZ_getOffset(App::File_tz, recordZone);
    recordZone->shift = static_cast<float>(h.ToDouble());
    return h * ParametersModule::secondsPerHour;
}

} // namespace

void DocumentReader::deriveRecords()
{
    // A date no version of the program writes (a month beyond 12) counts 0.
    auto secondsOf = [this](const QString &date) {
        try {
            return ParametersModule::GetSeconds(date);
        } catch (const RuntimeException &) {
            damage(QStringLiteral("a record date that cannot be read"));
            return ExtFloat(0);
        }
    };
    for (int i = 1; i <= Ecount; ++i) {
        at(ESeconds, i) = secondsOf(at(Estring, i));
        if (const auto shift = zoneShift(at(E_tz, i)))
            at(ESeconds, i) = at(ESeconds, i) + *shift;
    }
    for (int i = 1; i <= Scount; ++i) {
        at(scolorinv, i) = getinvertcolor(at(Scolor, i));
        at(Sseconds1, i) = secondsOf(at(Sstring, i)[1]);
        at(Sseconds2, i) = secondsOf(at(Sstring, i)[2]);
        if (const auto shift = zoneShift(at(S_tz, i))) {
            at(Sseconds1, i) = at(Sseconds1, i) + *shift;
            at(Sseconds2, i) = at(Sseconds2, i) + *shift;
        }
    }
    checkTimeOrders();
    at(Ssorted, 0) = latestEndingSpan();
    S_findLeastUpperBounds();
}

// Orders the file gave that were no permutation are made again from the seconds.
void DocumentReader::checkTimeOrders()
{
    if (!m_eventOrderValid) {
        const std::vector<int> order = orderBySeconds(Ecount, ESeconds);
        for (int p = 1; p <= Ecount; ++p)
            at(Esorted, p) = at(order, p - 1);
    }
    if (!m_spanOrderValid) {
        const std::vector<int> order = orderBySeconds(Scount, Sseconds1);
        for (int p = 1; p <= Scount; ++p)
            at(Ssorted, p) = at(order, p - 1);
    }
}
