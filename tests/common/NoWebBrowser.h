#pragma once
// Whether the desktop services Qt uses on this system would find a web
// browser: the programs and variables it looks for. A test that hands an
// address to the real services runs only where none is, so that no browser
// opens on the machine that runs it.

#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

namespace TestSupport {

// The program or variable that would open web addresses; empty when none.
inline QString webBrowserHere()
{
    for (const char *variable : {"DEFAULT_BROWSER", "BROWSER"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return QString::fromLatin1(variable);
    }
    for (const char *program : {"xdg-open", "kfmclient", "kfmclient5", "gnome-open", "gvfs-open", "google-chrome",
                                "firefox", "mozilla", "opera"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QString::fromLatin1(program);
    }
    return QString();
}

} // namespace TestSupport
