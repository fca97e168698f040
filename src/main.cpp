// The program's entry: start-up, the event loop and shutdown.
#include "app/App.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/ApplicationWindow.h"
#include "platform/MessageFilter.h"
#include "platform/Window.h"

#include <QFileInfo>
#include <QTimer>
#include <memory>

// Documents handed over by the desktop: the paths given on the command line
// (Qt has taken its own options out already).
static QStringList documentPaths(const QStringList &arguments)
{
    QStringList paths;
    for (const QString &argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            paths << QFileInfo(argument).absoluteFilePath();
    }
    return paths;
}

// A check of the program on a machine without a screen grabber:
// ZORV_SCREENSHOT names a PNG file that gets a picture of the front window
// (the application window when no other shows), and the titles of the open
// windows are written to the error output.
static void scheduleScreenshot(ApplicationWindow &window)
{
    const QString file = qEnvironmentVariable("ZORV_SCREENSHOT");
    if (file.isEmpty())
        return;
    QTimer::singleShot(1500, &window, [&window, file] {
        QWidget *front = Window::FrontVisibleWindow();
        (front ? front : static_cast<QWidget *>(&window))->grab().save(file);
        for (const QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                // A message box carries its message as its "text" property.
                qInfo().noquote() << "window:" << w->windowTitle() << w->property("text").toString();
            }
        }
    });
}

// A name in a script that needs OpenType shaping (Devanagari, Bengali, ...)
// is shaped in the family the user chose where that family can shape it:
// Qt asks the chosen family first in any case and, finding no tables for
// the script there ("DejaVu Sans" beside a Devanagari name), prints
// "OpenType support missing for <family>, script <n>" and shapes that part
// in a family of the desktop that has them, as the program means it to.
// No font the program could hand Qt keeps it from asking, short of leaving
// the user's family out of the whole text, or turning off the fallback that
// also finds emoji and symbols: the line tells the user of nothing wrong,
// and only it is kept back.
static bool unshapedScriptNote(QtMsgType type, const QString &message)
{
    const QString note = message.trimmed();
    return type == QtWarningMsg && note.startsWith(QLatin1String("OpenType support missing for \""))
           && note.contains(QLatin1String("\", script "));
}

// Start-up, then the event loop until the user quits. The application's
// events come once the loop runs: open first, then the documents handed over
// at launch. A failure that escapes (not one inside a handler, which the
// application's unhandled-exception event gets) is reported as a last resort.
static int runProgram(Application &app)
{
    std::unique_ptr<ApplicationWindow> applicationWindow;
    try {
        Startup::_Startup();
        applicationWindow = std::make_unique<ApplicationWindow>(QGuiApplication::applicationDisplayName(), App::MenuBar());
        ApplicationWindow *window = applicationWindow.get();
        const QStringList documents = documentPaths(QCoreApplication::arguments());
        QTimer::singleShot(0, &app, [window, documents] {
            Application::guarded(&App::Event_Open);
            for (const QString &path : documents)
                Application::guarded([&path] { App::Event_OpenDocument(path); });
            window->refresh();
        });
        scheduleScreenshot(*window);
        // The application's own activation follows the desktop's focus.
        QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, [](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                Application::guarded(&App::Event_Activate);
            else if (state == Qt::ApplicationInactive)
                Application::guarded(&App::Event_Deactivate);
        });
        const int status = app.exec();
        // The windows are closed by now; the application closes last.
        Application::guarded(&App::Event_Close);
        return status;
    } catch (const RuntimeException &e) {
        Startup::LastResortReport(e.kindName(), e.Message());
    } catch (const std::exception &e) {
        Startup::LastResortReport(QStringLiteral("std::exception"), QString::fromLocal8Bit(e.what()));
    }
    return 1;
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    const MessageFilter fontNotes(&unshapedScriptNote);
    QCoreApplication::setOrganizationName(QStringLiteral("ZORV"));
    QCoreApplication::setApplicationName(QStringLiteral("zorv"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZORV"));
    Application::setUnhandledExceptionHandler(&App::Event_UnhandledException);

    const int status = runProgram(app);
    Startup::Finalise();
    return Startup::End(status);
}
