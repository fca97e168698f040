#include "platform/LongContexts.h"

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <span>
#include <vector>

namespace LongContexts {

namespace {

// For a glyph: the characters at least one of which every text that gives
// the glyph holds. Empty: plain text never gives it.
using Origins = Characters;

// A place in a rule: the characters its glyphs come from, and whether each
// of those glyphs stands for exactly one character (no ligature, no glyph
// a character was split into), so that places side by side are
// characters side by side.
struct Place {
    Origins from;
    bool single = true;
    Place &operator|=(const Place &p)
    {
        from |= p.from;
        single = single && p.single;
        return *this;
    }
};

quint32 tag(const char *t)
{
    return quint32(uchar(t[0])) << 24 | quint32(uchar(t[1])) << 16 | quint32(uchar(t[2])) << 8 | uchar(t[3]);
}

// A font table read big-endian. Every read is checked against the table's
// end: a broken table reads as empty, never outside its bytes.
class Table {
public:
    explicit Table(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool empty() const { return m_bytes.isEmpty(); }
    quint16 u16(qsizetype at) const
    {
        if (at < 0 || at + 2 > m_bytes.size())
            return 0;
        const auto *d = reinterpret_cast<const uchar *>(m_bytes.constData()) + at;
        return quint16(d[0] << 8 | d[1]);
    }
    quint32 u32(qsizetype at) const { return quint32(u16(at)) << 16 | u16(at + 2); }
    // Whether count items of size bytes from at lie inside the table.
    bool holds(qsizetype at, qsizetype count, qsizetype size) const
    {
        return at >= 0 && at + count * size <= m_bytes.size();
    }
    // Counts a step of the reading: false once it has cost more than any
    // real font's, as a broken table's made-up counts and ranges can.
    bool step(qint64 steps = 1) const { return (m_steps += steps) <= maxSteps; }
    bool overrun() const { return m_steps > maxSteps; }

private:
    static constexpr qint64 maxSteps = 250'000; // real fonts take thousands
    QByteArray m_bytes;
    mutable qint64 m_steps = 0;
};

// The features the text engine applies to left-to-right Latin text by
// default, and those lookups take along.
constexpr const char *substitutionFeatures[] = {"ccmp", "locl", "rlig", "rclt", "calt", "clig",
                                                "liga", "rvrn", "ltra", "ltrm", "rand"};
constexpr const char *positioningFeatures[] = {"kern", "dist", "curs", "mark", "mkmk", "abvm", "blwm"};

// A lookup's subtable, an extension already followed to what it holds.
struct Subtable {
    int type = 0;
    qsizetype at = 0;
};

class Analysis {
public:
    explicit Analysis(const QRawFont &font);
    Refusals refused;

private:
    // One of the two layout tables and the lookups of it that apply.
    struct Layout {
        Table table;
        bool substitution;
        std::vector<int> lookups;   // applied
        std::vector<bool> byPlace; // by lookup: alternates picked by their place in the text
    };

    void selectLookups(Layout &l);
    std::vector<Subtable> subtables(const Layout &l, int lookup) const;
    // The lookups a contextual subtable applies at its matches.
    void nestedLookups(const Layout &l, const Subtable &s, std::vector<int> &out) const;
    void reachGlyphs(const Layout &gsub);
    void refuseRules(const Layout &l);
    void refuseSkipped(const Table &gdef, const Layout &gsub, const Layout &gpos);

    // Glyph sets as the characters their glyphs come from.
    Place glyph(quint16 g) const;
    Place coverage(const Table &t, qsizetype at);
    Place ofClass(const Table &t, qsizetype at, int cls);
    // The class of each glyph of the class definition at.
    const std::vector<quint16> &classesAt(const Table &t, qsizetype at);
    // The glyphs a coverage and a class have in common.
    Place firstOfClass(const Table &t, qsizetype cov, qsizetype classes, int cls);
    // A rule over these places matches only in text holding one character
    // from each, and side by side where two places stand for single
    // characters: refusing the fewest pairs, or else the place with the
    // fewest characters, is enough.
    void refuseRule(const std::vector<Place> &places);
    void refuseRuleSets(const Table &t, const Subtable &s, bool chained);

