// The event and span lists of a document whose names are as users write
// them: words of many lengths, 10 to 40 characters a name, so that the
// first twenty characters a list shows of each are mostly distinct (the
// big document's "Event number N" names come in a few shapes). 50,000
// events and 50,000 spans, four categories of each, dates over 5,000 years.
//
// Each list from its menu command until the event loop is idle (the window
// made, filled, its columns fitted, first painted); its refill when it is
// activated again; and 10,000 of 100,000 selected events deleted. Cold
// (arg 0): every round starts from the document just read, nothing
// measured yet, as the user meets it. Warm (arg 1): the same round again
// in the same process, a second figure only. "Time" is what the user
// waits (wall), "CPU" every thread's.
//
// A list of 20,000 Urdu names filled in Noto Nastaliq Urdu, whose letters
// are shaped in context and may step back, and in DejaVu Sans: from a
// fresh list (cold) or refilled (warm) until the event loop is idle.
// Budget: the Nastaliq fill near DejaVu Sans's, at most three times its
// CPU (a Nastaliq word costs the shaper ten times a Latin one).
//
// A list of 20,000 Latin names in Noto Color Emoji, which draws their
// spaces and digits (pictures, decoded again at each shaping) and leaves
// their letters to its fallback, and in DejaVu Sans: filled as above; and
// a list of them in Liberation Sans set to either font (the font menu),
// until the event loop is idle. The emoji font's digits are decoded again
// at each shaping (some 0.1 ms a digit), so a fresh font costs a shaping
// for each distinct number and date run, each once. Budget: the emoji
// font's cold fill and font change within three times the Nastaliq fill's
// CPU, its warm refill (the view drawing the emoji font's digits) within
// three times DejaVu Sans's.

#include "TimelineBench.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/RecordsModule.h"
#include "platform/ListBox.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QItemSelectionModel>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <span>

using namespace RecordsModule;

namespace {

// A name of 10 to 40 characters made of words, some numbers (a multiple
// of step) among them, as they are typed.
QString wordsName(std::mt19937 &random, std::span<const char *const> words, int step)
{
    std::uniform_int_distribution<int> length(10, 40), word(0, int(words.size()) - 1), number(0, 9);
    const int wanted = length(random);
    QString name;
    while (name.size() < wanted) {
        QString next = QString::fromUtf8(words[std::size_t(word(random))]);
        if (number(random) == 0)
            next = QString::number(1 + word(random) * step);
        if (name.size() + 1 + next.size() > 40)
            break;
        if (!name.isEmpty())
            name += u' ';
        name += next;
    }
    while (name.size() < 10)
        name += QStringLiteral(" again");
    name[0] = name[0].toUpper();
    return name.left(40);
}

// Names of 10 to 40 characters made of words, some with a number or
// punctuation, as they are typed.
QString nameOf(std::mt19937 &random)
{
    static const std::array<const char *, 96> words = {
        "meeting", "with", "the", "board", "about", "budget", "review", "of", "Anna", "Berlin", "trip", "to",
        "Lisbon", "birthday", "party", "for", "Mark", "dentist", "appointment", "first", "day", "at", "school",
        "new", "job", "started", "moved", "house", "wedding", "anniversary", "concert", "in", "the", "park",
        "launch", "project", "Phoenix", "release", "version", "quarterly", "report", "due", "holiday", "in",
        "Crete", "visit", "grandma", "Rosa's", "garden", "opening", "night", "flight", "home", "from", "Tokyo",
        "lecture", "on", "Roman", "history", "treaty", "signed", "king", "crowned", "battle", "near", "river",
        "storm", "flooded", "valley", "elections", "results", "museum", "exhibition", "(draft)", "call",
        "Jean-Luc", "about", "contract", "renewal", "team", "dinner", "Zoë", "graduation", "ceremony",
        "marathon", "training", "week", "kitchen", "renovation", "finished", "paper", "accepted", "by", "journal"};
    return wordsName(random, words, 7);
}

void fillNamedDocument(int events, int spans)
{
    using namespace TimelineBench;
    using namespace TimelineBench::BigDocument;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> year(firstYear, firstYear + years - 1), month(1, 12), day(1, 28);
    std::uniform_int_distribution<int> length(0, 20), category(0, 4);
    EventsRedimension(events);
    SpansRedimension(spans);
    const std::array<const char *, 4> kinds = {"Family", "Work and travel", "History of Europe", "Health"};
    for (int c = 1; c <= 4; ++c) {
        Ecategorys[std::size_t(c)] = QString::fromUtf8(kinds[std::size_t(c - 1)]);
        SCategorys[std::size_t(c)] = QString::fromUtf8(kinds[std::size_t(4 - c)]);
    }
    ECategoryCount = ScategoryCount = 4;
    for (int i = 1; i <= events; ++i) {
        Ename[std::size_t(i)] = nameOf(random);
        Estring[std::size_t(i)] = dateText(year(random), month(random), day(random));
        ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(Estring[std::size_t(i)]);
        Ecategory[std::size_t(i)] = category(random);
    }
    for (int i = 1; i <= spans; ++i) {
        const int from = year(random);
        Sname[std::size_t(i)] = nameOf(random);
        Sstring[std::size_t(i)] = {QString(), dateText(from, month(random), day(random)),
                                   dateText(from + length(random), 12, 31)};
        Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][1]);
        Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][2]);
        Scategory[std::size_t(i)] = category(random);
    }
    settleRecords(events, spans);
    ParametersModule::FindGlobalEndpoints();
}

