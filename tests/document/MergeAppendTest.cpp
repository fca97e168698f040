// The merge's appending in one pass gives what appending the records one at
// a time, each inserted into the time order by the editors' own insertion,
// gives: the same time orders (ties included), latest-ending span and
// duplicate list.

#include "ReaderSupport.h"

#include "document/MergeAppend.h"
#include "document/MergeStores.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "platform/Arrays.h"

#include <random>

using namespace RecordsModule;

namespace {

// Dates alone are kept, since the orders compared come from them; storesOf fills the other fields
// with empty values.
struct Records {
    std::vector<QString> events;
    std::vector<std::pair<QString, QString>> spans;
};

// Few distinct instants, so that many records share one.
Records randomRecords(std::mt19937 &rng, int most)
{
    // The month is 1 or 2, so with the four years drawn for events there are eight possible event
    // dates, and a list of nine events surely holds a duplicate.
    const auto date = [&](int year) { return QStringLiteral("%1,%2,01,00,00,00").arg(year).arg(1 + int(rng() % 2), 2, 10, QLatin1Char('0')); };
    Records r;
    const int events = int(rng() % std::uint32_t(most + 1));
    const int spans = int(rng() % std::uint32_t(most + 1));
    for (int i = 0; i < events; ++i)
        r.events.push_back(date(2000 + int(rng() % 4)));
    for (int i = 0; i < spans; ++i) {
        const int start = 2000 + int(rng() % 4);
        r.spans.emplace_back(date(start), date(start + int(rng() % 3)));
    }
    return r;
}

// Appending one record at a time, as the editors insert a new record.
void appendOneByOne(const Records &r)
{
    auto &dup = App::dupevents;
    // Slot 0 holds the number of duplicates and each event adds at most one entry, so an upper
    // bound of the event count is enough. With no events slot 0 is still there.
    redim(dup, static_cast<long long>(r.events.size()));
    dup[0] = 0;
    for (const QString &d : r.events) {
        // Ecount grows with each event, so a date is compared with the open events and with those
        // appended before it in this call. With two open events dated X and Y, appending X, Z, Z
        // gives {2, 3, 5}: two duplicates, records 3 and 5. The break keeps an event that matches
        // several from being listed twice.
        for (int k = 1; k <= Ecount; ++k) {
            if (Estring[std::size_t(k)] == d) {
                dup[std::size_t(++dup[0])] = Ecount + 1;
                break;
            }
        }
        if (ubound(Estring) < Ecount + 1)
            EventsRedimension(0);
        const int n = ++Ecount;
        Estring[std::size_t(n)] = d;
        ESeconds[std::size_t(n)] = ParametersModule::GetSeconds(d);
        if (n == 1)
            Esorted[1] = 1;
        else
            Window1::Instance()->SortEvents(n);
    }
    for (const auto &[start, end] : r.spans) {
        if (ubound(Sstring) < Scount + 1)
            SpansRedimension(0);
        const int n = ++Scount;
        Sstring[std::size_t(n)][1] = start;
        Sstring[std::size_t(n)][2] = end;
        Sseconds1[std::size_t(n)] = ParametersModule::GetSeconds(start);
        Sseconds2[std::size_t(n)] = ParametersModule::GetSeconds(end);
        if (n == 1) {
            Ssorted[1] = 1;
            // Slot 0 of Ssorted is the latest-ending span, which a lone span is by itself.
            Ssorted[0] = 1;
        } else {
            Window2::Instance()->SSortEvents(n);
        }
    }
}

MergeStores storesOf(const Records &r)
{
    // The stores count records from 1, so the arrays get one slot more than there are records and
    // slot 0 stays empty.
    MergeStores s;
    s.mrgEcount = int(r.events.size());
    s.mrgScount = int(r.spans.size());
    for (auto *v : {&s.mrgEstring, &s.mrgEname, &s.mrgEtext})
        v->assign(r.events.size() + 1, QString());
    s.mrgEcolor.assign(r.events.size() + 1, Color());
    s.mrgEcategory.assign(r.events.size() + 1, 0);
    s.mrgE_tz.assign(r.events.size() + 1, nullptr);
    for (std::size_t i = 0; i < r.events.size(); ++i)
        s.mrgEstring[i + 1] = r.events[i];
    s.mrgSstring.assign(r.spans.size() + 1, {});
    for (auto *v : {&s.mrgSname, &s.mrgStext})
        v->assign(r.spans.size() + 1, QString());
    s.mrgScolor.assign(r.spans.size() + 1, Color());
    s.mrgScategory.assign(r.spans.size() + 1, 0);
    s.mrgS_tz.assign(r.spans.size() + 1, nullptr);
    for (std::size_t i = 0; i < r.spans.size(); ++i) {
        s.mrgSstring[i + 1][1] = r.spans[i].first;
        s.mrgSstring[i + 1][2] = r.spans[i].second;
    }
    return s;
}

struct Orders {
    std::vector<int> events, spans, dups;
};

Orders orders()
{
    const int dupCount = App::dupevents[0];
    // Ssorted is copied from slot 0 to take in the latest-ending span, Esorted from slot 1. The
    // duplicate list is cut after its count, so spare slots don't disturb the comparison.
    return {std::vector<int>(Esorted.begin() + 1, Esorted.begin() + Ecount + 1),
            std::vector<int>(Ssorted.begin(), Ssorted.begin() + Scount + 1),
            std::vector<int>(App::dupevents.begin(), App::dupevents.begin() + dupCount + 1)};
}

} // namespace

class MergeAppendOrder : public ReaderFixture {};

TEST_F(MergeAppendOrder, MatchesInsertingOneRecordAtATime)
{
    std::mt19937 rng(51);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Every fourth round starts from an empty document, where the first merged record has
        // nothing to be inserted among.
        const Records open = randomRecords(rng, round % 4 == 0 ? 0 : 40);
        const Records merged = randomRecords(rng, 40);

        App::initializeAll();
        appendOneByOne(open);
        const Orders before = orders();
        MergeAppend::appendEvents(storesOf(merged));
        MergeAppend::appendSpans(storesOf(merged));
        const Orders fast = orders();

        // Both ways fill the same global arrays, so the fast result is copied out first and the
        // same open records are then appended afresh.
        App::initializeAll();
        appendOneByOne(open);
        ASSERT_EQ(orders().events, before.events);
        appendOneByOne(merged);
        const Orders slow = orders();
        EXPECT_EQ(fast.events, slow.events);
        EXPECT_EQ(fast.spans, slow.spans);
        EXPECT_EQ(fast.dups, slow.dups);
    }
}