    std::vector<Origins> m_origins; // by glyph
    std::vector<bool> m_joined;     // by glyph: from a ligature or a split character
    QHash<qsizetype, Place> m_coverages;
    QHash<qsizetype, std::vector<Place>> m_classes;
    QHash<qsizetype, std::vector<quint16>> m_classDefinitions;
};

template <typename F>
void forEachCovered(const Table &t, qsizetype at, F f)
{
    const int format = t.u16(at), count = t.u16(at + 2);
    if (format == 1 && t.holds(at + 4, count, 2)) {
        for (int i = 0; i < count && t.step(); ++i)
            f(t.u16(at + 4 + 2 * i), i);
    } else if (format == 2 && t.holds(at + 4, count, 6)) {
        for (int r = 0; r < count; ++r) {
            const qsizetype range = at + 4 + 6 * r;
            const int first = t.u16(range), last = t.u16(range + 2), index = t.u16(range + 4);
            for (int g = first; g <= last && t.step(); ++g)
                f(quint16(g), index + g - first);
        }
    }
}

// The class of each glyph of a class definition (0 for those it omits).
std::vector<quint16> classesOf(const Table &t, qsizetype at, std::size_t glyphs)
{
    if (!t.step(qint64(glyphs) / 4))
        return std::vector<quint16>(glyphs, 0);
    std::vector<quint16> classes(glyphs, 0);
    const int format = t.u16(at);
    if (format == 1) {
        const int first = t.u16(at + 2), count = t.u16(at + 4);
        if (t.holds(at + 6, count, 2))
            for (int i = 0; i < count && std::size_t(first + i) < glyphs && t.step(); ++i)
                classes[std::size_t(first + i)] = t.u16(at + 6 + 2 * i);
    } else if (format == 2) {
        const int count = t.u16(at + 2);
        if (t.holds(at + 4, count, 6))
            for (int r = 0; r < count; ++r) {
                const qsizetype range = at + 4 + 6 * r;
                for (std::size_t g = t.u16(range); g <= t.u16(range + 2) && g < glyphs && t.step(); ++g)
                    classes[g] = t.u16(range + 4);
            }
    }
    return classes;
}

Place Analysis::glyph(quint16 g) const
{
    return g < m_origins.size() ? Place{m_origins[g], !m_joined[g]} : Place{};
}

Place Analysis::coverage(const Table &t, qsizetype at)
{
    const auto found = m_coverages.constFind(at);
    if (found != m_coverages.constEnd())
        return found.value();
    Place p;
    forEachCovered(t, at, [&](quint16 g, int) {
        if (g < m_origins.size() && m_origins[g].any())
            p |= glyph(g);
    });
    m_coverages.insert(at, p);
    return p;
}

Place Analysis::ofClass(const Table &t, qsizetype at, int cls)
{
    auto found = m_classes.find(at);
    if (found == m_classes.end()) {
        const std::vector<quint16> &classes = classesAt(t, at);
        std::vector<Place> byClass;
        for (std::size_t g = 0; g < classes.size(); ++g) {
            if (m_origins[g].none())
                continue;
            if (classes[g] >= byClass.size())
                byClass.resize(classes[g] + 1u);
            byClass[classes[g]] |= glyph(quint16(g));
        }
        found = m_classes.insert(at, std::move(byClass));
    }
    return std::size_t(cls) < found->size() ? (*found)[std::size_t(cls)] : Place{};
}

const std::vector<quint16> &Analysis::classesAt(const Table &t, qsizetype at)
{
    auto found = m_classDefinitions.find(at);
    if (found == m_classDefinitions.end())
        found = m_classDefinitions.insert(at, classesOf(t, at, m_origins.size()));
    return *found;
}

Place Analysis::firstOfClass(const Table &t, qsizetype cov, qsizetype classes, int cls)
{
    const std::vector<quint16> &byGlyph = classesAt(t, classes);
    Place p;
    forEachCovered(t, cov, [&](quint16 g, int) {
        if (g < m_origins.size() && m_origins[g].any() && byGlyph[g] == cls)
            p |= glyph(g);
    });
    return p;
}

void Analysis::refuseRule(const std::vector<Place> &places)
{
    if (places.size() < 3 || std::any_of(places.begin(), places.end(), [](const Place &p) { return p.from.none(); }))
        return;
    std::size_t best = places.size(), fewest = 0;
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        const std::size_t pairs = places[i].from.count() * places[i + 1].from.count();
        if (places[i].single && places[i + 1].single && (best == places.size() || pairs < fewest)) {
            best = i;
            fewest = pairs;
        }
    }
    if (best < places.size()) {
        refused.pairs.emplace_back(places[best].from, places[best + 1].from);
        return;
    }
    refused.characters |= std::min_element(places.begin(), places.end(), [](const Place &a, const Place &b) {
                              return a.from.count() < b.from.count();
                          })->from;
}

void Analysis::selectLookups(Layout &l)
{
    const Table &t = l.table;
    const qsizetype scripts = t.u16(4), features = t.u16(6), lookupList = t.u16(8);
    const int lookupCount = t.u16(lookupList);
    std::vector<bool> chosen(std::size_t(lookupCount), false);
    l.byPlace.assign(std::size_t(lookupCount), false);
    std::vector<int> work;
    // A lookup is walked again when it turns out to pick by place, so that
    // the lookups it applies do too.
    auto choose = [&](int lookup, bool byPlace) {
        if (lookup >= lookupCount)
            return;
        const std::size_t i = std::size_t(lookup);
        if (!chosen[i] || (byPlace && !l.byPlace[i]))
            work.push_back(lookup);
        chosen[i] = true;
        l.byPlace[i] = l.byPlace[i] || byPlace;
    };
    auto chooseFeature = [&](int index, bool anyTag) {
        const int featureCount = t.u16(features);
        if (index >= featureCount)
            return;
        const qsizetype record = features + 2 + 6 * index;
        const quint32 featureTag = t.u32(record);
        const auto names = l.substitution ? std::span<const char *const>(substitutionFeatures)
                                          : std::span<const char *const>(positioningFeatures);
        if (!anyTag && std::none_of(names.begin(), names.end(), [&](const char *n) { return featureTag == tag(n); }))
            return;
        const bool byPlace = featureTag == tag("rand");
        const qsizetype feature = features + t.u16(record + 4);
        const int count = t.u16(feature + 2);
        if (t.holds(feature + 4, count, 2))
            for (int i = 0; i < count && t.step(); ++i)
                choose(t.u16(feature + 4 + 2 * i), byPlace);
    };
    for (int f = 0; f < t.u16(features); ++f)
        chooseFeature(f, false);
    // A required feature applies whatever its tag.
    for (int s = 0; s < t.u16(scripts) && t.holds(scripts + 2, s + 1, 6); ++s) {
        const qsizetype script = scripts + t.u16(scripts + 2 + 6 * s + 4);
        std::vector<qsizetype> langSys;
        if (t.u16(script))
            langSys.push_back(script + t.u16(script));
        for (int n = 0; n < t.u16(script + 2) && t.holds(script + 4, n + 1, 6); ++n)
            langSys.push_back(script + t.u16(script + 4 + 6 * n + 4));
        for (const qsizetype ls : langSys)
            if (t.u16(ls + 2) != 0xffff)
                chooseFeature(t.u16(ls + 2), true);
    }
    while (!work.empty() && t.step()) {
        const int lookup = work.back();
        work.pop_back();
        std::vector<int> nested;
        for (const Subtable &s : subtables(l, lookup))
            nestedLookups(l, s, nested);
        for (const int n : nested)
            choose(n, l.byPlace[std::size_t(lookup)]);
    }
    for (int i = 0; i < lookupCount; ++i)
        if (chosen[std::size_t(i)])
            l.lookups.push_back(i);
}

std::vector<Subtable> Analysis::subtables(const Layout &l, int lookup) const
{
    const Table &t = l.table;
    const qsizetype lookupList = t.u16(8);
    const qsizetype at = lookupList + t.u16(lookupList + 2 + 2 * lookup);
    const int type = t.u16(at), count = t.u16(at + 4);
    const int extension = l.substitution ? 7 : 9;
    std::vector<Subtable> out;
    if (!t.holds(at + 6, count, 2))
        return out;
    for (int i = 0; i < count && t.step(); ++i) {
        const qsizetype s = at + t.u16(at + 6 + 2 * i);
        if (type == extension)
            out.push_back({t.u16(s + 2), s + qsizetype(t.u32(s + 4))});
        else
            out.push_back({type, s});
    }
    return out;
}

// The places of a contextual subtable's lookup records, walked by f(at,
// count) for each rule's records.
template <typename F>
void forEachRule(const Table &t, const Subtable &s, bool chained, F rule)
{
    const int format = t.u16(s.at);
    if (format == 1 || format == 2) {
        const qsizetype sets = s.at + (format == 1 ? 4 : chained ? 10 : 6);
        const int setCount = t.u16(sets);
        if (!t.holds(sets + 2, setCount, 2))
            return;
        for (int i = 0; i < setCount; ++i) {
            if (!t.u16(sets + 2 + 2 * i))
                continue;
            const qsizetype set = s.at + t.u16(sets + 2 + 2 * i);
            const int ruleCount = t.u16(set);
            if (!t.holds(set + 2, ruleCount, 2))
                continue;
            for (int r = 0; r < ruleCount && t.step(); ++r)
                rule(format, i, set + t.u16(set + 2 + 2 * r));
        }
    } else if (format == 3) {
        rule(format, 0, s.at);
    }
}

// A rule's places as (table offset of the first entry, count): backtrack,
// input (the first place, for formats 1 and 2, not listed) and look-ahead,
// then where its lookup records start and their count.
struct RuleLayout {
    qsizetype backtrack = 0, input = 0, lookahead = 0, records = 0;
    int backtrackCount = 0, inputCount = 0, lookaheadCount = 0, recordCount = 0;
};

RuleLayout ruleLayout(const Table &t, int format, qsizetype at, bool chained)
{
    RuleLayout r;
    qsizetype p = at + (format == 3 ? 2 : 0);
    if (!chained) {
        r.inputCount = t.u16(p);
        r.recordCount = t.u16(p + 2);
        r.input = p + 4;
        r.records = r.input + 2 * (format == 3 ? r.inputCount : std::max(0, r.inputCount - 1));
        return r;
    }
    r.backtrackCount = t.u16(p);
    r.backtrack = p + 2;
    p = r.backtrack + 2 * r.backtrackCount;
    r.inputCount = t.u16(p);
    r.input = p + 2;
    p = r.input + 2 * (format == 3 ? r.inputCount : std::max(0, r.inputCount - 1));
    r.lookaheadCount = t.u16(p);
    r.lookahead = p + 2;
    p = r.lookahead + 2 * r.lookaheadCount;
    r.recordCount = t.u16(p);
    r.records = p + 2;
    return r;
}

bool isContextual(const Subtable &s, bool substitution)
{
    return s.type == (substitution ? 5 : 7) || s.type == (substitution ? 6 : 8);
}

// Where the coverage of the glyphs a subtable starts at lies.
qsizetype firstCoverage(const Table &t, const Subtable &s, bool substitution)
{
    if (!isContextual(s, substitution) || t.u16(s.at) != 3)
        return s.at + t.u16(s.at + 2);
    if (s.type == (substitution ? 5 : 7))
        return s.at + t.u16(s.at + 6);
    const qsizetype input = s.at + 4 + 2 * t.u16(s.at + 2);
    return s.at + t.u16(input + 2);
}

void Analysis::nestedLookups(const Layout &l, const Subtable &s, std::vector<int> &out) const
{
    if (!isContextual(s, l.substitution))
        return;
    const bool chained = s.type == (l.substitution ? 6 : 8);
    forEachRule(l.table, s, chained, [&](int format, int, qsizetype at) {
        const RuleLayout r = ruleLayout(l.table, format, at, chained);
        if (l.table.holds(r.records, r.recordCount, 4))
            for (int i = 0; i < r.recordCount && l.table.step(); ++i)
                out.push_back(l.table.u16(r.records + 4 * i + 2));
    });
}

// Follows substitutions from the characters' own glyphs to every glyph
// plain text can be given.
void Analysis::reachGlyphs(const Layout &gsub)
{
    struct Edge {
        quint16 from, to;
        std::vector<quint16> also; // a ligature's other components
        bool joins = false;        // not one glyph for one: a ligature or a split
    };
    std::vector<Edge> edges;
    const Table &t = gsub.table;
    for (const int lookup : gsub.lookups)
        for (const Subtable &s : subtables(gsub, lookup)) {
            const int format = t.u16(s.at);
            const qsizetype cov = s.at + t.u16(s.at + 2);
            if (s.type == 1 && format == 1) {
                const quint16 delta = t.u16(s.at + 4);
                forEachCovered(t, cov, [&](quint16 g, int) { edges.push_back({g, quint16(g + delta), {}, false}); });
            } else if (s.type == 1 && format == 2) {
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    edges.push_back({g, t.u16(s.at + 6 + 2 * i), {}, false});
                });
            } else if (s.type == 2 || s.type == 3) {
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    const qsizetype seq = s.at + t.u16(s.at + 6 + 2 * i);
                    const int n = t.u16(seq);
                    if (t.holds(seq + 2, n, 2))
                        for (int k = 0; k < n && t.step(); ++k)
                            edges.push_back({g, t.u16(seq + 2 + 2 * k), {}, s.type == 2 && n != 1});
                });
            } else if (s.type == 4) {
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    const qsizetype set = s.at + t.u16(s.at + 6 + 2 * i);
                    const int n = t.u16(set);
                    for (int k = 0; k < n && t.holds(set + 2, k + 1, 2) && t.step(); ++k) {
                        const qsizetype lig = set + t.u16(set + 2 + 2 * k);
                        const int components = t.u16(lig + 2);
                        Edge e{g, t.u16(lig), {}, true};
                        for (int c = 1; c < components && t.holds(lig + 4, c, 2) && t.step(); ++c)
                            e.also.push_back(t.u16(lig + 4 + 2 * (c - 1)));
                        edges.push_back(std::move(e));
                    }
                });
            } else if (s.type == 8) {
                const int back = t.u16(s.at + 4);
                const qsizetype ahead = s.at + 6 + 2 * back;
                const qsizetype glyphs = ahead + 2 + 2 * t.u16(ahead);
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    edges.push_back({g, t.u16(glyphs + 2 + 2 * i), {}, false});
                });
            }
        }
    const std::size_t n = m_origins.size();
    for (bool changed = true; changed && t.step();) {
        changed = false;
        for (const Edge &e : edges) {
            if (!t.step())
                return;
            if (e.from >= n || e.to >= n || m_origins[e.from].none())
                continue;
            if (std::any_of(e.also.begin(), e.also.end(),
                            [&](quint16 c) { return c >= n || m_origins[c].none(); }))
                continue;
            const Origins merged = m_origins[e.to] | m_origins[e.from];
            const bool joined = m_joined[e.to] || m_joined[e.from] || e.joins;
            if (merged != m_origins[e.to] || joined != m_joined[e.to]) {
                m_origins[e.to] = merged;
                m_joined[e.to] = joined;
                changed = true;
            }
        }
    }
}

