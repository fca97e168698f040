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

// Thrown when reading a font has spent its budget: the font is then
// shaped whole, as one whose tables cannot be read.
struct Exhausted {};

// What reading one font spends, over all its tables. Every loop over a
// table charges each pass, every structure the bytes it holds, so that a
// broken table's made-up counts and ranges end the reading, not the user's
// patience or memory.
class Budget {
public:
    void step(qint64 steps = 1)
    {
        if (steps > stepBudget - m_spent.steps)
            throw Exhausted{};
        m_spent.steps += steps;
    }
    void hold(qint64 bytes)
    {
        if (bytes > byteBudget - m_held)
            throw Exhausted{};
        m_held += bytes;
        m_spent.bytes = std::max(m_spent.bytes, m_held);
    }
    void release(qint64 bytes) { m_held -= bytes; }
    const Spent &spent() const { return m_spent; }

private:
    Spent m_spent;
    qint64 m_held = 0;
};

// Bytes held for as long as it lives.
class Held {
public:
    Held(Budget &budget, qint64 bytes) : m_budget(budget)
    {
        more(bytes);
    }
    ~Held() { m_budget.release(m_bytes); }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    void more(qint64 bytes)
    {
        m_budget.hold(bytes);
        m_bytes += bytes;
    }

private:
    Budget &m_budget;
    qint64 m_bytes = 0;
};

// What a hash entry costs besides its value.
constexpr qint64 entryBytes = 64;

// A font table read big-endian. Every read is checked against the table's
// end: a broken table reads as empty, never outside its bytes.
class Table {
public:
    Table(QByteArray bytes, Budget &budget) : m_bytes(std::move(bytes)), m_budget(&budget) {}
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
    void step(qint64 steps = 1) const { m_budget->step(steps); }
    Budget &budget() const { return *m_budget; }

private:
    QByteArray m_bytes;
    Budget *m_budget;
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
    Analysis(const Tables &tables, Budget &budget);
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
    void reachGlyphs(const Layout &gsub);
    void refuseRules(const Layout &l);
    void refuseRuleSets(const Table &t, const Subtable &s, bool chained);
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
    void refuseRule(Budget &budget, const std::vector<Place> &places);

    // The characters each glyph comes from, held only for the glyphs plain
    // text can give (a few hundred of a font's thousands).
    const Origins &origins(quint16 g) const
    {
        return g < m_originSlot.size() ? m_originSets[m_originSlot[g]] : m_originSets[0];
    }
    void setOrigins(Budget &budget, quint16 g, const Origins &o);

    std::vector<quint32> m_originSlot;  // by glyph: its place in m_originSets, 0 for none
    std::vector<Origins> m_originSets;  // the first one empty
    std::vector<quint16> m_slotGlyph;   // by place in m_originSets: the glyph
    std::vector<bool> m_joined;         // by glyph: from a ligature or a split character
    QHash<qsizetype, Place> m_coverages;
    QHash<qsizetype, std::vector<Place>> m_classes;
    QHash<qsizetype, std::vector<quint16>> m_classDefinitions;
};

template <typename F>
void forEachCovered(const Table &t, qsizetype at, F f)
{
    const int format = t.u16(at), count = t.u16(at + 2);
    if (format == 1 && t.holds(at + 4, count, 2)) {
        for (int i = 0; i < count; ++i) {
            t.step();
            f(t.u16(at + 4 + 2 * i), i);
        }
    } else if (format == 2 && t.holds(at + 4, count, 6)) {
        for (int r = 0; r < count; ++r) {
            t.step();
            const qsizetype range = at + 4 + 6 * r;
            const int first = t.u16(range), last = t.u16(range + 2), index = t.u16(range + 4);
            for (int g = first; g <= last; ++g) {
                t.step();
                f(quint16(g), index + g - first);
            }
        }
    }
}

// A pass over every glyph costs a quarter step a glyph: it does little for each.
qint64 scanOf(std::size_t glyphs)
{
    return 1 + qint64(glyphs / 4);
}

