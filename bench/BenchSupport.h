#pragma once
// What the benchmark programs share: a started application on the offscreen
// platform with its home in a temporary folder, the subject of a round that
// times a first action or its repeats, the peak memory and the memory in
// use.

#include "app/App.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"
#include "platform/DragItem.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

#include <malloc.h>
#include <sys/resource.h>

namespace BenchSupport {

// The started application the commands run in, made once.
inline void startApplication()
{
    static int argc = 1;
    static char name[] = "zorv_bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = nullptr;
    if (app)
        return;
    // Offscreen, with the options given (a screen file: a large screen of
    // a scale factor, QT_SCALE_FACTOR, for the figures at scale 2).
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    app = new QApplication(argc, argv);
    Startup::_Startup();
    App::Event_Open();
    DragItem::setRunHook([](const QMimeData &) {}); // a drag out ends at once: nobody drops
}

// An image of the widget's size in its screen's pixels: rendered into,
// the widget costs what its paint on the screen costs.
inline QImage screenImage(const QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The started application with dialogs that follow a fresh script instead
// of showing, so nobody has to answer them.
inline void startScripted()
{
    startApplication();
    Dialogs::setBackend(std::make_unique<ScriptedDialogs>());
}

// What a round acts on, made untimed. Timing the user's first action
// (again false), make gives a fresh one for every round. Timing its
// repeats, the one kept is used again; a new one has the action (repeat)
// done on it once, untimed, so that every timed round is a repeat. Null,
// with the benchmark failed, when make gives null.
template <class T, class Make, class Repeat>
T *roundSubject(benchmark::State &state, T *kept, bool again, Make make, Repeat repeat)
{
    if (kept && again)
        return kept;
    state.PauseTiming();
    T *made = make();
    if (made && again)
        repeat(*made);
    state.ResumeTiming();
    if (!made)
        state.SkipWithError("what the round acts on could not be made");
    return made;
}

inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Bytes the allocator has handed out and not yet taken back, in MB, mapped
// blocks (large images) included: the difference over a step is what the
// step keeps.
inline double allocatedMegabytes()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Minor page faults of the process so far (pages it touched for the first time).
inline long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace BenchSupport