// The places of every rule of a contextual subtable.
void Analysis::refuseRuleSets(const Table &t, const Subtable &s, bool chained)
{
    const int format = t.u16(s.at);
    const qsizetype cov = s.at + t.u16(s.at + 2);
    // Format 1 lists glyphs, format 2 classes (of three definitions when
    // chained: backtrack, input, look-ahead), format 3 coverages.
    const qsizetype inputClasses = s.at + t.u16(s.at + (chained ? 6 : 4));
    const qsizetype backClasses = s.at + t.u16(s.at + 4), aheadClasses = s.at + t.u16(s.at + 8);
    std::vector<quint16> firstGlyphs;
    if (format == 1)
        forEachCovered(t, cov, [&](quint16 g, int) { firstGlyphs.push_back(g); });
    QHash<int, Place> firstOfSet; // format 2: the first place of each class's rules
    forEachRule(t, s, chained, [&](int f, int set, qsizetype at) {
        const RuleLayout r = ruleLayout(t, f, at, chained);
        if (!t.holds(r.backtrack, r.backtrackCount, 2) || !t.holds(r.lookahead, r.lookaheadCount, 2) ||
            !t.holds(r.input, r.inputCount, 2))
            return;
        std::vector<Place> places;
        auto place = [&](qsizetype entry, qsizetype classes) {
            t.step();
            const quint16 v = t.u16(entry);
            if (f == 1)
                places.push_back(glyph(v));
            else if (f == 2)
                places.push_back(ofClass(t, classes, v));
            else
                places.push_back(coverage(t, s.at + v));
        };
        // In the order of the text: the backtrack is listed nearest first.
        for (int i = r.backtrackCount - 1; i >= 0; --i)
            place(r.backtrack + 2 * i, backClasses);
        if (f == 1) {
            places.push_back(std::size_t(set) < firstGlyphs.size() ? glyph(firstGlyphs[std::size_t(set)]) : Place{});
        } else if (f == 2) {
            auto first = firstOfSet.find(set);
            if (first == firstOfSet.end())
                first = firstOfSet.insert(set, firstOfClass(t, cov, inputClasses, set));
            places.push_back(*first);
        }
        for (int i = f == 3 ? 0 : 1; i < r.inputCount; ++i)
            place(r.input + 2 * (f == 3 ? i : i - 1), inputClasses);
        for (int i = 0; i < r.lookaheadCount; ++i)
            place(r.lookahead + 2 * i, aheadClasses);
        refuseRule(places);
    });
}

