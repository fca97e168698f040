// The packing of spans into levels, checked against the plain walk it
// stands for: level after level, one pass along the list takes every span
// that starts at or after the end of the last span the level took.

#include "model/RecordsModule.h"
#include "timeline/SpanPacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace RecordsModule;

namespace {

std::vector<int> levelsByPasses(const std::vector<int> &spans, int count)
{
    std::vector<int> level(std::size_t(count) + 1, -1);
    int left = count;
    for (int L = 0; left > 0; ++L) {
        bool any = false;
        ExtFloat end;
        for (int k = 1; k <= count; ++k) {
            if (level[std::size_t(k)] >= 0)
                continue;
            const int s = spans[std::size_t(k)];
            if (any && Sseconds1[std::size_t(s)] < end)
                continue;
            level[std::size_t(k)] = L;
            end = Sseconds2[std::size_t(s)];
            any = true;
            --left;
        }
    }
    level[0] = 0;
    return level;
}

} // namespace

// Small whole-day ranges make ties common: equal starts, a span starting
// exactly where another ends, spans of no length. Lists in time order (as
// the timeline packs them) and in any order; only the first count entries.
// Every fourth list is long and crowded, packing into hundreds of levels.
// Every other list lies beyond 2^60 seconds, where neighbouring instants
// have the same double: the packing must tell them apart all the same.
TEST(SpanPacking, PlacesEverySpanAsTheLevelPassesDo)
{
    std::mt19937 random(51);
    const ExtFloat far = ExtFloat::fromInt128(__int128(1) << 60);
    for (int round = 0; round < 400; ++round) {
        const ExtFloat base = round % 2 == 1 ? far : ExtFloat(0);
        const bool crowded = round % 4 == 3;
        const int n = 1 + int(random() % (crowded ? 600 : 60));
        SpansRedimension(n);
        std::uniform_int_distribution<int> day(0, 30), length(0, crowded ? 40 : round % 3 == 0 ? 2 : 12);
        for (int i = 1; i <= n; ++i) {
            const int from = day(random);
            Sseconds1[std::size_t(i)] = base + ExtFloat(from);
            Sseconds2[std::size_t(i)] = base + ExtFloat(from + length(random));
        }
        std::vector<int> spans(std::size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i)
            spans[std::size_t(i)] = i;
        if (round % 2 == 0)
            std::stable_sort(spans.begin() + 1, spans.end(),
                             [](int a, int b) { return Sseconds1[std::size_t(a)] < Sseconds1[std::size_t(b)]; });
        else
            std::shuffle(spans.begin() + 1, spans.end(), random);
        const int count = round % 5 == 0 ? n / 2 : n;
        const SpanLevels packed = packSpanLevels(spans, count);
        const std::vector<int> expected = levelsByPasses(spans, count);
        ASSERT_EQ(packed.level, expected) << "round " << round;
        const int levels = count == 0 ? 0 : *std::max_element(expected.begin() + 1, expected.end()) + 1;
        ASSERT_EQ(packed.levelCount, levels) << "round " << round;
    }
}
