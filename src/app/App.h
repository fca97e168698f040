#pragma once
// The application object: its state and handlers are static members, since
// the program has exactly one and every window reaches it directly.

#include <QString>

class MenuBar;
class RuntimeException;

class App {
public:
    // The last error location codes stored on entry by window methods,
    // module routines and application methods; the error window shows them.
    static inline QString theErrorWindow;
    static inline QString theErrorMethod;
    static inline QString theerrorapp;

    // ---- Start-up ----------------------------------------------------------
    // Makes the application object's menu bar and binds its menu commands;
    // main calls it once, before the event loop.
    static void Constructor();
    // The application's menu bar.
    static ::MenuBar *MenuBar();

    // ---- The application's events ------------------------------------------
    // The first event of the loop.
    static void Event_Open();
    // A document handed over at launch (a command-line path), after Event_Open.
    static void Event_OpenDocument(const QString &path);
    // A failure no handler caught; true when it was dealt with.
    static bool Event_UnhandledException(const RuntimeException &e);

    // ---- Menu commands -----------------------------------------------------
    // True stops the quit; false lets it go on.
    static bool _FileQuit_Action();

private:
    // Builds the bar; the full menu bar replaces this one function.
    static ::MenuBar *buildMenuBar();
    // Binds the application's menu handlers.
    static void addMenuHandlers();
};