// The class of each glyph of a class definition (0 for those it omits).
// Its bytes stay held: the definitions are kept for the whole reading.
std::vector<quint16> classesOf(const Table &t, qsizetype at, std::size_t glyphs)
{
    t.step(scanOf(glyphs));
    t.budget().hold(entryBytes + qint64(glyphs * sizeof(quint16)));
    std::vector<quint16> classes(glyphs, 0);
    const int format = t.u16(at);
    if (format == 1) {
        const int first = t.u16(at + 2), count = t.u16(at + 4);
        if (t.holds(at + 6, count, 2))
            for (int i = 0; i < count && std::size_t(first + i) < glyphs; ++i) {
                t.step();
                classes[std::size_t(first + i)] = t.u16(at + 6 + 2 * i);
            }
    } else if (format == 2) {
        const int count = t.u16(at + 2);
        if (t.holds(at + 4, count, 6))
            for (int r = 0; r < count; ++r) {
                t.step();
                const qsizetype range = at + 4 + 6 * r;
                for (std::size_t g = t.u16(range); g <= t.u16(range + 2) && g < glyphs; ++g) {
                    t.step();
                    classes[g] = t.u16(range + 4);
                }
            }
    }
    return classes;
}

Place Analysis::glyph(quint16 g) const
{
    return g < m_joined.size() ? Place{origins(g), !m_joined[g]} : Place{};
}

void Analysis::setOrigins(Budget &budget, quint16 g, const Origins &o)
{
    if (m_originSlot[g] == 0) {
        // Twice the size: the lists double as they grow.
        budget.hold(2 * qint64(sizeof(Origins) + sizeof(quint16)));
        m_originSlot[g] = quint32(m_originSets.size());
        m_originSets.push_back({});
        m_slotGlyph.push_back(g);
    }
    m_originSets[m_originSlot[g]] = o;
}

Place Analysis::coverage(const Table &t, qsizetype at)
{
    const auto found = m_coverages.constFind(at);
    if (found != m_coverages.constEnd())
        return found.value();
    Place p;
    forEachCovered(t, at, [&](quint16 g, int) {
        if (origins(g).any())
            p |= glyph(g);
    });
    t.budget().hold(entryBytes + qint64(sizeof(Place)));
    m_coverages.insert(at, p);
    return p;
}

Place Analysis::ofClass(const Table &t, qsizetype at, int cls)
{
    auto found = m_classes.find(at);
    if (found == m_classes.end()) {
        const std::vector<quint16> &classes = classesAt(t, at);
        t.step(qint64(m_slotGlyph.size()));
        t.budget().hold(entryBytes);
        std::vector<Place> byClass;
        for (const quint16 g : m_slotGlyph) {
            const quint16 cls = classes[g];
            if (cls >= byClass.size()) {
                // A made-up class number asks for a place for every class below it.
                t.budget().hold(qint64((cls + 1u - byClass.size()) * sizeof(Place)));
                byClass.resize(cls + 1u);
            }
            byClass[cls] |= glyph(g);
        }
        found = m_classes.emplace(at, std::move(byClass));
    }
    return std::size_t(cls) < found->size() ? (*found)[std::size_t(cls)] : Place{};
}

const std::vector<quint16> &Analysis::classesAt(const Table &t, qsizetype at)
{
    auto found = m_classDefinitions.find(at);
    if (found == m_classDefinitions.end())
        found = m_classDefinitions.emplace(at, classesOf(t, at, m_joined.size()));
    return *found;
}

Place Analysis::firstOfClass(const Table &t, qsizetype cov, qsizetype classes, int cls)
{
    const std::vector<quint16> &byGlyph = classesAt(t, classes);
    Place p;
    forEachCovered(t, cov, [&](quint16 g, int) {
        if (origins(g).any() && byGlyph[g] == cls)
            p |= glyph(g);
    });
    return p;
}

void Analysis::refuseRule(Budget &budget, const std::vector<Place> &places)
{
    budget.step(qint64(places.size()));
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
        const Characters &first = places[best].from;
        budget.step(qint64(first.count()));
        if (refused.followers.empty()) {
            budget.hold(qint64(characterCount * sizeof(Characters)));
            refused.followers.resize(characterCount);
        }
        for (std::size_t c = 0; c < characterCount; ++c)
            if (first[c])
                refused.followers[c] |= places[best + 1].from;
        return;
    }
    refused.characters |= std::min_element(places.begin(), places.end(), [](const Place &a, const Place &b) {
                              return a.from.count() < b.from.count();
                          })->from;
}

