// The random GUI explorer: starts the program as its main does, on a copy of
// a document in a scratch folder (HOME, the XDG folders, the temporary
// folder and the working folder inside it too), then acts as a seeded random
// user for a number of steps that act, then quits it: the program's own
// shutdown ends every run. A finding (crash, sanitizer report, an exception
// that would reach the "UnhandledException" window, a hang, a window out of
// reach) stops it with the seed and the last steps; the verdict comes from
// a parent process once the run's own has ended (ExplorerVerdict); see
// README.md.
//
//   explorer [--seed N] [--steps N] [--document PATH | --empty | --generate N]
//            [--scratch DIR] [--log FILE] [--report FILE] [--ring N]
//            [--hang-seconds N] [--slow-seconds N] [--quit-every N]
//            [--unchosen-quit-after N] [--keys-through-x]
//   explorer --sum REPORT...

#include "Explorer.h"
#include "ExplorerLog.h"
#include "ExplorerReach.h"
#include "ExplorerVerdict.h"
#include "IsolatedHome.h"
#include "ScratchDialogs.h"

#include "../../bench/DocumentBench.h"
#include "app/App.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/ApplicationWindow.h"
#include "platform/DragItem.h"
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/MenuDispatcher.h"
#include "platform/QtDialogsBackend.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstring>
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
    QString report;          // empty: reach.tsv in the scratch folder
    int ring = 60;
    // Under the sanitizer a step may take twenty times as long.
    int hangSeconds = ExplorerLog::underSanitizer() ? 240 : 30;
    int slowSeconds = ExplorerLog::underSanitizer() ? 10 : 2;
    int quitEvery = 3000;
    // The explorer's own check: the program's quit run from the event loop,
    // outside any step, once so many steps acted (0: never).
    std::uint64_t unchosenQuitAfter = 0;
    bool keysThroughX = false; // half the typing through the X server, checked where it lands
};

