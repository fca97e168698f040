#pragma once
// Cut, Copy, Paste and Clear on the text control a window has its focus in
// (a one-line field or a text area), as their keys do there, Clear as the
// Delete key does on a selection: for an Edit menu whose items act where
// the user types.

class QWidget;

namespace TextEditCommands {

enum class Command { Cut, Copy, Paste, Clear };

// Whether the command has something to act on in the window's focused text
// control now: a selection (Copy; Cut and Clear where the text may be
// changed), or text on the clipboard where it may be changed (Paste).
bool available(const QWidget &window, Command command);
// Runs it there; false when it had nothing to act on.
bool run(const QWidget &window, Command command);

} // namespace TextEditCommands
