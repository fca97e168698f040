// The batch delete of the record store against the editors' deletions of
// one record at a time, from the highest index: the end states must agree.

#include "TestSupport.h"
#include "app/App.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "media/MediaRefs.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_batchDelete.h"
#include "model/ZORVtimezone.h"
#include "timeline/NewTimelineW.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace RecordsModule;

namespace {

constexpr int N = 14;

// Enters one picture in both dictionaries. The record key, such as "E2", is part of the key in
// each, so deleting a record has to renumber the entries of later records in both.
void addMedia(const QString &key)
{
    const QString name = key + QStringLiteral(".jpg");
    MediaDic.SetValue(key, MediaRefs::mediaString({{QStringLiteral("p"), name}}));
    getfileinfodic.SetValue(MediaRefs::fileInfoKey(key, QStringLiteral("p"), name), QStringLiteral("/pics/") + name);
}

// Dates out of index order, equal seconds, zones, media on some records
// (one beyond the count), the editors' and the merge's indices.
void makeDocument()
{
    resetToEmptyDocument();
    EventsRedimension(N);
    SpansRedimension(N);
    Ecount = Scount = N;
    std::vector<int> order(static_cast<std::size_t>(N));
    std::iota(order.begin(), order.end(), 1);
    for (int i = 1; i <= N; ++i) {
        // Odd records fall in 1997 and even ones in 1990, so index order is not date order. The
        // month runs from 1 to 9, which is why one fixed zero in front is enough.
        const int year = 1990 + (i * 7) % N;
        const QString date = QStringLiteral("%1,0%2,01,00,00,00").arg(year).arg(1 + i % 9);
        Ename[std::size_t(i)] = QStringLiteral("e%1").arg(i);
        Etext[std::size_t(i)] = QStringLiteral("t%1").arg(i);
        Estring[std::size_t(i)] = date;
        ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(date);
        Ecategory[std::size_t(i)] = i % 3;
        Ecolor[std::size_t(i)] = RGB(i, 0, 0);
        Sname[std::size_t(i)] = QStringLiteral("s%1").arg(i);
        // Element 0 is unused; 1 is the start and 2 the end. Ends tie between records seven apart:
        // spans 1 and 8 both end on 1998,01,01.
        Sstring[std::size_t(i)] = {QString(), date, QStringLiteral("%1,01,01,00,00,00").arg(year + i)};
        Sseconds1[std::size_t(i)] = ESeconds[std::size_t(i)];
        Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][2]);
        Scategory[std::size_t(i)] = i % 2;
        // The document is built again for each run, and array elements can outlive a reset, so an
        // old zone is dropped before records 4, 8 and 12 get theirs.
        E_tz[std::size_t(i)].reset();
        if (i % 4 == 0) {
            E_tz[std::size_t(i)] = std::make_shared<ZORVtimezone>();
            E_tz[std::size_t(i)]->shift = 2;
        }
    }
    // One order serves events and spans, since each span starts at the second of the event with
    // its number.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return ESeconds[std::size_t(a)] < ESeconds[std::size_t(b)]; });
    std::copy(order.begin(), order.end(), Esorted.begin() + 1);
    std::copy(order.begin(), order.end(), Ssorted.begin() + 1);
    // This and the end order on the next line are worked out from Sseconds2, so they must come
    // after the loop that fills it. Span 13 ends last, in 2010.
    Ssorted[0] = latestEndingSpan();
    S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
    for (const char *key : {"E2", "E5", "E9", "E14", "E20", "S3", "S9", "S13"})
        addMedia(QString::fromLatin1(key));
    // The text and the dictionary name the same records and have to stay in step; 40 lies beyond
    // the count.
    D_updateString = QStringLiteral("0,2,9,13,40");
    D_update.Clear();
    for (const char *k : {"2", "9", "13", "40"})
        D_update.SetValue(QString::fromLatin1(k), QString::fromLatin1(k).toInt());
    // The values from here on lie in the middle of the records, so the cases below delete before,
    // at and after them.
    DatabaseEcount = DatabaseScount = 8;
    TheRecordToEdit = 12;
    App::dupevents = {4, 3, 9, 11, 13, 0, 0, 0, 0, 0, 0};
    App::dupcount = 3;
}

