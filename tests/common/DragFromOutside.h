#pragma once
// Drags from another program, as a file manager's drag comes: the
// explorer's drag source (ZORV_DRAGSOURCE, given to the test programs that
// use it) starts a drag in a window of its own while xdotool moves the real
// pointer to the target and lets go there. Only under the X window system:
// the offscreen platform has no drag-and-drop exchange.

#include <QFileInfo>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

namespace DragFromOutside {

inline QString sourceProgram()
{
#ifdef ZORV_DRAGSOURCE
    return QStringLiteral(ZORV_DRAGSOURCE);
#else
    return QString();
#endif
}

// Why a drag from outside cannot be made here; empty when it can.
inline QString unavailable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs the X window system's drag-and-drop exchange (run under run_xcb.sh)");
    if (!QFileInfo(sourceProgram()).isExecutable())
        return QStringLiteral("the drag source program was not built (ZORV_EXPLORER off)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is missing (scripts/packages.sh installs it)");
    return QString();
}

// Drags what (the source's "--urls PATH..." or "--text TEXT") to the
// point at in the X server's pixels; returns the drop action the source was
// told (0: the drop was refused), -1 when the drag did not end within 20 s.
inline int drag(const QStringList &what, QPoint at)
{
    QProcess source;
    source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    source.start(sourceProgram(), QStringList{QString::number(at.x()), QString::number(at.y()), QStringLiteral("500")} + what);
    QString said;
    (void)QTest::qWaitFor(
        [&] {
            said += QString::fromLocal8Bit(source.readAllStandardOutput());
            return said.contains(QLatin1Char('\n')) || source.state() == QProcess::NotRunning;
        },
        20000);
    // The source tells its action once it has sent the drop, which may be
    // before this program has taken the drop in, and serves what it
    // dropped only while it lingers: the event loop runs until the source
    // is gone, so that the drop is read meanwhile, not from a source that
    // has quit.
    (void)QTest::qWaitFor([&] { return source.state() == QProcess::NotRunning; }, 5000);
    const QStringList words = said.simplified().split(QLatin1Char(' '));
    return words.size() == 2 && words[0] == QLatin1String("action") ? words[1].toInt() : -1;
}

} // namespace DragFromOutside
