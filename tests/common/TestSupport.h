#pragma once
// Helpers shared by every test program.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QString>

#include <ostream>

namespace TestSupport {
// The folder of small fixture files (tests/data).
QString dataPath(const QString &name);
// A fresh empty folder for this test program, removed when it ends.
QString scratchFolder();
// The bytes this process has had from read() calls so far (the kernel's
// count), or -1 where the kernel does not count them: what a reader read,
// asserted instead of the time it took.
qint64 bytesReadSoFar();

// A left-button press at down and its release at up, on surface.
inline void pressAndRelease(QWidget *surface, QPoint down, QPoint up)
{
    QMouseEvent press(QEvent::MouseButtonPress, down, surface->mapToGlobal(down), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, up, surface->mapToGlobal(up), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(surface, &release);
}
}

// Test failures show texts as text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