FolderItemPtr namedDocument(int events, int spans)
{
    return TimelineBench::savedDocument(QStringLiteral("named-%1-%2.zorv").arg(events).arg(spans),
                                        [=] { fillNamedDocument(events, spans); });
}

void closeLists()
{
    if (Window3 *open = Window3::Find())
        open->Close();
    if (SpanList *open = SpanList::Find())
        open->Close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Until nothing is left to do: the widths applied, the window painted.
void untilIdle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// What a round times, each in a function of its own that a profiler can
// be told to count alone (valgrind --toggle-collect=timedStep).
[[gnu::noinline]] void timedStep(const std::function<void()> &step)
{
    step();
    untilIdle();
}

// Before a round: the document just read (cold), or the one in use with
// what was measured of it (warm); no list open.
bool startRound(benchmark::State &state, const FolderItemPtr &file, bool &opened)
{
    state.PauseTiming();
    closeLists();
    const bool cold = state.range(0) == 0;
    if (cold || !opened) {
        if (!TimelineBench::freshDocument(file)) {
            state.SkipWithError("the document could not be read");
            return false;
        }
        opened = true;
    }
    untilIdle();
    state.ResumeTiming();
    return true;
}

template <class List>
void showFromMenu(benchmark::State &state, bool (*command)())
{
    const FolderItemPtr file = namedDocument(50000, 50000);
    bool opened = false;
    for (auto _ : state) {
        if (!startRound(state, file, opened))
            return;
        timedStep(command);
    }
    state.counters["rows"] = List::Find()->ListBox1()->ListCount();
    state.counters["list_px"] = List::Find()->ListBox1()->ReadableWidth();
    closeLists();
}

void BM_ShowEventsListFromMenu(benchmark::State &state)
{
    showFromMenu<Window3>(state, &App::_WindowsEventList_Action);
}
BENCHMARK(BM_ShowEventsListFromMenu)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_ShowSpansListFromMenu(benchmark::State &state)
{
    showFromMenu<SpanList>(state, &App::_WindowsSpansList_Action);
}
BENCHMARK(BM_ShowSpansListFromMenu)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// The list shown, another window activated, then the list again: its
// activation fills it afresh.
template <class List>
void refillOnActivation(benchmark::State &state, bool (*command)())
{
    const FolderItemPtr file = namedDocument(50000, 50000);
    bool opened = false;
    for (auto _ : state) {
        if (!startRound(state, file, opened))
            return;
        state.PauseTiming();
        command();
        untilIdle();
        w_timeline[0]->systemActivated();
        untilIdle();
        state.ResumeTiming();
        timedStep([] { List::Find()->systemActivated(); });
    }
    state.counters["rows"] = List::Find()->ListBox1()->ListCount();
    closeLists();
}

void BM_RefillEventsListOnActivation(benchmark::State &state)
{
    refillOnActivation<Window3>(state, &App::_WindowsEventList_Action);
}
BENCHMARK(BM_RefillEventsListOnActivation)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_RefillSpansListOnActivation(benchmark::State &state)
{
    refillOnActivation<SpanList>(state, &App::_WindowsSpansList_Action);
}
BENCHMARK(BM_RefillSpansListOnActivation)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// 10,000 of 100,000 events selected, spread over the list (every tenth
// row, the widest cells among them), deleted: the deletion, the refill and
// the widths that follow.
void BM_DeleteTenThousandSelectedEvents(benchmark::State &state)
{
    const FolderItemPtr file = namedDocument(100000, 0);
    bool opened = false;
    for (auto _ : state) {
        state.PauseTiming();
        closeLists();
        // The deletion changes the document: every round reads it afresh,
        // warm rounds keep what was measured.
        if (state.range(0) == 0)
            TimelineBench::freshDocument(file);
        else if (!opened || !App::openAndRead(file))
            TimelineBench::freshDocument(file);
        opened = true;
        App::_WindowsEventList_Action();
        untilIdle();
        ListBox &list = *Window3::Find()->ListBox1();
        QAbstractItemModel *model = list.view()->model();
        QItemSelection selection;
        for (int r = 0; r < list.ListCount(); r += 10)
            selection.select(model->index(r, 0), model->index(r, model->columnCount() - 1));
        list.view()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        untilIdle();
        state.ResumeTiming();
        timedStep([] { Window3::Find()->_OptionsDeleteRecord_Action(); });
    }
    state.counters["left"] = Ecount;
    closeLists();
}
BENCHMARK(BM_DeleteTenThousandSelectedEvents)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// Urdu names of 10 to 40 characters made of words of many lengths, some
// with a number, as they are typed: nearly every one distinct.
QString urduNameOf(std::mt19937 &random)
{
    static const std::array<const char *, 64> words = {
        "پاکستان", "کی", "تاریخ", "کا", "اہم", "دن", "علامہ", "محمد", "اقبال", "پیدائش", "لاہور", "میں",
        "جشن", "آزادی", "کراچی", "سے", "اسلام", "آباد", "تک", "سفر", "شادی", "سالگرہ", "عید", "الفطر",
        "رمضان", "مبارک", "امتحان", "نتیجہ", "نئی", "ملازمت", "گھر", "منتقلی", "بہار", "میلہ", "کتاب",
        "شائع", "ہوئی", "قائداعظم", "وفات", "یوم", "دفاع", "مشاعرہ", "شام", "غزل", "ڈاکٹر", "ملاقات",
        "بیٹی", "بیٹے", "دادی", "نانا", "کی", "برسی", "پشاور", "ملتان", "فیصل", "مسجد", "دعوت", "ولیمہ",
        "اسکول", "پہلا", "دورہ", "کرکٹ", "میچ", "جیت"};
    return wordsName(random, words, 31);
}

const std::vector<QString> &urduNames()
{
    static const std::vector<QString> names = [] {
        std::mt19937 random(13);
        std::vector<QString> made(20000);
        for (QString &name : made)
            name = urduNameOf(random);
        return made;
    }();
    return names;
}

// 20,000 Latin names as nameOf makes them, nearly every one distinct.
const std::vector<QString> &latinNames()
{
    static const std::vector<QString> names = [] {
        std::mt19937 random(17);
        std::vector<QString> made(20000);
        for (QString &name : made)
            name = nameOf(random);
        return made;
    }();
    return names;
}

// A list as the event list shows names: the first twenty characters of
// each, a date column fitting its cells beside.
std::unique_ptr<ListBox> namesList(const QString &family)
{
    auto list = std::make_unique<ListBox>();
    list->setTextFont(family);
    list->setTextSize(12);
    list->setColumnCount(2);
    list->resize(40, 400); // narrower than its columns: each as wide as it needs
    list->setColumnsFitHeadings(true);
    list->setColumnsScrollWhenNarrow(true);
    list->setColumnWidths(QStringLiteral("*,*"));
    list->setColumnShowsChars(0, ListBox::NameChars);
    list->setColumnFitsCells(1, true);
    list->show();
    untilIdle();
    return list;
}

void fillNames(ListBox &list, const std::vector<QString> &names)
{
    list.AddRows(int(names.size()), [&names](int i, std::vector<QString> &cells) {
        cells = {names[std::size_t(i)], QStringLiteral("%1/%2/19%3").arg(1 + i % 12).arg(1 + i % 28).arg(i % 100)};
    });
}

bool installed(benchmark::State &state, const QString &family)
{
    BenchSupport::startApplication();
    if (QFontDatabase::families().contains(family))
        return true;
    state.SkipWithError("the font is not installed");
    return false;
}

// A fresh list filled (cold), or the list refilled (warm).
void namesFill(benchmark::State &state, const QString &family, const std::vector<QString> &names)
{
    if (!installed(state, family))
        return;
    std::unique_ptr<ListBox> list;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 0 || !list) {
            list.reset();
            list = namesList(family);
            if (state.range(0) != 0)
                timedStep([&] { fillNames(*list, names); });
        }
        if (list->ListCount() > 0)
            list->DeleteAllRows();
        untilIdle();
        state.ResumeTiming();
        timedStep([&] { fillNames(*list, names); });
    }
    state.counters["rows"] = list->ListCount();
    state.counters["name_px"] = list->ColumnWidthActual(0);
}

