#include "FuzzSupport.h"

#include "app/App.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/DragItem.h"
#include "platform/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace FuzzSupport {

namespace {

QTemporaryDir *g_home = nullptr;

void isolateHome(const QString &root)
{
    for (const char *sub : {"config", "data", "cache", "state", "runtime", "Documents", "Desktop", "scratch"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toUtf8());
    qputenv("XDG_STATE_HOME", (root + "/state").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (root + "/Documents").toUtf8());
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

void start(int *argc, char ***argv)
{
    if (g_home)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_home = new QTemporaryDir;
    isolateHome(g_home->path());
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
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void forgetDialogs()
{
    ScriptedDialogs::clear();
}

} // namespace FuzzSupport
