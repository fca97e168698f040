// The program's entry: start-up and shutdown.
#include "app/App.h"
#include "platform/Application.h"
#include "platform/ApplicationWindow.h"

#include <QFileInfo>
#include <QTimer>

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

// A picture of the application window for checking the program on a machine
// without a screen grabber: ZORV_SCREENSHOT names the PNG file to write.
static void scheduleScreenshot(ApplicationWindow &window)
{
    const QString file = qEnvironmentVariable("ZORV_SCREENSHOT");
    if (file.isEmpty())
        return;
    QTimer::singleShot(1500, &window, [&window, file] { window.grab().save(file); });
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZORV"));
    QCoreApplication::setApplicationName(QStringLiteral("zorv"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZORV"));
    Application::setUnhandledExceptionHandler(&App::Event_UnhandledException);

    App::Constructor();
    ApplicationWindow applicationWindow(QGuiApplication::applicationDisplayName(), App::MenuBar());

    // The application's events come once the loop runs: open first, then the
    // documents handed over at launch.
    const QStringList documents = documentPaths(QCoreApplication::arguments());
    QTimer::singleShot(0, &app, [&applicationWindow, documents] {
        Application::guarded(&App::Event_Open);
        for (const QString &path : documents)
            Application::guarded([&path] { App::Event_OpenDocument(path); });
        applicationWindow.refresh();
    });
    scheduleScreenshot(applicationWindow);
    return app.exec();
}
