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
#include "platform/FolderItem.h"
#include "platform/TextWidths.h"
#include "timeline/NewTimelineW.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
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
    Ecount = Scount = count;
    const std::vector<int> e = inOrderOf(ESeconds, count);
    std::copy(e.begin(), e.end(), Esorted.begin());
    const std::vector<int> s = inOrderOf(Sseconds1, count);
    std::copy(s.begin(), s.end(), Ssorted.begin());
    Ssorted[0] = latestEndingSpan();
    S_findLeastUpperBounds();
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

} // namespace BigDocument

} // namespace TimelineBench
