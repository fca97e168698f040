/*
 * Starts the program once per process, with a temporary home and scripted dialogs, and writes
 * inputs to files below that home. start() must run before scratchFile(), which takes its path
 * from the folder start() made.
 */
#include "FuzzSupport.h"

#include "IsolatedHome.h"

#include "app/App.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/DragItem.h"
#include "platform/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>

namespace FuzzSupport {

namespace {

QTemporaryDir *g_home = nullptr;

} // namespace

void start(int *argc, char ***argv)
{
    if (g_home)
        return;
    // A target may have chosen its own offscreen screen.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_home = new QTemporaryDir;
    // Comes before the application is constructed, so start-up already runs with the temporary
    // home.
    TestSupport::isolateHome(g_home->path());
    new Application(*argc, *argv);
    Dialogs::setBackend(std::make_unique<ScriptedDialogs>());
    // Whatever a damaged input makes the program ask is answered as cancelled.
    ScriptedDialogs::setFailureHandler([](const QString &) {});
    DragItem::setRunHook([](const QMimeData &) {});
    Startup::_Startup();
    App::Event_Open();
}

QString scratchFile(const QByteArray &bytes, const QString &name)
{
    const QString path = g_home->path() + QStringLiteral("/scratch/") + name;
    QFile file(path);
    // Truncation matters for a reused name: 3 bytes written after an earlier 10 leave a 3-byte
    // file, with no stale tail.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void forgetDialogs()
{
    ScriptedDialogs::clear();
}

} // namespace FuzzSupport