void Analysis::refuseRules(const Layout &l)
{
    const Table &t = l.table;
    for (const int lookup : l.lookups)
        for (const Subtable &s : subtables(l, lookup)) {
            const qsizetype cov = s.at + t.u16(s.at + 2);
            if (isContextual(s, l.substitution)) {
                refuseRuleSets(t, s, s.type == (l.substitution ? 6 : 8));
            } else if (l.substitution && s.type == 4) {
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    const qsizetype set = s.at + t.u16(s.at + 6 + 2 * i);
                    for (int k = 0; k < t.u16(set) && t.holds(set + 2, k + 1, 2) && t.step(); ++k) {
                        const qsizetype lig = set + t.u16(set + 2 + 2 * k);
                        const int components = t.u16(lig + 2);
                        if (components < 3 || !t.holds(lig + 4, components - 1, 2) || !t.step(components))
                            continue;
                        std::vector<Place> places{glyph(g)};
                        for (int c = 1; c < components; ++c)
                            places.push_back(glyph(t.u16(lig + 4 + 2 * (c - 1))));
                        refuseRule(places);
                    }
                });
            } else if (l.substitution && s.type == 8) {
                const int back = t.u16(s.at + 4);
                const qsizetype ahead = s.at + 6 + 2 * back;
                const int aheadCount = t.u16(ahead);
                if (!t.holds(s.at + 6, back, 2) || !t.holds(ahead + 2, aheadCount, 2))
                    continue;
                std::vector<Place> places;
                for (int i = back - 1; i >= 0; --i)
                    places.push_back(coverage(t, s.at + t.u16(s.at + 6 + 2 * i)));
                places.push_back(coverage(t, cov));
                for (int i = 0; i < aheadCount; ++i)
                    places.push_back(coverage(t, s.at + t.u16(ahead + 2 + 2 * i)));
                refuseRule(places);
            } else if (l.substitution && s.type == 3 && l.byPlace[std::size_t(lookup)]) {
                refused.characters |= coverage(t, cov).from;
            } else if (!l.substitution && s.type == 2) {
                // Kerning that moves the pair's second glyph takes it along:
                // the next pair is not kerned.
                if (t.u16(s.at + 6) != 0)
                    refused.characters |= coverage(t, cov).from;
            } else if (!l.substitution && s.type >= 3 && s.type <= 6) {
                // Cursive and mark attachment join glyphs across any distance.
                refused.characters |= coverage(t, cov).from;
            }
        }
}

