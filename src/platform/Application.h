#pragma once
// The Qt application object of the program. It is the one place where a
// failure thrown inside an event handler is caught: it goes to the handler
// the application object installs (App::Event_UnhandledException), and
// never crosses Qt's event loop.

#include "platform/Exceptions.h"

#include <QApplication>
#include <functional>

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    // Returns true when the failure was handled; an unhandled one ends the program.
    using UnhandledHandler = std::function<bool(const RuntimeException &)>;
    static void setUnhandledExceptionHandler(UnhandledHandler handler);

    // Runs f, handing any framework failure to the unhandled-exception handler.
    // Every event and handler call the platform layer makes goes through this.
    static void guarded(const std::function<void()> &f);

    // Hands a caught failure to the handler; false when nobody handled it.
    static bool reportUnhandled(const RuntimeException &e);

    bool notify(QObject *receiver, QEvent *event) override;

    // The framework's quit: closes every open window, front first (each may
    // refuse in its Event_Close, which stops the quit), then ends the event
    // loop. True when the quit goes on.
    static bool Quit();
    // True while Quit closes the windows, so a window can tell a quit from
    // the user closing it.
    static bool isQuitting();
    // Replaces the end of the event loop (tests, which have none to end).
    static void setQuitHook(std::function<void()> hook);

private:
    static UnhandledHandler &handler();
    static bool &quitting();
    static std::function<void()> &quitHook();
};
