/*
 * Finds which kind of text control has the window's focus and hands it, with its real type, to a
 * generic lambda. Both entry points judge a command through availableIn(), so an item offered as
 * available follows the same rules as the command when run. Small overloads hide where QLineEdit
 * and the two text areas differ; for a QLineEdit the plain function wins over the template.
 */
#include "platform/TextEditCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace TextEditCommands {

namespace {

// What the commands ask of a one-line field and of a text area (QTextEdit
// and QPlainTextEdit share these calls but no base that has them).
bool hasSelection(const QLineEdit &field)
{
    return field.hasSelectedText();
}
template <class Area> bool hasSelection(const Area &area)
{
    return area.textCursor().hasSelection();
}
// A password field's text is never copied out.
bool showsText(const QLineEdit &field)
{
    // Not only Password: NoEcho and PasswordEchoOnEdit fields are refused too, which rules out
    // Copy and Cut there.
    return field.echoMode() == QLineEdit::Normal;
}
template <class Area> bool showsText(const Area &)
{
    return true;
}
bool canPaste(const QLineEdit &)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}
template <class Area> bool canPaste(const Area &area)
{
    return area.canPaste();
}
void clearSelection(QLineEdit &field)
{
    // Without a selection del() would remove the character after the caret; availableIn() has
    // ruled that out before runIn() gets here.
    field.del(); // with a selection, it goes
}
template <class Area> void clearSelection(Area &area)
{
    // textCursor() gives a copy: removing through it edits the document, but the area's own caret
    // is set only by handing the cursor back.
    QTextCursor cursor = area.textCursor();
    cursor.removeSelectedText();
    area.setTextCursor(cursor);
}

template <class Control> bool availableIn(const Control &control, Command command)
{
    const bool editable = !control.isReadOnly();
    switch (command) {
    case Command::Copy:
        return hasSelection(control) && showsText(control);
    case Command::Cut:
        return hasSelection(control) && showsText(control) && editable;
    case Command::Clear:
        return hasSelection(control) && editable;
    case Command::Paste:
        return editable && canPaste(control);
    }
    return false;
}

template <class Control> void runIn(Control &control, Command command)
{
    switch (command) {
    case Command::Cut:
        control.cut();
        break;
    case Command::Copy:
        control.copy();
        break;
    case Command::Paste:
        control.paste();
        break;
    case Command::Clear:
        clearSelection(control);
        break;
    }
}

// The command's answer for the focused control, whichever kind it is.
template <class F> bool onFocused(const QWidget &window, F &&act)
{
    // The window's own focus child, which it remembers even while it is not the active window.
    // When there is none, the null pointer fails each cast and the answer is false.
    QWidget *focus = window.focusWidget();
    if (auto *field = qobject_cast<QLineEdit *>(focus))
        return act(*field);
    if (auto *area = qobject_cast<QPlainTextEdit *>(focus))
        return act(*area);
    if (auto *area = qobject_cast<QTextEdit *>(focus))
        return act(*area);
    return false;
}

} // namespace

bool available(const QWidget &window, Command command)
{
    return onFocused(window, [command](const auto &control) { return availableIn(control, command); });
}

bool run(const QWidget &window, Command command)
{
    return onFocused(window, [command](auto &control) {
        // Asked again at the moment of running, since the selection or the clipboard may have
        // changed since available() was called.
        if (!availableIn(control, command))
            return false;
        runIn(control, command);
        return true;
    });
}

} // namespace TextEditCommands
