#pragma once
// The program's start routine and its shutdown. Start-up, in this order:
// the declared file types, the application object with its menu bar, the
// application's menu commands. The module arrays are made before main runs
// (they are initialised where they are declared), and the rest of start-up
// (windows, preferences, the first document) is the application's open
// event, which the event loop raises first.
//
// Shutdown releases, in this order: the held help texts and cursors, the
// declared file types and the application's menu bar.

#include <QString>
#include <vector>

namespace Startup {

// The whole start routine; running it again changes nothing.
void _Startup();
// Declares the file types.
void _InitFileTypes();
// Gives the application object its menu bar, built on first use.
void _NewAppInstance();
// Binds the application's menu commands to the item names, in table order.
void _ApplicationAddMenuHandlers();

// The names the application binds, in binding order, with whether the
// handler takes the chosen item's index.
struct Binding {
    const char *name;
    bool (*handler)();
    bool (*indexedHandler)(int);
};
const std::vector<Binding> &ApplicationMenuBindings();

// The shutdown finaliser: runs once the event loop has returned, or after a
// failure that escaped start-up or the loop.
void Finalise();
// The program's last step, after Finalise: the status for main to return.
// When a speech engine was started, the process ends here instead, with
// that status: the engine cannot stop speech it is still making, and its
// destruction (the application object's) would hold the process until it
// had made all of it. What is spoken is abandoned, the output flushed and
// the dragged files removed; nothing else the skipped destructors do is
// needed once the document and the settings are saved.
int End(int status);

// The last-resort report of a failure that nothing handled: it goes to the
// standard error stream, since no window can be trusted by then. Returns the
// text written.
QString LastResortReport(const QString &kind, const QString &message);

} // namespace Startup
