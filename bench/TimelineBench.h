#pragma once
// What the timeline benchmarks share to build their documents: record date
// strings, the time order of the records, a document saved once and read
// afresh as the user opens it, and the big document of 100,000 events and
// 100,000 spans over 5,000 years with its main window.

#include "BenchSupport.h"
#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "platform/ExtFloat.h"
#include "platform/Canvas.h"
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/TextWidths.h"
#include "platform/WindowList.h"
#include "timeline/NewTimelineW.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace TimelineBench {

// A record date string at midnight.
inline QString dateText(int year, int month, int day)
{
    return QStringLiteral("%1,%2,%3,00,00,00")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

// Records 1..count in time order (stable), at positions 1..count; 0 at 0.
inline std::vector<int> inOrderOf(const std::vector<ExtFloat> &seconds, int count)
{
    std::vector<int> order(std::size_t(count) + 1, 0);
    std::iota(order.begin() + 1, order.end(), 1);
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](int a, int b) { return seconds[std::size_t(a)] < seconds[std::size_t(b)]; });
    return order;
}

// After a fill of events 1..events and spans 1..spans: their counts, time
// orders and the spans' bounds, as reading a document leaves them.
inline void settleRecords(int events, int spans)
{
    using namespace RecordsModule;
    Ecount = events;
    Scount = spans;
    const std::vector<int> e = inOrderOf(ESeconds, events);
    std::copy(e.begin(), e.end(), Esorted.begin());
    const std::vector<int> s = inOrderOf(Sseconds1, spans);
    std::copy(s.begin(), s.end(), Ssorted.begin());
    Ssorted[0] = spans > 0 ? latestEndingSpan() : 0;
    S_findLeastUpperBounds();
}

// The document fill makes, saved once under name in a temporary folder;
// null when it could not be saved.
inline FolderItemPtr savedDocument(const QString &name, const std::function<void()> &fill)
{
    static QTemporaryDir dir;
    static std::map<QString, FolderItemPtr> files;
    if (const auto found = files.find(name); found != files.end())
        return found->second;
    BenchSupport::startScripted();
    App::initializeAll();
    fill();
    auto file = std::make_shared<FolderItem>(dir.path() + u'/' + name);
    if (!App::Savethefile(*file))
        file.reset();
    return files[name] = file;
}

// What the user has before a first command: the file just read with its
// extent found, the windows it replaced gone (as in the event loop), and
// no text measured yet.
inline bool freshDocument(const FolderItemPtr &file)
{
    if (!file || !App::openAndRead(file))
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TextWidths::forgetTexts();
    RecordsModule::S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
    return true;
}

// The big document, in a namespace of its own so that benchmarks with
// documents of their own keep their names.
namespace BigDocument {

inline constexpr int records = 100000;
inline constexpr int firstYear = 1;
inline constexpr int years = 5000;

// Events spread evenly at random over the years; spans of a day to twenty
// years starting anywhere; four categories of each; count of each kind.
inline void fillDocument(int spanYears, bool allOverlapping, int count = records)
{
    using namespace RecordsModule;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> year(firstYear, firstYear + years - 1), month(1, 12), day(1, 28);
    std::uniform_int_distribution<int> length(0, spanYears), category(0, 4);
    EventsRedimension(count);
    SpansRedimension(count);
    for (int c = 1; c <= 4; ++c) {
        Ecategorys[std::size_t(c)] = QStringLiteral("event kind %1").arg(c);
        SCategorys[std::size_t(c)] = QStringLiteral("span kind %1").arg(c);
    }
    ECategoryCount = ScategoryCount = 4;
    for (int i = 1; i <= count; ++i) {
        Ename[std::size_t(i)] = QStringLiteral("Event number %1 of the big document").arg(i);
        Estring[std::size_t(i)] = dateText(year(random), month(random), day(random));
        ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(Estring[std::size_t(i)]);
        Ecategory[std::size_t(i)] = category(random);
        const int from = allOverlapping ? firstYear + i % 50 : year(random);
        const int to = allOverlapping ? firstYear + years : from + length(random);
        Sname[std::size_t(i)] = QStringLiteral("Span %1").arg(i);
        Sstring[std::size_t(i)] = {QString(), dateText(from, month(random), day(random)), dateText(to, 12, 31)};
        Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][1]);
        Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][2]);
        Scategory[std::size_t(i)] = category(random);
    }
    settleRecords(count, count);
    ParametersModule::FindGlobalEndpoints();
}

// The big document saved once; the default one unless told otherwise.
inline FolderItemPtr savedBigDocument(int spanYears = 20, bool allOverlapping = false, int count = records)
{
    return savedDocument(QStringLiteral("big-%1-%2-%3.zorv").arg(spanYears).arg(allOverlapping).arg(count),
                         [=] { fillDocument(spanYears, allOverlapping, count); });
}

// The main window of the open document, 654 x 314, ranged over the whole
// document and built.
inline NewTimelineW &wakeMainWindow()
{
    NewTimelineW &w = *RecordsModule::w_timeline[0];
    w.AAAAdoNothing = false;
    w.setSize(654, 314);
    w.DoNotDoDialog = true;
    w.Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false,
               QStringLiteral("main: ") + App::fname);
    return w;
}

