// The span editor and the span update window on a document of 100,000
// events and 100,000 spans, on a 2-core machine (run a Release build):
//   - opening the editor on a span, and stepping to the next span: no more
//     than 20 ms each;
//   - "record" of a new span, and "save Edit" of a moved one, each with the
//     extent found again: no more than 100 ms;
//   - deleting a span (with media to renumber): no more than 100 ms;
//   - updating 10,000 flagged spans: no more than 0.5 s;
//   - the duration list shown for 100,000 spans: no more than 1.5 s, and
//     sorted on its hidden key (the first press on the list just shown):
//     no more than 150 ms;
//   - a paste of 100 KB with two dates at its end: no more than 0.5 s, and
//     of 1 MB without a date: no more than 2 s.

#include "BenchSupport.h"
#include "editors/Window2.h"
#include "editors/Wupdate.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_prompts.h"
#include "model/testwindow.h"
#include "platform/Clipboard.h"
#include "platform/ListBox.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"
#include "platform/TextWidths.h"

#include <QPushButton>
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

// Events and spans in time order (index order), every tenth span with a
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
        ESeconds[k] = ParametersModule::GetSeconds(Estring[k]);
        Esorted[k] = i;
        Sstring[k] = {QString(), dateOf(i), dateOf(i + 50)};
        Sname[k] = QStringLiteral("span %1").arg(i);
        Sseconds1[k] = ParametersModule::GetSeconds(Sstring[k][1]);
        Sseconds2[k] = ParametersModule::GetSeconds(Sstring[k][2]);
        Ssorted[k] = i;
        if (i % 10 == 0) {
            const QString key = QStringLiteral("S%1").arg(i);
            MediaDic.SetValue(key, QStringLiteral("01,00,00,00;p\tpic%1.jpg").arg(i));
            getfileinfodic.SetValue(key + QStringLiteral("ppic%1.jpg").arg(i), QStringLiteral("/pics/%1.jpg").arg(i));
        }
    }
    Ssorted[0] = records;
    Ecount = Scount = records;
    ParametersModule::FindGlobalEndpoints();
}

// The editor with both boxes set, in edit mode on span n.
Window2 *editorOn(int n)
{
    Window2 *w = Window2::Instance();
    w->HoldSstring1 = dateOf(n);
    w->HoldSstring2 = dateOf(n + 50);
    w->Sfilldatafields();
    w->EditField2()->setText(QStringLiteral("new one"));
    return w;
}

void BM_Open(benchmark::State &state)
{
    makeDocument();
    Window2 *w = Window2::Instance();
    for (auto _ : state) {
        RecordsModule::Editthespanrecord(records / 2);
        state.PauseTiming();
        w->Hide();
        state.ResumeTiming();
    }
}

void BM_Step(benchmark::State &state)
{
    makeDocument();
    Window2 *w = editorOn(1);
    w->setEditMode();
    for (auto _ : state) {
        w->therecordtoedit = records - 1; // the step scans almost the whole order
        w->_RecordOptionsNextRecord_Action();
    }
}

void BM_Record(benchmark::State &state)
{
    makeDocument();
    Window2 *w = editorOn(records / 2);
    const std::vector<int> order = RecordsModule::Ssorted;
    for (auto _ : state) {
        w->srecord_Action();
        state.PauseTiming();
        RecordsModule::Scount = records; // the next round adds the same span again
        RecordsModule::Ssorted = order;
        w->EditField2()->setText(QStringLiteral("new one"));
        state.ResumeTiming();
    }
}

void BM_SaveEdit(benchmark::State &state)
{
    using namespace RecordsModule;
    makeDocument();
    Window2 *w = editorOn(records - 10);
    w->setEditMode();
    const std::vector<int> order = Ssorted;
    for (auto _ : state) {
        state.PauseTiming();
        Ssorted = order;
        w->therecordtoedit = 10;
        state.ResumeTiming();
        w->ssaveedit_Action();
    }
}

void BM_Delete(benchmark::State &state)
{
    using namespace RecordsModule;
    makeDocument();
    Window2 *w = Window2::Instance();
    const auto strings = Sstring;
    const auto names = Sname;
    const auto starts = Sseconds1;
    const auto ends = Sseconds2;
    const auto order = Ssorted;
    const auto media = MediaDic;
    const auto paths = getfileinfodic;
    for (auto _ : state) {
        w->deletethespan(records / 2);
        state.PauseTiming();
        Scount = records;
        Sstring = strings;
        Sname = names;
        Sseconds1 = starts;
        Sseconds2 = ends;
        Ssorted = order;
        MediaDic = media;
        getfileinfodic = paths;
        state.ResumeTiming();
    }
}

void BM_UpdateFlagged(benchmark::State &state)
{
    using namespace RecordsModule;
    makeDocument();
    const auto strings = Sstring;
    const auto ends = Sseconds2;
    for (int i = 1; i <= records; i += 10) {
        D_updateString += u',' + QString::number(i);
        D_update.SetValue(QString::number(i), i);
    }
    Wupdate *w = Wupdate::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        Sstring = strings;
        Sseconds2 = ends;
        w->open();
        state.ResumeTiming();
        w->PushButton1_Action();
    }
}

void BM_DurationList(benchmark::State &state)
{
    makeDocument();
    Window2 *w = Window2::Instance();
    for (auto _ : state)
        w->dothedurations();
}

// A press on the "duration" heading of the list the add and subtract
// commands show (under their title: the list's own "Bad Records" layout
// takes no such sort). The first figure is the user's first press, on the
// list just shown in record order with no text measured yet; "Again" is a
// press on the list that is sorted already (each press reverses the order,
// so every one sorts).
void durationSort(benchmark::State &state, bool again)
{
    makeDocument();
    testwindow *list = testwindow::Instance();
    list->setTitle(testwindow::addTitle);
    const auto shown = [list] {
        TextWidths::forgetTexts();
        Window2::Instance()->dothedurations();
        return list->ListBox1();
    };
    const auto press = [](ListBox &box) { box.PressHeader(1); };
    ListBox *box = nullptr;
    for (auto _ : state) {
        box = BenchSupport::roundSubject(state, box, again, shown, press);
        if (!box)
            break;
        const QString first = box->Cell(0, 3);
        press(*box);
        if (box->Cell(0, 3) == first)
            state.SkipWithError("the press did not sort the list");
    }
    state.counters["rows"] = box ? box->ListCount() : 0;
}

void BM_DurationSort(benchmark::State &state)
{
    durationSort(state, false);
}

void BM_DurationSortAgain(benchmark::State &state)
{
    durationSort(state, true);
}

void paste(benchmark::State &state, qsizetype size, const QString &tail)
{
    BenchSupport::startScripted();
    QString text;
    const QString words = QStringLiteral("the quick brown fox jumps over a lazy dog and runs away ");
    while (text.size() < size)
        text += words;
    Clipboard().setText(text + tail);
    Window2 *w = Window2::Instance();
    for (auto _ : state) {
        w->_EditDatePaste_Action();
        state.PauseTiming();
        ScriptedDialogs::clear();
        state.ResumeTiming();
    }
}

void BM_Paste100KB(benchmark::State &state)
{
    paste(state, 100000, QStringLiteral("from March 5, 1999 to June 7, 2001"));
}

void BM_Paste1MBWithoutDate(benchmark::State &state)
{
    paste(state, 1000000, QString());
}

} // namespace

BENCHMARK(BM_DurationList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DurationSort)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DurationSortAgain)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Paste100KB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Paste1MBWithoutDate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Record)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateFlagged)->Unit(benchmark::kMillisecond);
