// A change of the document's zone re-times every record twice (before and
// after the zone is stored), sorts the time orders again and wakes the main
// timeline on the new extent: with 100,000 zoned events and 100,000 zoned
// spans it must take no more than 2 s (run a Release build).

#include "BenchSupport.h"
#include "editors/timezoneCC.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::shared_ptr<ZORVtimezone> zoneOf(float hours)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->zone = hours;
    return z;
}

QString dateText(std::mt19937_64 &random)
{
    std::uniform_int_distribution<int> year(1900, 2100), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    return QStringLiteral("%1,%2,%3,%4,%5,00")
        .arg(year(random))
        .arg(month(random), 2, 10, QLatin1Char('0'))
        .arg(day(random), 2, 10, QLatin1Char('0'))
        .arg(hour(random), 2, 10, QLatin1Char('0'))
        .arg(minute(random), 2, 10, QLatin1Char('0'));
}

// Records in zones -12 to +12, in the order their placing gave them.
void fillRecords(int count)
{
    using namespace RecordsModule;
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> zone(-12, 12);
    EventsRedimension(count);
    SpansRedimension(count);
    Ecount = Scount = count;
    for (int i = 1; i <= count; ++i) {
        Estring[i] = dateText(random);
        E_tz[i] = zoneOf(float(zone(random)));
        Esorted[i] = i;
        const QString start = dateText(random);
        Sstring[i] = {QString(), start, start.left(4).toInt() < 2100 ? QString::number(start.left(4).toInt() + 1) + start.mid(4) : start};
        S_tz[i] = zoneOf(float(zone(random)));
        Ssorted[i] = i;
    }
    App::File_tz = zoneOf(0);
    timezoneCC::UpdateFileTZ(App::File_tz);
}

void BM_DocumentZoneChange(benchmark::State &state)
{
    BenchSupport::startApplication();
    fillRecords(int(state.range(0)));
    float next = 1;
    for (auto _ : state) {
        const auto held = zoneOf(next);
        timezoneCC::UpdateFileTZ(held);
        App::File_tz = held->copy();
        timezoneCC::UpdateFileTZ(held);
        next = next == 1 ? 3 : 1;
    }
    state.counters["peak_MB"] = BenchSupport::peakMegabytes();
}

} // namespace

// events and spans each
BENCHMARK(BM_DocumentZoneChange)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
