// A timeline document opened as File > Open opens it, then drawn: every
// timeline window shown, set up and painted, every saved view shown as
// Window View > Show View shows it, in a window of its own. An exception
// that would reach the unhandled-exception window is a finding.

#include "FuzzSupport.h"
#include "../common/OpenAndDraw.h"

#include "platform/TextWidths.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// A small offscreen screen: every window is made to fit it, so the pictures,
// most of the time an input takes, stay small.
void useSmallScreen()
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/screen.json");
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 160, "height": 120,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        qFatal("fuzz_open: cannot write %s", qPrintable(path));
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    useSmallScreen();
    FuzzSupport::start(argc, argv);
    // Qt keeps each new window's icons in its pixmap cache, under keys that
    // outlive even a cleared cache: every input would count as keeping them.
    QPixmapCache::setCacheLimit(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const OpenAndDraw::Collector collector;
    OpenAndDraw::openAndDraw(FuzzSupport::scratchFile(bytes, QStringLiteral("open.zorv")));
    // The document goes within its input, as File > New makes it go: what
    // it took is given back, and the leak checker runs only where an input
    // keeps more than it gave back (it scans the whole process, seconds a time).
    // The measured texts go too: that store is bounded, but only at a million
    // texts, so every input's new names would otherwise count as kept. What
    // was learnt of the fonts stays, as it does while the program runs.
    Application::guarded([] {
        App::initializeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    TextWidths::forgetMeasuredTexts();
    FuzzSupport::forgetDialogs();
    if (!collector.reached.isEmpty()) {
        std::fprintf(stderr, "fuzz_open: unhandled exception: %s\n", qPrintable(collector.reached.join(QStringLiteral("; "))));
        std::abort();
    }
    return 0;
}
