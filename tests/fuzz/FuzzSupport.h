#pragma once
// What every fuzz target shares: a started program (offscreen, with HOME in
// a temporary folder and dialogs answered by script), made once before the
// first input, and a scratch file for readers that take a path.

#include <QByteArray>
#include <QString>

namespace FuzzSupport {

// Starts the application with an empty document on the first call.
void start(int *argc, char ***argv);
// Writes bytes to the scratch file and gives its path.
QString scratchFile(const QByteArray &bytes, const QString &name);
// Forgets the dialogs the last input showed (they would pile up).
void forgetDialogs();

} // namespace FuzzSupport
