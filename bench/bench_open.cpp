// File > Open of the big document (100,000 events and 100,000 spans over
// 5,000 years, every name distinct) as the user waits for it: the file read
// from disk into a fresh document, its extent found, the main window woken
// over the whole extent, set up, and its line canvas painted through the
// widget's own paint event. Each open starts from what the user has at that
// moment: a document just read, no text measured yet, no window drawn.
// Budgets (Release build, 2 cores): the whole open 1.0 s, the window's
// set-up and first paint 0.5 s; with 200,000 events and 200,000 spans the
// whole open 2.0 s.
//
// The counters name every stage in milliseconds: load, extent, wakeUp (the
// window shown over the document's extent), setUp (its activation, which
// builds its pictures), paint (what the system delivers to the shown window
// and the first paint of the line canvas), and the number of set-ups the
// open ran (one is enough).

#include "BenchSupport.h"
#include "TimelineBench.h"

#include <benchmark/benchmark.h>

namespace {

// range(0) events and as many spans.
void BM_OpenBigDocument(benchmark::State &state)
{
    TimelineBench::timeOpens(state, TimelineBench::BigDocument::savedBigDocument(20, false, int(state.range(0))));
}

} // namespace

BENCHMARK(BM_OpenBigDocument)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