[[noreturn]] void usage(const char *why)
{
    std::fprintf(stderr,
                 "explorer: %s\nusage: explorer [--seed N] [--steps N] [--document PATH | --empty | --generate N]\n"
                 "                [--scratch DIR] [--log FILE] [--report FILE] [--ring N]\n"
                 "                [--hang-seconds N] [--slow-seconds N] [--quit-every N]\n"
                 "                [--unchosen-quit-after N] [--keys-through-x]\n"
                 "       explorer --sum REPORT...\n",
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
        else if (arg == QLatin1String("--report"))
            o.report = QFileInfo(value()).absoluteFilePath();
        else if (arg == QLatin1String("--hang-seconds"))
            o.hangSeconds = value().toInt(&ok);
        else if (arg == QLatin1String("--slow-seconds"))
            o.slowSeconds = value().toInt(&ok);
        else if (arg == QLatin1String("--keys-through-x"))
            o.keysThroughX = true;
        else if (arg == QLatin1String("--quit-every"))
            o.quitEvery = value().toInt(&ok);
        else if (arg == QLatin1String("--unchosen-quit-after"))
            o.unchosenQuitAfter = value().toULongLong(&ok);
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

QString documentName(const Options &o)
{
    return o.generate > 0 ? QStringLiteral("generated %1").arg(o.generate)
           : o.empty     ? QStringLiteral("empty document")
                         : QFileInfo(o.document).fileName();
}

int sumReports(int argc, char **argv)
{
    QStringList files;
    for (int i = 2; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    return ExplorerReach::sum(files, stdout) ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--sum") == 0)
        return sumReports(argc, argv);
    const Options o = parse(argc, argv);
    // The verdict is the parent's, once this process has ended.
    ExplorerVerdict::superviseRun(o.hangSeconds + 15, o.logFile);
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
    // Start-up may hang as a step may (a document that is a pipe): it is
    // watched from here on, phase by phase.
    ExplorerLog::startWatchdog(o.hangSeconds);
    ExplorerLog::startingUp("the application object");

    qInstallMessageHandler(&quietOffscreenNotices);
    Application app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZORV"));
    QCoreApplication::setApplicationName(QStringLiteral("zorv"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZORV"));
    // Qt's own widget dialogs, whatever the desktop offers.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A blinking caret repaints on its own: it would make a step that did
    // nothing look like one that acted.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Application::setUnhandledExceptionHandler([](const RuntimeException &e) -> bool {
        ExplorerLog::finding(QStringLiteral("unhandled exception"), e.kindName() + QStringLiteral(": ") + e.Message());
    });
    Explorer::Settings settings;
    settings.seed = o.seed;
    settings.steps = o.steps;
    settings.slowSeconds = o.slowSeconds;
    settings.quitEvery = o.quitEvery;
    settings.keysThroughX = o.keysThroughX;
    if (o.keysThroughX && !ExplorerTyping::available())
        usage("--keys-through-x needs the xcb platform and xdotool (run_xcb.sh)");
    settings.scratch = scratch;
    Explorer explorer(settings);
    ExplorerLog::startingUp("the scratch folder's files");
    explorer.files().prepare(QStringLiteral(ZORV_EXPLORER_DATA));
    auto dialogs = std::make_unique<ScratchDialogs>(std::make_unique<QtDialogsBackend>(), scratch);
    dialogs->setAnswerListener([&explorer](const QString &title, const QString &path, bool refused) {
        if (refused)
            ExplorerLog::note(QStringLiteral("refused a path outside the scratch folder: ") + path);
        explorer.fileChosen(title, path, refused);
    });
    Dialogs::setBackend(std::move(dialogs));
    // A command that runs nothing is reported as the item chosen.
    MenuDispatcher::setDeadCommandHook([&explorer](const MenuItem *item) { explorer.deadCommand(item); });
    // A drag would wait for a drop on the desktop.
    DragItem::setRunHook([](const QMimeData &) {});
    // The quit's end of the event loop tells the run how it ended.
    Application::setQuitHook([&explorer] {
        explorer.quitCarriedOut();
        QCoreApplication::exit(0);
    });
    // A quit no step chose, as the program would make one on its own: its
    // command run from the event loop (again once a step cancelled it).
    // The run must end with that finding, not as if it had quit after its
    // steps.
    QTimer unchosenQuit;
    bool unchosenQuitAsking = false;
    if (o.unchosenQuitAfter > 0) {
        QObject::connect(&unchosenQuit, &QTimer::timeout, &app, [&] {
            if (unchosenQuitAsking || explorer.acted() < o.unchosenQuitAfter || Application::isQuitting())
                return;
            unchosenQuitAsking = true;
            Application::guarded([] { MenuDispatcher::choose(FileQuit()); });
            unchosenQuitAsking = false;
        });
        unchosenQuit.start(50);
    }
    UrlSink links;
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");

    ExplorerLog::startingUp("the program's start-up");
    Startup::_Startup();
    auto window = std::make_unique<ApplicationWindow>(QGuiApplication::applicationDisplayName(), App::MenuBar());
    QTimer::singleShot(0, &app, [&] {
        ExplorerLog::startingUp("the program's opening");
        Application::guarded(&App::Event_Open);
        ExplorerLog::startingUp("the document copied into the scratch folder");
        const QString document = prepareDocument(o, scratch);
        window->refresh();
        // The steps run before the document opens: a box its opening shows
        // is answered as any other.
        ExplorerLog::startingUp("the first step");
        explorer.begin();
        if (!document.isEmpty())
            QTimer::singleShot(0, &app, [document] {
                ExplorerLog::note(QStringLiteral("opening ") + document);
                Application::guarded([&] { App::Event_OpenDocument(document); });
            });
    });
    const int status = app.exec();
    explorer.stop();
    MenuDispatcher::setDeadCommandHook(nullptr); // the shutdown's commands are no step's
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // The program's shutdown, as its main runs it; still watched for a hang.
    ExplorerLog::stepFinished();
    Application::guarded(&App::Event_Close);
    window.reset();
    Startup::Finalise();

    const QString drops = ExplorerDrag::available()
                              ? QStringLiteral(", %1 drops from outside (%2 taken), %3 drags that never started")
                                    .arg(explorer.systemDrops()).arg(explorer.systemDropsTaken()).arg(explorer.dragsNotStarted())
                              : QString();
    const QString typed = o.keysThroughX ? QStringLiteral(", %1 typings through X (%2 where aimed)")
                                               .arg(explorer.typedThroughX()).arg(explorer.typedWhereAimed())
                                         : QString();
    const QString line = QStringLiteral("seed %1, %2: %3 steps acted, %4 futile, %5 menus only, %6 slow%7, %8, status %9")
                             .arg(o.seed).arg(documentName(o)).arg(explorer.acted()).arg(explorer.futile())
                             .arg(explorer.navigated()).arg(explorer.slow()).arg(drops + typed, explorer.howItEnded()).arg(status);
    ExplorerReach &reach = explorer.reach();
    reach.count(QStringLiteral("run"), QStringLiteral("runs"));
    reach.count(QStringLiteral("run"), QStringLiteral("steps acted"), qint64(explorer.acted()));
    reach.count(QStringLiteral("run"), QStringLiteral("steps futile"), qint64(explorer.futile()));
    reach.count(QStringLiteral("run"), QStringLiteral("steps in menus only"), qint64(explorer.navigated()));
    reach.count(QStringLiteral("run"), QStringLiteral("steps slow"), qint64(explorer.slow()));
    reach.count(QStringLiteral("run"), QStringLiteral("drops from outside"), qint64(explorer.systemDrops()));
    reach.count(QStringLiteral("run"), QStringLiteral("drops from outside taken"), qint64(explorer.systemDropsTaken()));
    reach.count(QStringLiteral("run"), QStringLiteral("drags that never started"), qint64(explorer.dragsNotStarted()));
    const QString reportFile = o.report.isEmpty() ? scratch + QStringLiteral("/reach.tsv") : o.report;
    if (!reach.write(reportFile, {line}))
        std::fprintf(stderr, "explorer: the reach report %s could not be written\n", qPrintable(reportFile));
    ExplorerLog::note(QStringLiteral("shutdown done: ") + line);
    // What follows (the objects of this function, static destruction, the
    // exit handlers) is watched too: the verdict waits for the process's end.
    ExplorerVerdict::handOver(line, reportFile);
    ExplorerLog::tearingDown();
    return 0;
}

#include "explorer_main.moc"