// The main window on the big document made in memory, the window it
// replaced gone.
inline NewTimelineW &mainWindow(int spanYears = 20, bool allOverlapping = false, int count = records)
{
    BenchSupport::startScripted();
    App::initializeAll();
    // The replaced main window goes as it would in the event loop, so each
    // benchmark measures one window's memory, not every earlier one's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App::fname = QStringLiteral("big.zorv");
    fillDocument(spanYears, allOverlapping, count);
    return wakeMainWindow();
}

// A zoom as the tape (Ctrl-drag) makes it: the window woken over the new
// range and set up, then its line canvas painted.
inline void zoom(NewTimelineW &w, const QString &start, const QString &end, QImage &screen)
{
    w.autotaping = true;
    w.DoNotDoDialog = true;
    w.Wakemeup(start, end, false, QStringLiteral("sub: main: ") + App::fname);
    w.SetUpTimeline();
    w.autotaping = false;
    w.CLine->render(&screen);
}

// From the whole extent of the document to its middle two thirds.
inline void timeZoom(benchmark::State &state, NewTimelineW &w)
{
    QImage screen = BenchSupport::screenImage(*w.CLine);
    const int third = years / 6;
    for (auto _ : state) {
        state.PauseTiming();
        zoom(w, ParametersModule::TLStart, ParametersModule::TLEnd, screen);
        state.ResumeTiming();
        zoom(w, dateText(firstYear + third, 1, 1), dateText(firstYear + years - third, 1, 1), screen);
    }
    state.counters["events"] = w.ecount2;
    state.counters["spans"] = w.scount2;
}

// The clock's picture is drawn when it is first seen: its first paint after
// a rebuild, which the rebuild itself no longer pays for.
inline void timeFirstClockPaint(benchmark::State &state, NewTimelineW &w)
{
    QImage screen = BenchSupport::screenImage(*w.Ccircle);
    for (auto _ : state) {
        state.PauseTiming();
        w.SetUpTimeline();
        state.ResumeTiming();
        QPainter painter(&screen);
        Graphics g(&painter, screen.width(), screen.height());
        w.Ccircle_Paint(g);
    }
}

// The bytes of the window's pictures, in the screen's pixels.
inline std::int64_t pictureBytes(const NewTimelineW &w)
{
    double bytes = 0;
    for (const auto *p : {&w.PictureToGo, &w.drawbuffer, &w.cbuffer, &w.cdrawbuffer})
        if (*p)
            bytes += double((*p)->Width()) * (*p)->Height() * (*p)->PixelRatio() * (*p)->PixelRatio() * 4;
    return std::int64_t(bytes);
}

} // namespace BigDocument

// File > Open as the user waits for it, stage by stage, in milliseconds:
// load, extent, wakeUp (the window shown over the document's extent),
// setUp (its activation, which builds its pictures), paint (what the
// system delivers to the shown window and the first paint of the line
// canvas), and the number of set-ups the open ran (one is enough).
struct OpenStages {
    double load = 0, extent = 0, wakeUp = 0, setUp = 0, paint = 0;
    int setUps = 0;
    int width = 0, height = 0; // the line canvas
};

// One open of file as File > Open runs it, timed stage by stage into stages.
inline bool openOnce(const FolderItemPtr &file, OpenStages &stages)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point t = Clock::now();
    const auto since = [&t] {
        const Clock::time_point now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - t).count();
        t = now;
        return ms;
    };
    if (!App::openAndRead(file))
        return false;
    stages.load += since();
    RecordsModule::S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
    stages.extent += since();
    NewTimelineW &w = *RecordsModule::w_timeline[0];
    const int setUpsBefore = App::debugCount;
    // Shown as showMainTimeline shows it, with the activation that sets the
    // window up timed apart: the window counts as active already, so that
    // showing it does not activate it, and is then activated as the system
    // activates a window it shows.
    WindowList::setActive(&w);
    App::showMainTimeline();
    stages.wakeUp += since();
    w.Event_Activate();
    stages.setUp += since();
    // Whatever the system still has to deliver to the shown window, then
    // the line canvas's own paint event.
    QCoreApplication::processEvents();
    QImage screen = BenchSupport::screenImage(*w.CLine);
    w.CLine->render(&screen);
    stages.paint += since();
    stages.setUps += App::debugCount - setUpsBefore;
    stages.width = w.CLine->width();
    stages.height = w.CLine->height();
    return w.PictureToGo != nullptr;
}

// Opens file round after round, each from what the user has at that
// moment (no text measured, the replaced window gone), and names the
// stages' means in counters.
inline void timeOpens(benchmark::State &state, const FolderItemPtr &file)
{
    if (!file) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    OpenStages stages;
    for (auto _ : state) {
        state.PauseTiming();
        TextWidths::forgetTexts();
        // The window replaced by the last open goes, as in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (!openOnce(file, stages))
            state.SkipWithError("the open failed");
    }
    const double n = double(state.iterations());
    state.counters["load"] = stages.load / n;
    state.counters["extent"] = stages.extent / n;
    state.counters["wakeUp"] = stages.wakeUp / n;
    state.counters["setUp"] = stages.setUp / n;
    state.counters["paint"] = stages.paint / n;
    state.counters["setUpAndPaint"] = (stages.setUp + stages.paint) / n;
    state.counters["setUps"] = stages.setUps / n;
    state.counters["width"] = stages.width;
    state.counters["height"] = stages.height;
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}

} // namespace TimelineBench