// Each subtable of a lookup, as f(subtable).
template <typename F>
void forEachSubtable(const Table &t, bool substitution, int lookup, F f)
{
    const qsizetype lookupList = t.u16(8);
    const qsizetype at = lookupList + t.u16(lookupList + 2 + 2 * lookup);
    const int type = t.u16(at), count = t.u16(at + 4);
    const int extension = substitution ? 7 : 9;
    if (!t.holds(at + 6, count, 2))
        return;
    for (int i = 0; i < count; ++i) {
        t.step();
        const qsizetype s = at + t.u16(at + 6 + 2 * i);
        if (type == extension)
            f(Subtable{t.u16(s + 2), s + qsizetype(t.u32(s + 4))});
        else
            f(Subtable{type, s});
    }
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
            t.step();
            if (!t.u16(sets + 2 + 2 * i))
                continue;
            const qsizetype set = s.at + t.u16(sets + 2 + 2 * i);
            const int ruleCount = t.u16(set);
            if (!t.holds(set + 2, ruleCount, 2))
                continue;
            for (int r = 0; r < ruleCount; ++r) {
                t.step();
                rule(format, i, set + t.u16(set + 2 + 2 * r));
            }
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

// The lookups a contextual subtable applies at its matches, as f(lookup).
template <typename F>
void forEachNestedLookup(const Table &t, const Subtable &s, bool substitution, F f)
{
    if (!isContextual(s, substitution))
        return;
    const bool chained = s.type == (substitution ? 6 : 8);
    forEachRule(t, s, chained, [&](int format, int, qsizetype at) {
        const RuleLayout r = ruleLayout(t, format, at, chained);
        if (t.holds(r.records, r.recordCount, 4))
            for (int i = 0; i < r.recordCount; ++i) {
                t.step();
                f(int(t.u16(r.records + 4 * i + 2)));
            }
    });
}

void Analysis::selectLookups(Layout &l)
{
    const Table &t = l.table;
    const qsizetype scripts = t.u16(4), features = t.u16(6), lookupList = t.u16(8);
    const int lookupCount = t.u16(lookupList);
    // Chosen and by place, a bit each, and the list of those applied.
    t.budget().hold(qint64(lookupCount) * qint64(sizeof(int)) + lookupCount / 4 + 2);
    std::vector<bool> chosen(std::size_t(lookupCount), false);
    l.byPlace.assign(std::size_t(lookupCount), false);
    // A lookup is walked again when it turns out to pick by place, so that
    // the lookups it applies do too: each is put to work at most twice.
    const Held workHeld(t.budget(), 2 * qint64(lookupCount) * qint64(sizeof(int)));
    std::vector<int> work;
    work.reserve(2 * std::size_t(lookupCount));
    auto choose = [&](int lookup, bool byPlace) {
        if (lookup >= lookupCount)
            return;
        const std::size_t i = std::size_t(lookup);
        if (!chosen[i] || (byPlace && !l.byPlace[i]))
            work.push_back(lookup);
        chosen[i] = true;
        l.byPlace[i] = l.byPlace[i] || byPlace;
    };
    const int featureCount = t.u16(features);
    // A feature's lookups are chosen once, however many language systems
    // name it.
    t.budget().hold(featureCount / 8 + 1);
    std::vector<bool> featureChosen(std::size_t(featureCount), false);
    auto chooseFeature = [&](int index, bool anyTag) {
        if (index >= featureCount || featureChosen[std::size_t(index)])
            return;
        const qsizetype record = features + 2 + 6 * index;
        const quint32 featureTag = t.u32(record);
        const auto names = l.substitution ? std::span<const char *const>(substitutionFeatures)
                                          : std::span<const char *const>(positioningFeatures);
        if (!anyTag && std::none_of(names.begin(), names.end(), [&](const char *n) { return featureTag == tag(n); }))
            return;
        featureChosen[std::size_t(index)] = true;
        const bool byPlace = featureTag == tag("rand");
        const qsizetype feature = features + t.u16(record + 4);
        const int count = t.u16(feature + 2);
        if (t.holds(feature + 4, count, 2))
            for (int i = 0; i < count; ++i) {
                t.step();
                choose(t.u16(feature + 4 + 2 * i), byPlace);
            }
    };
    for (int f = 0; f < featureCount; ++f) {
        t.step();
        chooseFeature(f, false);
    }
    // A required feature applies whatever its tag: that of each script's
    // default language system and of each of its language systems.
    auto chooseRequired = [&](qsizetype langSys) {
        t.step();
        if (t.u16(langSys + 2) != 0xffff)
            chooseFeature(t.u16(langSys + 2), true);
    };
    const int scriptCount = t.u16(scripts);
    for (int s = 0; s < scriptCount && t.holds(scripts + 2, s + 1, 6); ++s) {
        t.step();
        const qsizetype script = scripts + t.u16(scripts + 2 + 6 * s + 4);
        if (t.u16(script))
            chooseRequired(script + t.u16(script));
        const int langSysCount = t.u16(script + 2);
        for (int n = 0; n < langSysCount && t.holds(script + 4, n + 1, 6); ++n)
            chooseRequired(script + t.u16(script + 4 + 6 * n + 4));
    }
    while (!work.empty()) {
        t.step();
        const int lookup = work.back();
        work.pop_back();
        forEachSubtable(t, l.substitution, lookup, [&](const Subtable &s) {
            forEachNestedLookup(t, s, l.substitution,
                                [&](int nested) { choose(nested, l.byPlace[std::size_t(lookup)]); });
        });
    }
    for (int i = 0; i < lookupCount; ++i)
        if (chosen[std::size_t(i)])
            l.lookups.push_back(i);
    t.step(scanOf(std::size_t(lookupCount)));
}

// Follows substitutions from the characters' own glyphs to every glyph
// plain text can be given.
void Analysis::reachGlyphs(const Layout &gsub)
{
    struct Edge {
        quint16 from, to;
        quint32 also = 0;         // where a ligature's other components start in components
        quint16 alsoCount = 0;
        bool joins = false;       // not one glyph for one: a ligature or a split
    };
    std::vector<Edge> edges;
    std::vector<quint16> components;
    const Table &t = gsub.table;
    Held held(t.budget(), 0);
    // Twice the size: the lists double as they grow.
    auto add = [&](quint16 from, quint16 to, bool joins) {
        held.more(2 * qint64(sizeof(Edge)));
        edges.push_back({from, to, 0, 0, joins});
    };
    for (const int lookup : gsub.lookups)
        forEachSubtable(t, true, lookup, [&](const Subtable &s) {
            const int format = t.u16(s.at);
            const qsizetype cov = s.at + t.u16(s.at + 2);
            if (s.type == 1 && format == 1) {
                const quint16 delta = t.u16(s.at + 4);
                forEachCovered(t, cov, [&](quint16 g, int) { add(g, quint16(g + delta), false); });
            } else if (s.type == 1 && format == 2) {
                forEachCovered(t, cov, [&](quint16 g, int i) { add(g, t.u16(s.at + 6 + 2 * i), false); });
            } else if (s.type == 2 || s.type == 3) {
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    const qsizetype seq = s.at + t.u16(s.at + 6 + 2 * i);
                    const int n = t.u16(seq);
                    if (t.holds(seq + 2, n, 2))
                        for (int k = 0; k < n; ++k) {
                            t.step();
                            add(g, t.u16(seq + 2 + 2 * k), s.type == 2 && n != 1);
                        }
                });
            } else if (s.type == 4) {
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    const qsizetype set = s.at + t.u16(s.at + 6 + 2 * i);
                    const int n = t.u16(set);
                    for (int k = 0; k < n && t.holds(set + 2, k + 1, 2); ++k) {
                        t.step();
                        const qsizetype lig = set + t.u16(set + 2 + 2 * k);
                        const int count = t.u16(lig + 2);
                        add(g, t.u16(lig), true);
                        if (count < 2 || !t.holds(lig + 4, count - 1, 2))
                            continue;
                        t.step(count);
                        held.more(2 * qint64(count - 1) * qint64(sizeof(quint16)));
                        edges.back().also = quint32(components.size());
                        edges.back().alsoCount = quint16(count - 1);
                        for (int c = 1; c < count; ++c)
                            components.push_back(t.u16(lig + 4 + 2 * (c - 1)));
                    }
                });
            } else if (s.type == 8) {
                const int back = t.u16(s.at + 4);
                const qsizetype ahead = s.at + 6 + 2 * back;
                const qsizetype glyphs = ahead + 2 + 2 * t.u16(ahead);
                forEachCovered(t, cov, [&](quint16 g, int i) { add(g, t.u16(glyphs + 2 + 2 * i), false); });
            }
        });
    const std::size_t n = m_joined.size();
    for (bool changed = true; changed;) {
        t.step();
        changed = false;
        for (const Edge &e : edges) {
            t.step(1 + e.alsoCount);
            if (e.to >= n || origins(e.from).none())
                continue;
            const auto also = components.begin() + e.also;
            if (std::any_of(also, also + e.alsoCount, [&](quint16 c) { return origins(c).none(); }))
                continue;
            const Origins merged = origins(e.to) | origins(e.from);
            const bool joined = m_joined[e.to] || m_joined[e.from] || e.joins;
            if (merged != origins(e.to) || joined != m_joined[e.to]) {
                setOrigins(t.budget(), e.to, merged);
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
    Held held(t.budget(), 0);
    std::vector<quint16> firstGlyphs;
    if (format == 1)
        forEachCovered(t, cov, [&](quint16 g, int) {
            held.more(2 * qint64(sizeof(quint16)));
            firstGlyphs.push_back(g);
        });
    QHash<int, Place> firstOfSet; // format 2: the first place of each class's rules
    forEachRule(t, s, chained, [&](int f, int set, qsizetype at) {
        const RuleLayout r = ruleLayout(t, f, at, chained);
        if (!t.holds(r.backtrack, r.backtrackCount, 2) || !t.holds(r.lookahead, r.lookaheadCount, 2) ||
            !t.holds(r.input, r.inputCount, 2))
            return;
        const std::size_t count = std::size_t(r.backtrackCount) + std::size_t(r.inputCount) + std::size_t(r.lookaheadCount) + 1;
        const Held placesHeld(t.budget(), qint64(count * sizeof(Place)));
        std::vector<Place> places;
        places.reserve(count);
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
            if (first == firstOfSet.end()) {
                held.more(entryBytes + qint64(sizeof(Place)));
                first = firstOfSet.emplace(set, firstOfClass(t, cov, inputClasses, set));
            }
            places.push_back(*first);
        }
        for (int i = f == 3 ? 0 : 1; i < r.inputCount; ++i)
            place(r.input + 2 * (f == 3 ? i : i - 1), inputClasses);
        for (int i = 0; i < r.lookaheadCount; ++i)
            place(r.lookahead + 2 * i, aheadClasses);
        refuseRule(t.budget(), places);
    });
}

void Analysis::refuseRules(const Layout &l)
{
    const Table &t = l.table;
    for (const int lookup : l.lookups) {
        t.step();
        forEachSubtable(t, l.substitution, lookup, [&](const Subtable &s) {
            const qsizetype cov = s.at + t.u16(s.at + 2);
            if (isContextual(s, l.substitution)) {
                refuseRuleSets(t, s, s.type == (l.substitution ? 6 : 8));
            } else if (l.substitution && s.type == 4) {
                forEachCovered(t, cov, [&](quint16 g, int i) {
                    const qsizetype set = s.at + t.u16(s.at + 6 + 2 * i);
                    for (int k = 0; k < t.u16(set) && t.holds(set + 2, k + 1, 2); ++k) {
                        t.step();
                        const qsizetype lig = set + t.u16(set + 2 + 2 * k);
                        const int components = t.u16(lig + 2);
                        if (components < 3 || !t.holds(lig + 4, components - 1, 2))
                            continue;
                        t.step(components);
                        const Held placesHeld(t.budget(), qint64(components) * qint64(sizeof(Place)));
                        std::vector<Place> places{glyph(g)};
                        places.reserve(std::size_t(components));
                        for (int c = 1; c < components; ++c)
                            places.push_back(glyph(t.u16(lig + 4 + 2 * (c - 1))));
                        refuseRule(t.budget(), places);
                    }
                });
            } else if (l.substitution && s.type == 8) {
                const int back = t.u16(s.at + 4);
                const qsizetype ahead = s.at + 6 + 2 * back;
                const int aheadCount = t.u16(ahead);
                if (!t.holds(s.at + 6, back, 2) || !t.holds(ahead + 2, aheadCount, 2))
                    return;
                t.step(1 + back + aheadCount);
                const Held placesHeld(t.budget(), qint64(1 + back + aheadCount) * qint64(sizeof(Place)));
                std::vector<Place> places;
                places.reserve(std::size_t(1 + back + aheadCount));
                for (int i = back - 1; i >= 0; --i)
                    places.push_back(coverage(t, s.at + t.u16(s.at + 6 + 2 * i)));
                places.push_back(coverage(t, cov));
                for (int i = 0; i < aheadCount; ++i)
                    places.push_back(coverage(t, s.at + t.u16(ahead + 2 + 2 * i)));
                refuseRule(t.budget(), places);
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
        });
    }
}

// Glyphs a lookup may pass over (marks, ligatures), when plain text can
// give them: a pair's rule may then join glyphs further apart.
void Analysis::refuseSkipped(const Table &gdef, const Layout &gsub, const Layout &gpos)
{
    bool skipsMarks = false, skipsLigatures = false;
    for (const Layout *l : {&gsub, &gpos}) {
        const Table &t = l->table;
        const qsizetype lookupList = t.u16(8);
        for (const int lookup : l->lookups) {
            t.step();
            bool setOff = false; // by plain text
            forEachSubtable(t, l->substitution, lookup, [&](const Subtable &s) {
                setOff = setOff || coverage(t, firstCoverage(t, s, l->substitution)).from.any();
            });
            if (!setOff)
                continue;
            const quint16 flag = t.u16(lookupList + t.u16(lookupList + 2 + 2 * lookup) + 2);
            skipsMarks = skipsMarks || (flag & 0xff18) != 0;
            skipsLigatures = skipsLigatures || (flag & 0x4) != 0;
        }
    }
    // The text engine counts a ligature it made as one, whatever the font says.
    const std::vector<quint16> classes = gdef.u16(4) ? classesOf(gdef, gdef.u16(4), m_joined.size())
                                                      : std::vector<quint16>();
    gdef.step(qint64(m_slotGlyph.size()));
    for (const quint16 g : m_slotGlyph) {
        const quint16 cls = g < classes.size() ? classes[g] : 0;
        if ((cls == 3 && skipsMarks) || ((cls == 2 || m_joined[g]) && skipsLigatures))
            refused.characters |= origins(g);
    }
}

Analysis::Analysis(const Tables &tables, Budget &budget)
{
    const std::size_t glyphs = std::min<std::size_t>(tables.glyphs, 0xffff);
    if (glyphs == 0) {
        refused.characters.set();
        return;
    }
    budget.step(scanOf(glyphs));
    budget.hold(qint64(glyphs * sizeof(quint32) + glyphs / 8 + sizeof(Origins)));
    m_originSlot.assign(glyphs, 0);
    m_originSets.resize(1);
    m_joined.assign(glyphs, false);
    for (char16_t c = 0x20; c < std::min(characterCount, tables.characterGlyphs.size()); ++c) {
        budget.step();
        const quint32 g = tables.characterGlyphs[c];
        if (g > 0 && g < glyphs) {
            Origins o = origins(quint16(g));
            setOrigins(budget, quint16(g), o.set(c));
        }
    }
    Layout gsub{Table(tables.gsub, budget), true, {}, {}};
    Layout gpos{Table(tables.gpos, budget), false, {}, {}};
    selectLookups(gsub);
    selectLookups(gpos);
    reachGlyphs(gsub);
    refuseRules(gsub);
    refuseRules(gpos);
    refuseSkipped(Table(tables.gdef, budget), gsub, gpos);
}

} // namespace

Refusals of(const Tables &tables, Spent *spent)
{
    Budget budget;
    Refusals refused;
    bool exhausted = false;
    try {
        refused = Analysis(tables, budget).refused;
    } catch (const Exhausted &) {
        // Tables that cost more than any real font's are broken: what
        // they say is not known, so every text is shaped whole.
        refused = {};
        refused.characters.set();
        exhausted = true;
    }
    if (spent)
        *spent = {budget.spent().steps, budget.spent().bytes, exhausted};
    return refused;
}

Tables tablesOf(const QRawFont &font)
{
    const QByteArray maxp = font.fontTable("maxp");
    Tables tables;
    tables.glyphs = maxp.size() >= 6 ? std::size_t(uchar(maxp[4])) << 8 | uchar(maxp[5]) : 0;
    tables.characterGlyphs.assign(characterCount, 0);
    for (char16_t c = 0x20; c < characterCount; ++c) {
        const QList<quint32> g = font.glyphIndexesForString(QString(QChar(c)));
        if (g.size() == 1)
            tables.characterGlyphs[c] = g[0];
    }
    tables.gsub = font.fontTable("GSUB");
    tables.gpos = font.fontTable("GPOS");
    tables.gdef = font.fontTable("GDEF");
    return tables;
}

Refusals of(const QRawFont &font)
{
    if (!font.fontTable("morx").isEmpty() || !font.fontTable("mort").isEmpty() || !font.fontTable("kerx").isEmpty()) {
        Refusals all;
        all.characters.set();
        return all;
    }
    return of(tablesOf(font));
}

} // namespace LongContexts
