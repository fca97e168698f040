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

// The date every damaged date is repaired to: the first day of the year 0.
static const QString kRepairedDate = QStringLiteral("0,01,01,00,00,00");

ExtFloat DocumentReader::usableDate(QString &date, const char *what, int index, float zoneHours)
{
    try {
        const ExtFloat seconds = ParametersModule::GetSeconds(date);
        // The extent and the lists read the date in the document's zone.
        if (zoneHours != 0.0f)
            ParametersModule::GetSeconds(TZ_shiftDate(date, zoneHours));
        return seconds;
    } catch (const RuntimeException &) {
        return repairedDate(date, what, index);
    }
}

ExtFloat DocumentReader::repairedDate(QString &date, const char *what, int index)
{
    const QString named = index > 0 ? QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(index) : QLatin1String(what);
    const QString shown = date.size() > 40 ? date.left(40) + QStringLiteral("...") : date;
    damage(QStringLiteral("%1 cannot be read (\"%2\")").arg(named, shown));
    ++m_repairedDates;
    date = kRepairedDate;
    return ParametersModule::GetSeconds(date);
}

void DocumentReader::deriveRecords()
{
    // A date the program cannot count with (a month beyond 12, an empty one
    // shifted by a zone) is repaired where it is stored, so that every later
    // use of the text agrees with its seconds. An empty date counts as
    // second 0 when no zone shifts it, but it leaves the record no date to
    // show and the extent no text to start or end at: it is repaired too.
    // Every stored date starts with a digit or a sign, so the blank test
    // stops at the first character.
    const auto blank = [](const QString &date) {
        return std::all_of(date.begin(), date.end(), [](QChar c) { return c.isSpace(); });
    };
    const int repairedBefore = m_repairedDates;
    const auto dateOf = [&](QString &date, const std::shared_ptr<ZORVtimezone> &zone, const char *what, int i) {
        const std::optional<ExtFloat> shift = zoneShift(zone);
        const ExtFloat seconds = blank(date) ? repairedDate(date, what, i)
                                             : usableDate(date, what, i, zone && shift ? zone->shift : 0.0f);
        return shift ? seconds + *shift : seconds;
    };
    for (int i = 1; i <= Ecount; ++i)
        at(ESeconds, i) = dateOf(at(Estring, i), at(E_tz, i), "the date of event", i);
    for (int i = 1; i <= Scount; ++i) {
        at(scolorinv, i) = getinvertcolor(at(Scolor, i));
        at(Sseconds1, i) = dateOf(at(Sstring, i)[1], at(S_tz, i), "the start of span", i);
        at(Sseconds2, i) = dateOf(at(Sstring, i)[2], at(S_tz, i), "the end of span", i);
    }
    // The file's time orders were made for the dates it held: a repaired
    // date moves its record, and the extent's ends are read off the orders.
    if (m_repairedDates != repairedBefore)
        m_eventOrderValid = m_spanOrderValid = false;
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
