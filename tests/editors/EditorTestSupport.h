#pragma once
// Shared pieces of the editor tests: key presses as the keyboard sends
// them, and closing every window a test left open.

#include "TestSupport.h"
#include "editors/DateInputCC.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"

#include <QApplication>
#include <QKeyEvent>

#include <ostream>


namespace EditorTest {

// Presses and releases a key at target, through the application's key
// tracker, as the keyboard would.
inline void typeKey(QWidget *target, int qtKey, const QString &text = {}, Qt::KeyboardModifiers mods = {})
{
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(target, &release);
}

using TestSupport::pressAndRelease;

// Types each character of text as its own key.
inline void typeText(QWidget *target, const QString &text)
{
    for (QChar c : text)
        typeKey(target, c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : c.toUpper().unicode(), QString(c));
}

// What a date box shows: year, "AD"/"BC", month and day (1-based), and the
// time, as one line.
inline QString shownDate(const DateInputCC *b)
{
    const TimeControl *t = b->TC1();
    return QStringLiteral("%1 %2 %3/%4 %5:%6:%7")
        .arg(b->EFyear()->Text(), b->RBbc()->Value() ? QStringLiteral("BC") : QStringLiteral("AD"))
        .arg(b->PMmonths()->ListIndex() + 1)
        .arg(b->PMday()->ListIndex() + 1)
        .arg(t->Hours())
        .arg(t->Minutes())
        .arg(t->Seconds());
}

// Main timeline windows refuse to close outside a quit; taking them out of
// the main place lets them go.
inline void closeAllWindows()
{
    for (int guard = 0; Window::WindowCount() > 0 && guard < 50; ++guard) {
        Window *w = Window::WindowAt(0);
        if (auto *t = dynamic_cast<NewTimelineW *>(w))
            t->index = -1;
        w->Close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace EditorTest