void BM_FillUrduNamesNastaliq(benchmark::State &state)
{
    namesFill(state, QStringLiteral("Noto Nastaliq Urdu"), urduNames());
}
BENCHMARK(BM_FillUrduNamesNastaliq)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_FillUrduNamesDejaVu(benchmark::State &state)
{
    namesFill(state, QStringLiteral("DejaVu Sans"), urduNames());
}
BENCHMARK(BM_FillUrduNamesDejaVu)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_FillLatinNamesEmoji(benchmark::State &state)
{
    namesFill(state, QStringLiteral("Noto Color Emoji"), latinNames());
}
BENCHMARK(BM_FillLatinNamesEmoji)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_FillLatinNamesDejaVu(benchmark::State &state)
{
    namesFill(state, QStringLiteral("DejaVu Sans"), latinNames());
}
BENCHMARK(BM_FillLatinNamesDejaVu)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// A list of the Latin names in Liberation Sans set to another font, until
// the event loop is idle: every name measured in it afresh.
void fontChange(benchmark::State &state, const QString &family)
{
    if (!installed(state, family))
        return;
    const QString first = QStringLiteral("Liberation Sans");
    std::unique_ptr<ListBox> list = namesList(first);
    fillNames(*list, latinNames());
    untilIdle();
    for (auto _ : state) {
        timedStep([&] { list->setTextFont(family); });
        state.PauseTiming();
        list->setTextFont(first);
        untilIdle();
        state.ResumeTiming();
    }
    state.counters["name_px"] = list->ColumnWidthActual(0);
}

void BM_FontChangeToEmoji(benchmark::State &state)
{
    fontChange(state, QStringLiteral("Noto Color Emoji"));
}
BENCHMARK(BM_FontChangeToEmoji)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_FontChangeToDejaVu(benchmark::State &state)
{
    fontChange(state, QStringLiteral("DejaVu Sans"));
}
BENCHMARK(BM_FontChangeToDejaVu)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

} // namespace