// Glyphs a lookup may pass over (marks, ligatures), when plain text can
// give them: a pair's rule may then join glyphs further apart.
void Analysis::refuseSkipped(const Table &gdef, const Layout &gsub, const Layout &gpos)
{
    bool skipsMarks = false, skipsLigatures = false;
    for (const Layout *l : {&gsub, &gpos}) {
        const qsizetype lookupList = l->table.u16(8);
        for (const int lookup : l->lookups) {
            const std::vector<Subtable> parts = subtables(*l, lookup);
            if (std::none_of(parts.begin(), parts.end(), [&](const Subtable &s) {
                    return coverage(l->table, firstCoverage(l->table, s, l->substitution)).from.any();
                }))
                continue; // plain text never sets it off
            const quint16 flag = l->table.u16(lookupList + l->table.u16(lookupList + 2 + 2 * lookup) + 2);
            skipsMarks = skipsMarks || (flag & 0xff18) != 0;
            skipsLigatures = skipsLigatures || (flag & 0x4) != 0;
        }
    }
    // The text engine counts a ligature it made as one, whatever the font says.
    const std::vector<quint16> classes =
        gdef.u16(4) ? classesOf(gdef, gdef.u16(4), m_origins.size()) : std::vector<quint16>(m_origins.size(), 0);
    for (std::size_t g = 0; g < classes.size(); ++g)
        if ((classes[g] == 3 && skipsMarks) || ((classes[g] == 2 || m_joined[g]) && skipsLigatures))
            refused.characters |= m_origins[g];
}

