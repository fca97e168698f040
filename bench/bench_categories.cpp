// Deleting a category of a document with 100,000 events and 100,000 spans:
// the records renumbered, both category submenus rebuilt and the list
// refilled must take no more than 50 ms on a 2-core machine (run a Release
// build).

#include "BenchSupport.h"
#include "app/App.h"
#include "editors/Wcategories.h"
#include "model/RecordsModule.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int records = 100000;
constexpr int categories = 10;

// The document's categories and every record's number, as they were
// before the deletion.
void setUpDocument(const std::vector<int> &numbers)
{
    using namespace RecordsModule;
    for (int c = 1; c <= categories; ++c) {
        Ecategorys[std::size_t(c)] = QStringLiteral("event category %1").arg(c);
        SCategorys[std::size_t(c)] = QStringLiteral("span category %1").arg(c);
    }
    ECategoryCount = ScategoryCount = categories;
    std::copy(numbers.begin(), numbers.end(), Ecategory.begin());
    std::copy(numbers.begin(), numbers.end(), Scategory.begin());
}

void BM_DeleteCategory(benchmark::State &state)
{
    using namespace RecordsModule;
    BenchSupport::startScripted(); // the notice is answered by the script
    App::initializeAll();
    EventsRedimension(records);
    SpansRedimension(records);
    Ecount = Scount = records;
    std::vector<int> numbers(std::size_t(records) + 1);
    for (int i = 1; i <= records; ++i)
        numbers[std::size_t(i)] = i % (categories + 1);
    const bool events = state.range(0) == 0;
    Wcategories *w = Wcategories::Instance();
    w->IsEvents = events;
    for (auto _ : state) {
        state.PauseTiming();
        setUpDocument(numbers);
        ScriptedDialogs::clear();
        w->WCRecordnumber = categories / 2;
        state.ResumeTiming();
        w->PushButton2_Action();
    }
    state.SetItemsProcessed(state.iterations() * records);
}

} // namespace

// 0: an event category, 1: a span category.
BENCHMARK(BM_DeleteCategory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
