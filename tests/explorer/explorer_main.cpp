// The random GUI explorer: starts the program as its main does, on a copy of
// a document in a scratch folder (HOME, the XDG folders, the temporary
// folder and the working folder inside it too), then acts as a seeded random
// user for a number of steps. A finding (crash, sanitizer report, an
// exception that would reach the "UnhandledException" window, a hang) stops
// it with the seed and the last steps; see README.md.
//
//   explorer [--seed N] [--steps N] [--document PATH | --empty | --generate N]
//            [--scratch DIR] [--log FILE] [--ring N] [--hang-seconds N]

#include "Explorer.h"
#include "ExplorerLog.h"
#include "IsolatedHome.h"
#include "ScratchDialogs.h"

#include "../../bench/DocumentBench.h"
#include "app/App.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/ApplicationWindow.h"
#include "platform/DragItem.h"
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/QtDialogsBackend.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t steps = 1000;
    QString document;        // copied into the scratch folder
    bool empty = false;      // no document: the program's new one
    int generate = 0;        // a document of that many events and spans, made first
    QString scratch;         // empty: a temporary folder
    QString logFile;
    int ring = 60;
    int hangSeconds = 10;
};

[[noreturn]] void usage(const char *why)
{
    std::fprintf(stderr,
                 "explorer: %s\nusage: explorer [--seed N] [--steps N] [--document PATH | --empty | --generate N]\n"
                 "                [--scratch DIR] [--log FILE] [--ring N] [--hang-seconds N]\n",
                 why);
    ::_exit(2);
}

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        auto value = [&]() -> QString {
            if (i + 1 >= argc)
                usage("a value is missing");
            return QString::fromLocal8Bit(argv[++i]);
        };
        bool ok = true;
        if (arg == QLatin1String("--seed"))
            o.seed = value().toULongLong(&ok);
        else if (arg == QLatin1String("--steps"))
            o.steps = value().toULongLong(&ok);
        else if (arg == QLatin1String("--document"))
            o.document = QFileInfo(value()).absoluteFilePath();
        else if (arg == QLatin1String("--empty"))
            o.empty = true;
        else if (arg == QLatin1String("--generate"))
            o.generate = value().toInt(&ok);
        else if (arg == QLatin1String("--scratch"))
            o.scratch = QFileInfo(value()).absoluteFilePath();
        else if (arg == QLatin1String("--log"))
            o.logFile = QFileInfo(value()).absoluteFilePath();
        else if (arg == QLatin1String("--ring"))
            o.ring = value().toInt(&ok);
        else if (arg == QLatin1String("--hang-seconds"))
            o.hangSeconds = value().toInt(&ok);
        else
            usage("unknown option");
        if (!ok)
            usage("not a number");
    }
    if (o.document.isEmpty() && !o.empty && o.generate <= 0)
        usage("give --document, --empty or --generate");
    return o;
}

// Links open nothing outside: the desktop's browser and mail programs are
// not part of a run.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &url) { ExplorerLog::note(QStringLiteral("link not opened: ") + url.toString()); }
};

// The offscreen platform tells of every raise and keyboard grab it cannot
// make; the rest of Qt's messages go on to the error output.
void quietOffscreenNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The document of the run inside the scratch folder.
QString prepareDocument(const Options &o, const QString &scratch)
{
    const QString folder = scratch + QStringLiteral("/Documents");
    if (o.generate > 0) {
        // Made in the program's own document (its windows are open by
        // now), saved, and opened afresh as the user would.
        DocumentBench::fillDocument(o.generate, unsigned(o.seed));
        const QString path = folder + QStringLiteral("/generated.zorv");
        if (!App::Savethefile(FolderItem(path)))
            usage("the generated document could not be saved");
        App::theFileIsChanged = false;
        return path;
    }
    if (o.empty)
        return QString();
    const QString path = folder + QLatin1Char('/') + QFileInfo(o.document).fileName();
    QFile::remove(path);
    if (!QFile::copy(o.document, path))
        usage("the document could not be copied into the scratch folder");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parse(argc, argv);
    std::optional<QTemporaryDir> temporary;
    QString scratch = o.scratch;
    if (scratch.isEmpty()) {
        temporary.emplace();
        scratch = temporary->path();
    }
    QDir().mkpath(scratch);
    scratch = QFileInfo(scratch).canonicalFilePath();
    // Everything the program writes without asking stays in the scratch
    // folder: preferences, the database, placements, temporary files.
    TestSupport::isolateHome(scratch);
    QDir(scratch).mkpath(QStringLiteral("tmp"));
    qputenv("TMPDIR", (scratch + QStringLiteral("/tmp")).toUtf8());
    QDir::setCurrent(scratch);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ExplorerLog::start(o.seed, o.ring, o.logFile);
    ExplorerLog::installCrashHandlers();

    qInstallMessageHandler(&quietOffscreenNotices);
    Application app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZORV"));
    QCoreApplication::setApplicationName(QStringLiteral("zorv"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZORV"));
    // Qt's own widget dialogs, whatever the desktop offers.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Application::setUnhandledExceptionHandler([](const RuntimeException &e) -> bool {
        ExplorerLog::finding(QStringLiteral("unhandled exception"), e.kindName() + QStringLiteral(": ") + e.Message());
    });
    auto dialogs = std::make_unique<ScratchDialogs>(std::make_unique<QtDialogsBackend>(), scratch);
    dialogs->setRefusalListener(
        [](const QString &path) { ExplorerLog::note(QStringLiteral("refused a path outside the scratch folder: ") + path); });
    Dialogs::setBackend(std::move(dialogs));
    // A drag would wait for a drop on the desktop.
    DragItem::setRunHook([](const QMimeData &) {});
    UrlSink links;
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");

    Startup::_Startup();
    ApplicationWindow window(QGuiApplication::applicationDisplayName(), App::MenuBar());
    Explorer explorer(o.seed, o.steps, scratch);
    auto report = [&](const char *how) {
        std::printf("explorer: seed %llu, %s: %llu steps %s, no finding\n", (unsigned long long)o.seed,
                    o.generate > 0 ? qPrintable(QStringLiteral("generated %1").arg(o.generate))
                    : o.empty     ? "empty document"
                                  : qPrintable(QFileInfo(o.document).fileName()),
                    (unsigned long long)ExplorerLog::stepsRecorded(), how);
        std::fflush(stdout);
        ExplorerLog::note(QStringLiteral("end"));
        ::_exit(0);
    };
    QTimer::singleShot(0, &app, [&] {
        Application::guarded(&App::Event_Open);
        const QString document = prepareDocument(o, scratch);
        if (!document.isEmpty())
            Application::guarded([&] { App::Event_OpenDocument(document); });
        window.refresh();
        ExplorerLog::startWatchdog(o.hangSeconds);
        explorer.begin([&] { report("done"); });
    });
    app.exec();
    // The program's quit ended the loop before the steps were done.
    report("(ended by the program's quit)");
}

#include "explorer_main.moc"