Analysis::Analysis(const QRawFont &font)
{
    const Table maxp(font.fontTable("maxp"));
    const std::size_t glyphs = maxp.u16(4);
    if (glyphs == 0 || !font.fontTable("morx").isEmpty() || !font.fontTable("mort").isEmpty() ||
        !font.fontTable("kerx").isEmpty()) {
        refused.characters.set();
        return;
    }
    m_origins.resize(glyphs);
    m_joined.assign(glyphs, false);
    for (char16_t c = 0x20; c < characterCount; ++c) {
        const QList<quint32> g = font.glyphIndexesForString(QString(QChar(c)));
        if (g.size() == 1 && g[0] > 0 && g[0] < glyphs)
            m_origins[g[0]].set(c);
    }
    Layout gsub{Table(font.fontTable("GSUB")), true, {}, {}};
    Layout gpos{Table(font.fontTable("GPOS")), false, {}, {}};
    selectLookups(gsub);
    selectLookups(gpos);
    reachGlyphs(gsub);
    refuseRules(gsub);
    refuseRules(gpos);
    const Table gdef(font.fontTable("GDEF"));
    refuseSkipped(gdef, gsub, gpos);
    if (gsub.table.overrun() || gpos.table.overrun() || gdef.overrun())
        refused.characters.set();
}

} // namespace

Refusals of(const QRawFont &font)
{
    return Analysis(font).refused;
}

} // namespace LongContexts
