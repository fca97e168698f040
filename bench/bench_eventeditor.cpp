// The event editor on a document of 100,000 events and 100,000 spans, on a
// 2-core machine (run a Release build):
//   - "record" of a new event, and "Save Edit" of a moved one, each with the
//     extent found again: no more than 100 ms;
//   - deleting an event (with media to renumber): no more than 100 ms;
//   - stepping to the next event: no more than 20 ms;
//   - a paste of 1 MB of text without a date: no more than 2 s.

#include "BenchSupport.h"
#include "editors/DateInputCC.h"
#include "editors/Window1.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "platform/Clipboard.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int records = 100000;

QString dateOf(int i)
{
    return QStringLiteral("%1,%2,%3,12,00,00")
        .arg(1000 + i / 100)
        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
}

// Events and spans in time order (index order), every tenth event with a
// picture, and the extent found once.
void makeDocument()
{
    using namespace RecordsModule;
    BenchSupport::startScripted();
    App::initializeAll();
    EventsRedimension(records);
    SpansRedimension(records);
    for (int i = 1; i <= records; ++i) {
        const auto k = std::size_t(i);
        Estring[k] = dateOf(i);
        Ename[k] = QStringLiteral("event %1").arg(i);
        ESeconds[k] = ParametersModule::GetSeconds(Estring[k]);
        Esorted[k] = i;
        Sstring[k] = {QString(), dateOf(i), dateOf(i + 50)};
        Sname[k] = QStringLiteral("span %1").arg(i);
        Sseconds1[k] = ParametersModule::GetSeconds(Sstring[k][1]);
        Sseconds2[k] = ParametersModule::GetSeconds(Sstring[k][2]);
        Ssorted[k] = i;
        if (i % 10 == 0) {
            const QString key = QStringLiteral("E%1").arg(i);
            MediaDic.SetValue(key, QStringLiteral("01,00,00,00;p\tpic%1.jpg").arg(i));
            getfileinfodic.SetValue(key + QStringLiteral("ppic%1.jpg").arg(i), QStringLiteral("/pics/%1.jpg").arg(i));
        }
    }
    Ssorted[0] = records;
    Ecount = Scount = records;
    ParametersModule::FindGlobalEndpoints();
}

Window1 *editorOn(const QString &date)
{
    Window1 *w = Window1::Instance();
    w->setEventDate(date, true);
    w->EditField2()->setText(QStringLiteral("new one"));
    return w;
}

void BM_Record(benchmark::State &state)
{
    makeDocument();
    Window1 *w = editorOn(dateOf(records / 2).replace(QStringLiteral("12,00,00"), QStringLiteral("13,00,00")));
    const std::vector<int> order = RecordsModule::Esorted;
    for (auto _ : state) {
        w->record_Action();
        state.PauseTiming();
        RecordsModule::Ecount = records; // the next round adds the same event again
        RecordsModule::Esorted = order;
        w->EditField2()->setText(QStringLiteral("new one"));
        state.ResumeTiming();
    }
}

void BM_SaveEdit(benchmark::State &state)
{
    using namespace RecordsModule;
    makeDocument();
    Window1 *w = editorOn(dateOf(1));
    w->setEditMode();
    const std::vector<int> order = Esorted;
    for (auto _ : state) {
        state.PauseTiming();
        Esorted = order;
        TheRecordToEdit = 10;
        w->setEventDate(dateOf(records - 10).replace(QStringLiteral("12,00,00"), QStringLiteral("13,00,00")), true);
        state.ResumeTiming();
        w->saveEdit_Action();
    }
}

void BM_Delete(benchmark::State &state)
{
    using namespace RecordsModule;
    makeDocument();
    Window1 *w = Window1::Instance();
    const auto strings = Estring;
    const auto names = Ename;
    const auto seconds = ESeconds;
    const auto order = Esorted;
    const auto media = MediaDic;
    const auto paths = getfileinfodic;
    for (auto _ : state) {
        w->DeleteTheRecord(records / 2);
        state.PauseTiming();
        Ecount = records;
        Estring = strings;
        Ename = names;
        ESeconds = seconds;
        Esorted = order;
        MediaDic = media;
        getfileinfodic = paths;
        state.ResumeTiming();
    }
}

void BM_Step(benchmark::State &state)
{
    using namespace RecordsModule;
    makeDocument();
    Window1 *w = Window1::Instance();
    w->setEditMode();
    TheRecordToEdit = records - 1; // the step scans almost the whole order
    for (auto _ : state) {
        w->_RecordOptionsNextRecord_Action();
        state.PauseTiming();
        TheRecordToEdit = records - 1;
        state.ResumeTiming();
    }
}

void BM_PasteWithoutDate(benchmark::State &state)
{
    BenchSupport::startScripted();
    QString text;
    const QString words = QStringLiteral("the quick brown fox jumps over a lazy dog and runs away ");
    while (text.size() < 1000000)
        text += words;
    {
        Clipboard c;
        c.setText(text);
    }
    Window1 *w = Window1::Instance();
    for (auto _ : state) {
        w->_EditDatePaste_Action();
        state.PauseTiming();
        ScriptedDialogs::clear();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_Record)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteWithoutDate)->Unit(benchmark::kMillisecond)->Iterations(3);
