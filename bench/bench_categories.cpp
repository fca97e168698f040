// Deleting a category of a document with 100,000 events and 100,000 spans:
// the records renumbered, both category submenus rebuilt and the list
// refilled must take no more than 50 ms on a 2-core machine (run a Release
// build).

#include "app/App.h"
#include "app/Startup.h"
#include "editors/Wcategories.h"
#include "model/RecordsModule.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int records = 100000;
constexpr int categories = 10;

// The started application the command runs in, made once; the notice is
// answered by a script, so nobody has to press its button.
void startApplication()
{
    static int argc = 1;
    static char name[] = "bench_categories";
    static char *argv[] = {name, nullptr};
    static QApplication *app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    app = new QApplication(argc, argv);
    Startup::_Startup();
    App::Event_Open();
    Dialogs::setBackend(std::make_unique<ScriptedDialogs>());
}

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
    startApplication();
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
