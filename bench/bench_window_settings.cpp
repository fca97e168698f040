// The Window Settings sheet on the big document of 100,000 events and
// 100,000 spans (run a Release build; budgets for a 2-core machine): shrink
// to fit over the whole document in at most 20 ms, and making and activating
// the sheet and its "set" up to the window's rebuild in at most 50 ms.

#include "TimelineBench.h"
#include "platform/CheckBox.h"
#include "timeline/WSetEndPointsNew.h"

#include <benchmark/benchmark.h>

namespace {

using namespace TimelineBench::BigDocument;

// Every record lies inside the held range: the walk goes through them all.
void BM_ShrinkToFit(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    auto *sheet = Window::Make<WSetEndPointsNew>(&w);
    sheet->CBSE->setValue(true);
    sheet->CBSS->setValue(true);
    for (auto _ : state) {
        sheet->holdsstring1 = ParametersModule::TLStart;
        sheet->holdsstring2 = ParametersModule::TLEnd;
        sheet->shrinktofit();
        benchmark::DoNotOptimize(sheet->holdsstring2);
    }
    if (!sheet->isagather)
        state.SkipWithError("shrink to fit found no records");
    sheet->Close();
}

// The sheet as the window's wake-up shows it, answered with a new range:
// made, opened, activated (boxes filled, length shown), "set" checks the
// range and writes it into the window, and the sheet closes. The window's
// rebuild that follows is the timeline's own cost, measured elsewhere.
void BM_OpenAndSet(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    w.Show();
    const QString ranges[2][2] = {{QStringLiteral("1000,01,01,00,00,00"), QStringLiteral("2000,01,01,00,00,00")},
                                  {QStringLiteral("1500,06,15,12,00,00"), QStringLiteral("2500,06,15,12,00,00")}};
    int turn = 0;
    bool taken = true;
    Window::setModalHook([&](Window *shown) {
        auto &sheet = dynamic_cast<WSetEndPointsNew &>(*shown);
        sheet.PushButton1_Action();
        taken = taken && sheet.isClosed();
    });
    for (auto _ : state) {
        auto *sheet = new WSetEndPointsNew(&w);
        sheet->holdsstring1 = ranges[turn][0];
        sheet->holdsstring2 = ranges[turn][1];
        sheet->editfieldname->setText(QStringLiteral("part"));
        sheet->AllowNewWindow = true;
        sheet->ShowModalWithin(&w);
        turn = 1 - turn;
    }
    Window::setModalHook(nullptr);
    if (!taken || w.W_tlstart != ranges[1 - turn][0])
        state.SkipWithError("the sheet did not take the range");
}

BENCHMARK(BM_ShrinkToFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndSet)->Unit(benchmark::kMillisecond);

} // namespace