// Flattens the document into lines of text, so two end states can be compared line by line and a
// difference names its record. Records are listed only up to the counts, as elements above them
// carry no meaning, and a zone is noted only as present or absent.
QStringList state()
{
    QStringList s;
    for (int i = 1; i <= Ecount; ++i)
        s << QStringLiteral("E %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(Ename[std::size_t(i)], Etext[std::size_t(i)], Estring[std::size_t(i)],
                      ESeconds[std::size_t(i)].ToString())
                 .arg(Ecategory[std::size_t(i)])
                 .arg(Ecolor[std::size_t(i)].red())
                 .arg(E_tz[std::size_t(i)] ? 1 : 0)
                 .arg(Esorted[std::size_t(i)]);
    for (int i = 1; i <= Scount; ++i)
        s << QStringLiteral("S %1 %2 %3 %4 %5 %6")
                 .arg(Sname[std::size_t(i)], Sstring[std::size_t(i)][1], Sstring[std::size_t(i)][2])
                 .arg(Scategory[std::size_t(i)])
                 .arg(Ssorted[std::size_t(i)])
                 .arg(SLUB[std::size_t(i)]);
    for (const QString &k : MediaDic.Keys())
        s << k + u'=' + MediaDic.Value(k);
    for (const QString &k : getfileinfodic.Keys())
        s << k + u'=' + getfileinfodic.Value(k);
    s << QStringLiteral("counts %1 %2 %3 %4 %5").arg(Ecount).arg(Scount).arg(DatabaseEcount).arg(DatabaseScount).arg(Ssorted[0]);
    s << ParametersModule::TLStart << ParametersModule::TLEnd << D_updateString;
    s << QStringLiteral("edit %1 dup %2 %3 %4 %5 %6").arg(TheRecordToEdit).arg(App::dupcount).arg(App::dupevents[0])
             .arg(App::dupevents[1]).arg(App::dupevents[2]).arg(App::dupevents[3]);
    return s;
}

class BatchDelete : public ::testing::Test {
protected:
    void SetUp() override { w_timeline.assign(1, Window::Make<NewTimelineW>()); }
    void TearDown() override
    {
        // Find is used because a test may not have opened both editors; the pointer can then be
        // null.
        for (Window *w : {static_cast<Window *>(Window1::Find()), static_cast<Window *>(Window2::Find())})
            if (w)
                w->Close();
        w_timeline[0]->index = -1;
        w_timeline[0]->Close();
        // The closed window leaves the list before its deletion is carried out, so the reset at
        // the end cannot reach it. Qt deletes such objects only when the event is delivered, which
        // the next line forces.
        w_timeline.assign(1, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetToEmptyDocument();
    }
};

// (With every record gone, one at a time leaves the extent of whichever
// record went last; the batch leaves it as it was. Neither measures anything.)
TEST_F(BatchDelete, EndsAsDeletingOneAtATimeFromTheHighestIndex)
{
    // The cases cover the first record, the last, an unsorted choice, everything but the first,
    // and one that includes record 12, the one set in TheRecordToEdit.
    const std::vector<std::vector<int>> cases{{1}, {N}, {5, 9, 2}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                                              {13, 12, 4, 9}};
    for (const std::vector<int> &deleted : cases) {
        std::vector<int> descending = deleted;
        // Sorting through reverse iterators gives descending order. For 5, 9, 2 the order is 9, 5,
        // 2; deleting 2 first would turn record 9 into 8 and the wrong one would go.
        std::sort(descending.rbegin(), descending.rend());

        makeDocument();
        for (int n : descending)
            Window1::Instance()->DeleteTheRecord(n);
        for (int n : descending)
            Window2::Instance()->deletethespan(n);
        const QStringList oneByOne = state();

        makeDocument();
        std::vector<int> withNoise = deleted;
        // The batch must pass over 0, a number beyond the count (19) and a repeated number, and
        // end as if they were not in the list.
        withNoise.push_back(0);
        withNoise.push_back(N + 5);
        withNoise.push_back(deleted.front());
        deleteEvents(withNoise);
        deleteSpans(withNoise);
        const QStringList batch = state();
        // The sizes must agree before the loop, which indexes both lists by the length of one.
        ASSERT_EQ(batch.size(), oneByOne.size()) << deleted.size() << " deleted, first " << deleted.front();
        for (int i = 0; i < batch.size(); ++i)
            EXPECT_EQ(batch[i].toStdString(), oneByOne[i].toStdString())
                << deleted.size() << " deleted, first " << deleted.front();
    }
}

} // namespace
