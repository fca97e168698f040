#include "timeline/SpanGaps.h"

#include "model/RecordsModule.h"
#include "platform/Arrays.h"

#include <algorithm>
#include <climits>
#include <queue>
#include <utility>

namespace {

const ExtFloat &startOf(int s)
{
    return at(RecordsModule::Sseconds1, s);
}

const ExtFloat &endOf(int s)
{
    return at(RecordsModule::Sseconds2, s);
}

// The position (1-based) span n takes in list, by the definition.
int placeOf(const std::vector<int> &list, int n, const ExtFloat &low, const ExtFloat &high)
{
    const int count = list[0];
    const ExtFloat &s = startOf(n) < low ? low : startOf(n);
    for (int j = 1; j <= count; ++j) {
        const int m = list[std::size_t(j)];
        const bool opensLevel = j == 1 || startOf(m) < endOf(list[std::size_t(j - 1)]);
        const ExtFloat &begin = opensLevel ? low : endOf(list[std::size_t(j - 1)]);
        if (!(s < begin) && !(startOf(m) < endOf(n)))
            return j;
        if (j == count)
            return count + 1;
        const bool closesLevel = startOf(list[std::size_t(j + 1)]) < endOf(m);
        if (closesLevel && !(startOf(n) < endOf(m)) && !(high < endOf(n)))
            return j + 1;
    }
    return count + 1;
}

// ---- The index ---------------------------------------------------------------------
//
// The list falls into runs: a span that starts before the end of the one
// before it opens a run. Within a run starts and ends never go down, so the
// first gap of a run that holds span n is found by one binary search, and
// a tree over the runs skips those that cannot take n.
//
// What the tree keeps of run r, for the start s the last span placed
// searched from: the end of the latest gap of r that begins by s (the start
// of r's first span ending after s), or no limit when every span of r ends
// by s and r has a gap after its last. A gap holding n begins by n's start
// and ends at or after n's end, so only runs whose value reaches n's end can
// take it. The value only grows with s: kept from a later start it still
// bounds an earlier one, and each run is looked at again once s passes the
// end of its first span ending after s (a queue of those ends).

// The exact order of every time involved, as whole-number ranks.
struct Ranks {
    std::vector<int> start, end; // by span index
    int low = 0, high = 0;
};

Ranks rank(const std::vector<int> &spans, const ExtFloat &low, const ExtFloat &high)
{
    std::vector<const ExtFloat *> values{&low, &high};
    values.reserve(2 + 2 * spans.size());
    for (int s : spans) {
        values.push_back(&startOf(s));
        values.push_back(&endOf(s));
    }
    // Sorted as (approximation, value number) pairs side by side, which
    // keeps the sort in the cache; doubles keep the order up to ties, and
    // the exact values settle those.
    std::vector<std::pair<double, int>> order(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        order[i] = {values[i]->ToDouble(), int(i)};
    std::sort(order.begin(), order.end(), [&](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return *values[std::size_t(a.second)] < *values[std::size_t(b.second)];
    });
    std::vector<int> rankOf(values.size());
    int r = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Different doubles come from different values (the rounding keeps
        // the order); equal ones may still differ.
        if (k > 0 && (order[k - 1].first != order[k].first ||
                      *values[std::size_t(order[k - 1].second)] < *values[std::size_t(order[k].second)]))
            ++r;
        rankOf[std::size_t(order[k].second)] = r;
    }
    Ranks ranks;
    const int maxSpan = spans.empty() ? 0 : *std::max_element(spans.begin(), spans.end());
    ranks.start.assign(std::size_t(maxSpan) + 1, 0);
    ranks.end.assign(std::size_t(maxSpan) + 1, 0);
    ranks.low = rankOf[0];
    ranks.high = rankOf[1];
    for (std::size_t i = 0; i < spans.size(); ++i) {
        ranks.start[std::size_t(spans[i])] = rankOf[2 + 2 * i];
        ranks.end[std::size_t(spans[i])] = rankOf[3 + 2 * i];
    }
    return ranks;
}

class Runs {
public:
    Runs(const std::vector<int> &list, const Ranks &ranks) : m_r(ranks)
    {
        for (int j = 1; j <= list[0]; ++j) {
            const int m = list[std::size_t(j)];
            if (m_runs.empty() || m_r.start[std::size_t(m)] < m_r.end[std::size_t(m_runs.back().back())])
                m_runs.emplace_back();
            m_runs.back().push_back(m);
        }
        rebuild();
    }

    void place(int n)
    {
        const int sn = m_r.start[std::size_t(n)], en = m_r.end[std::size_t(n)];
        const int s = std::max(sn, m_r.low);
        lookAgainUpTo(s);
        const bool endsInRange = en <= m_r.high;
        const std::vector<int> &reach = endsInRange ? m_reachAfter : m_reachBefore;
        int i = 0;
        const int r = first(1, 0, m_size, [&](int node) { return reach[std::size_t(node)] >= en; },
                            [&](int run) { return fits(run, n, s, endsInRange, i); });
        if (r < 0)
            append(n);
        else
            insert(r, i, n);
    }

    void flatten(std::vector<int> &list) const
    {
        list.assign(1, 0);
        for (const auto &run : m_runs)
            list.insert(list.end(), run.begin(), run.end());
        list[0] = int(list.size()) - 1;
    }

private:
    // Whether run r takes n: before its item i, or after its last (i = size).
    bool fits(int r, int n, int s, bool endsInRange, int &i) const
    {
        const std::vector<int> &run = m_runs[std::size_t(r)];
        const int en = m_r.end[std::size_t(n)];
        const auto it = std::lower_bound(run.begin(), run.end(), en,
                                         [this](int m, int e) { return m_r.start[std::size_t(m)] < e; });
        i = int(it - run.begin());
        if (it != run.end() && (i == 0 || m_r.end[std::size_t(run[std::size_t(i - 1)])] <= s))
            return true;
        i = int(run.size());
        const bool last = r + 1 == int(m_runs.size());
        return !last && endsInRange && m_r.end[std::size_t(run.back())] <= m_r.start[std::size_t(n)];
    }

    template <class Prune, class Exact>
    int first(int node, int lo, int hi, const Prune &prune, const Exact &exact) const
    {
        if (lo >= int(m_runs.size()) || !prune(node))
            return -1;
        if (hi - lo == 1)
            return exact(lo) ? lo : -1;
        const int mid = (lo + hi) / 2;
        const int left = first(2 * node, lo, mid, prune, exact);
        return left >= 0 ? left : first(2 * node + 1, mid, hi, prune, exact);
    }

    void insert(int r, int i, int n)
    {
        std::vector<int> &run = m_runs[std::size_t(r)];
        const int sn = m_r.start[std::size_t(n)];
        if (i == int(run.size())) {
            run.push_back(n);
            update(r);
        } else if (i > 0 && sn < m_r.end[std::size_t(run[std::size_t(i - 1)])]) {
            // n opens a run of its own with the rest.
            std::vector<int> rest{n};
            rest.insert(rest.end(), run.begin() + i, run.end());
            run.resize(std::size_t(i));
            m_runs.insert(m_runs.begin() + r + 1, std::move(rest));
            rebuild();
        } else if (i == 0 && r > 0 && !(sn < m_r.end[std::size_t(m_runs[std::size_t(r - 1)].back())])) {
            // n joins the run before, and this run with it.
            std::vector<int> &before = m_runs[std::size_t(r - 1)];
            before.push_back(n);
            before.insert(before.end(), run.begin(), run.end());
            m_runs.erase(m_runs.begin() + r);
            rebuild();
        } else {
            run.insert(run.begin() + i, n);
            update(r);
        }
    }

    void append(int n)
    {
        if (m_runs.empty() || m_r.start[std::size_t(n)] < m_r.end[std::size_t(m_runs.back().back())]) {
            m_runs.push_back({n});
            m_due.push_back(INT_MAX);
            if (int(m_runs.size()) > m_size) {
                rebuild();
            } else {
                // The run that was last now has a gap after its last span.
                update(int(m_runs.size()) - 2);
                update(int(m_runs.size()) - 1);
            }
        } else {
            m_runs.back().push_back(n);
            update(int(m_runs.size()) - 1);
        }
    }

    void rebuild()
    {
        m_size = 1;
        while (m_size < int(m_runs.size()))
            m_size *= 2;
        m_reachBefore.assign(std::size_t(2 * m_size), -1);
        m_reachAfter.assign(std::size_t(2 * m_size), -1);
        m_again = {};
        m_due.assign(m_runs.size(), INT_MAX);
        for (int r = 0; r < int(m_runs.size()); ++r)
            setLeaf(r);
        for (int node = m_size - 1; node >= 1; --node)
            pull(node);
    }

    void update(int r)
    {
        if (r < 0)
            return;
        setLeaf(r);
        for (int node = (r + m_size) / 2; node >= 1; node /= 2)
            pull(node);
    }

    // Runs whose first span ending after the last start searched ends by s.
    void lookAgainUpTo(int s)
    {
        m_s = s;
        while (!m_again.empty() && m_again.top().first <= s) {
            const auto [end, r] = m_again.top();
            m_again.pop();
            // Only the latest entry of a run counts.
            if (end != m_due[std::size_t(r)])
                continue;
            m_due[std::size_t(r)] = INT_MAX;
            update(r);
        }
    }

    // Run r's values for the start m_s: reachBefore for spans ending after
    // the range's end (no gap after a last span holds them), reachAfter
    // for the others.
    void setLeaf(int r)
    {
        const std::vector<int> &run = m_runs[std::size_t(r)];
        const auto after = std::partition_point(run.begin(), run.end(),
                                                [this](int m) { return m_r.end[std::size_t(m)] <= m_s; });
        const std::size_t leaf = std::size_t(r + m_size);
        if (after != run.end()) {
            m_reachBefore[leaf] = m_reachAfter[leaf] = m_r.start[std::size_t(*after)];
            const int end = m_r.end[std::size_t(*after)];
            if (m_due[std::size_t(r)] != end) {
                m_due[std::size_t(r)] = end;
                m_again.emplace(end, r);
            }
            return;
        }
        m_due[std::size_t(r)] = INT_MAX;
        m_reachBefore[leaf] = m_r.start[std::size_t(run.back())];
        const bool last = r + 1 == int(m_runs.size());
        m_reachAfter[leaf] = last ? m_reachBefore[leaf] : INT_MAX;
    }

    void pull(int node)
    {
        const std::size_t l = std::size_t(2 * node), rr = l + 1;
        m_reachBefore[std::size_t(node)] = std::max(m_reachBefore[l], m_reachBefore[rr]);
        m_reachAfter[std::size_t(node)] = std::max(m_reachAfter[l], m_reachAfter[rr]);
    }

    const Ranks &m_r;
    std::vector<std::vector<int>> m_runs;
    int m_size = 1;
    int m_s = INT_MIN; // the start the values were last brought up to
    std::vector<int> m_reachBefore, m_reachAfter;
    // (end, run): when the last start searched reaches end, run r's values
    // may grow; m_due holds each run's latest end queued (INT_MAX none).
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> m_again;
    std::vector<int> m_due;
};

// The index holds while no span ends before it starts and every time is
// ordered (no NaN, which the ranking could not place).
bool wellFormed(const std::vector<int> &spans, const ExtFloat &low, const ExtFloat &high)
{
    return low <= high && std::all_of(spans.begin(), spans.end(), [](int s) { return startOf(s) <= endOf(s); });
}

} // namespace

void placeInGapsByScan(std::vector<int> &list, const std::vector<int> &candidates, const ExtFloat &low,
                       const ExtFloat &high)
{
    list.resize(std::size_t(list[0]) + 1);
    for (int i = 1; i <= candidates[0]; ++i) {
        const int n = candidates[std::size_t(i)];
        const int j = placeOf(list, n, low, high);
        list.insert(list.begin() + j, n);
        ++list[0];
    }
}

void placeInGaps(std::vector<int> &list, const std::vector<int> &candidates, const ExtFloat &low,
                 const ExtFloat &high)
{
    std::vector<int> spans(list.begin() + 1, list.begin() + 1 + list[0]);
    spans.insert(spans.end(), candidates.begin() + 1, candidates.begin() + 1 + candidates[0]);
    if (candidates[0] == 0)
        return;
    if (!wellFormed(spans, low, high)) {
        placeInGapsByScan(list, candidates, low, high);
        return;
    }
    const Ranks ranks = rank(spans, low, high);
    Runs runs(list, ranks);
    for (int i = 1; i <= candidates[0]; ++i)
        runs.place(candidates[std::size_t(i)]);
    runs.flatten(list);
}
