// The iCalendar import on a 2-core machine (run a Release build):
// reading an .ics of 10,000 events at most 0.5 s; filling the staging list
// with 10,000 rows at most 0.5 s; building the timeline from 10,000 rows at
// most 1 s and from 100,000 at most 10 s.

#include "BenchSupport.h"
#include "import/IcsReader.h"
#include "import/Wical1.h"
#include "platform/ListBox.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

namespace {

// A calendar as calendar programs write it: a zone with yearly rules, and
// events with folded descriptions, zones, UTC times and alarms, one every
// 50 minutes.
QByteArray calendar(int events)
{
    // The zone is defined ahead of the events, which name it by its TZID.
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Bench\r\nX-WR-TIMEZONE:Europe/Berlin\r\n"
                      "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
                      "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
                      "BEGIN:STANDARD\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
                      "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    const Date first(2020, 1, 1, 8, 0, 0);
    for (int i = 0; i < events; ++i) {
        Date d = first;
        // Event 1 starts at 08:50, event 2 at 09:40. The product is taken in 64 bits because an
        // int would overflow from i = 715,828.
        d.SetTotalSeconds(first.TotalSeconds() + qint64(i) * 3000);
        const QByteArray when = QStringLiteral("%1%2%3T%4%5%6")
                                    .arg(d.Year(), 4, 10, QLatin1Char('0')).arg(d.Month(), 2, 10, QLatin1Char('0'))
                                    .arg(d.Day(), 2, 10, QLatin1Char('0')).arg(d.Hour(), 2, 10, QLatin1Char('0'))
                                    .arg(d.Minute(), 2, 10, QLatin1Char('0')).arg(d.Second(), 2, 10, QLatin1Char('0'))
                                    .toUtf8();
        // The description is folded in the middle of a word: the reader has to drop the line break
        // and the one space after it to get "figures" back. The doubled backslashes put the
        // escapes \, and \n into the file itself.
        text += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "@bench\r\nDTSTAMP:20200101T000000Z\r\n"
                "SUMMARY:Meeting number " + QByteArray::number(i) + "\r\nLOCATION:Room 4\\, second floor\r\n"
                "DESCRIPTION:Agenda: the budget\\, the plan and the next steps\\nplease bring the fi\r\n"
                " gures of the last quarter and the notes of the previous meeting\r\n";
        // Every third event, from the first, has a UTC start and a duration; the others have a
        // start and an end in the zone, both the same time, so they last no time. Of 10,000
        // events, 3,334 are of the first kind.
        text += i % 3 == 0 ? "DTSTART:" + when + "Z\r\nDURATION:PT45M\r\n"
                           : "DTSTART;TZID=Europe/Berlin:" + when + "\r\nDTEND;TZID=Europe/Berlin:" + when + "\r\n";
        // The alarm has a DESCRIPTION of its own inside the event, which the reader has to keep
        // apart from the event's.
        text += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
                "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

void BM_ReadIcs(benchmark::State &state)
{
    BenchSupport::startScripted();
    const QByteArray bytes = calendar(int(state.range(0)));
    for (auto _ : state) {
        // A new reader each round, so no records of the round before are in it; making and
        // destroying it is part of the time.
        IcsReader reader;
        benchmark::DoNotOptimize(reader.read(bytes));
    }
    state.counters["MB"] = double(bytes.size()) / (1 << 20);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The import window holding the read calendar.
Wical1 *stagedWindow(int events)
{
    BenchSupport::startScripted();
    // Hides a window the hook is handed, as no user is there to close it. The hook stays set after
    // this function returns.
    Window::setModalHook([](Window *w) { w->Hide(); });
    IcsReader reader;
    reader.read(calendar(events));
    Wical1 *w = Wical1::Instance();
    // Moved, not copied: the reader is local and its lists are not used again. They replace what
    // an earlier benchmark left in the window. The list box is not filled here.
    w->icsRecords = std::move(reader.icsRecords);
    w->icsTZs = std::move(reader.icsTZs);
    w->calFileTimezone = reader.calFileTimezone;
    w->calname = reader.calname;
    w->eventCutOffDuration = 3600;
    return w;
}

void BM_FillList(benchmark::State &state)
{
    Wical1 *w = stagedWindow(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied untimed, so each timed fill starts with no rows.
        w->iLB()->DeleteAllRows();
        state.ResumeTiming();
        w->fillListbox();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BuildTimeline(benchmark::State &state)
{
    Wical1 *w = stagedWindow(int(state.range(0)));
    // Rows left by an earlier benchmark go first; the list is then filled once, untimed, and
    // serves every round.
    w->iLB()->DeleteAllRows();
    w->fillListbox();
    for (auto _ : state) {
        state.PauseTiming();
        App::theFileIsChanged = false;
        // Each round builds into a document initialized afresh, not on top of the timeline of the
        // round before.
        App::initializeAll();
        state.ResumeTiming();
        w->icalToZORV();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ReadIcs)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillList)->Arg(10000)->Unit(benchmark::kMillisecond);
// The two sizes show how the cost grows with the rows. The count is fixed at two rounds, since one
// of 100,000 rows may take seconds.
BENCHMARK(BM_BuildTimeline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
