// The small settings sheets and the splash windows (run a Release build;
// budgets for a 2-core machine): each sheet opens in at most 50 ms, and one
// committed change of the transparency slider on a 1920 x 1080 record
// picture (mask refilled, view repainted) takes at most 50 ms.

#include "BenchSupport.h"
#include "dialogs/WAngleEventPicSize.h"
#include "dialogs/WbackgroundTransparency.h"
#include "dialogs/WeventStaggarSpacing.h"
#include "dialogs/Wpictextcolor.h"
#include "dialogs/Wrename.h"
#include "dialogs/Wsplash.h"
#include "dialogs/WsplashScreen.h"
#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Slider.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

namespace {

NewTimelineW &timeline()
{
    BenchSupport::startScripted();
    NewTimelineW &w = *RecordsModule::w_timeline[0];
    w.Show();
    return w;
}

NewGraph &picture()
{
    BenchSupport::startScripted();
    static std::shared_ptr<NewGraph> g = NewGraph::Make();
    g->Show();
    return *g;
}

// Opens a fresh sheet of class S on owner (made, opened, shown) and closes it.
template <class S> void BM_OpenSheet(benchmark::State &state, Window &owner)
{
    for (auto _ : state) {
        auto *sheet = new S;
        sheet->ShowWithin(&owner);
        state.PauseTiming();
        sheet->Close();
        state.ResumeTiming();
    }
}

void BM_OpenSpacing(benchmark::State &state) { BM_OpenSheet<WeventStaggarSpacing>(state, picture()); }
void BM_OpenTextColour(benchmark::State &state) { BM_OpenSheet<Wpictextcolor>(state, picture()); }
void BM_OpenAngleSize(benchmark::State &state) { BM_OpenSheet<WAngleEventPicSize>(state, timeline()); }
void BM_OpenTransparency(benchmark::State &state) { BM_OpenSheet<WbackgroundTransparency>(state, timeline()); }
void BM_OpenViewName(benchmark::State &state) { BM_OpenSheet<Wrename>(state, timeline()); }

// The loading notice as start-up uses it: shown, asked for the font, closed.
void BM_LoadingNotice(benchmark::State &state)
{
    BenchSupport::startScripted();
    for (auto _ : state) {
        WsplashScreen *notice = WsplashScreen::Instance();
        notice->Show();
        benchmark::DoNotOptimize(notice->selectedFontName());
        notice->Close();
    }
}

void BM_OpenDisclaimer(benchmark::State &state)
{
    BenchSupport::startScripted();
    for (auto _ : state) {
        Wsplash *w = Wsplash::Instance();
        w->Show();
        state.PauseTiming();
        w->Close();
        state.ResumeTiming();
    }
}

// One committed slider change: the mask of a full-HD record picture is
// refilled and the line view repainted with it.
void BM_TransparencyChange(benchmark::State &state)
{
    NewTimelineW &w = timeline();
    w.setSize(1920, 1100);
    auto backdrop = Picture::Make(1920, 1080, 32);
    backdrop->graphics().ForeColor = RGB(200, 30, 30);
    backdrop->graphics().FillRect(0, 0, 1920, 1080);
    backdrop->graphics().end();
    w.CLine->setBackdrop(backdrop);
    auto *sheet = new WbackgroundTransparency;
    sheet->ShowWithin(&w);
    // The offscreen platform exposes nothing, so the repaint is drawn into
    // a pixmap of the view, as a screen would be painted.
    int level = 0;
    for (auto _ : state) {
        sheet->Slider1->setValue(level = level == 230 ? 10 : 230);
        benchmark::DoNotOptimize(w.CLine->grab());
    }
    state.counters["view"] = double(w.CLine->width()) * w.CLine->height();
    sheet->Close();
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}

} // namespace

BENCHMARK(BM_OpenSpacing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTextColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAngleSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTransparency)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenViewName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingNotice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDisclaimer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransparencyChange)->Unit(benchmark::kMillisecond);
