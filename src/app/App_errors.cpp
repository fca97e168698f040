// The application's unhandled-exception event: a failure no handler expected
// is named, the error window shows it, and the program goes on in error
// recovery until the next new document.

#include "app/App.h"

#include "app/myErrorWindow.h"
#include "platform/Exceptions.h"

namespace {

template <class E> bool is(const RuntimeException &e)
{
    return dynamic_cast<const E *>(&e) != nullptr;
}

// The short name of a failure the window knows; empty for any other.
QString shortName(const RuntimeException &e)
{
    if (is<IllegalCastException>(e)) return QStringLiteral("illegalCast");
    if (is<NilObjectException>(e)) return QStringLiteral("NilObject");
    if (is<OutOfBoundsException>(e)) return QStringLiteral("OutOfBounds");
    if (is<OutOfMemoryException>(e)) return QStringLiteral("OutOfMemory");
    if (is<TypeMismatchException>(e)) return QStringLiteral("TypeMisMatch");
    if (is<UnsupportedFormatException>(e)) return QStringLiteral("UnsupportedFormat");
    if (is<StackOverflowException>(e)) return QStringLiteral("StackOverFlow");
    if (is<KeyNotFoundException>(e)) return QStringLiteral("KeyNotFound");
    if (is<RegExException>(e)) return QStringLiteral("RegEx");
    if (is<ShellNotRunningException>(e)) return QStringLiteral("ShellNotRunning");
    return {};
}

} // namespace

bool App::Event_UnhandledException(const RuntimeException &e)
{
    theErrorString = QStringLiteral("??");
    theErrorIsIt = true;
    // A failure of a kind the window has no short name for (a standard
    // library or Qt exception) is shown by its type name and message.
    QString name = shortName(e);
    if (name.isEmpty())
        name = e.Message().isEmpty() ? e.kindName() : e.kindName() + QStringLiteral(": ") + e.Message();
    theErrorString = name;
    myErrorWindow *w = myErrorWindow::Instance();
    w->Show();
    w->fillFields();
    return true;
}
