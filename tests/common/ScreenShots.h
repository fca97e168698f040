#pragma once
// What the tests of windows hidden and brought back look at: pictures of
// the screen to check by eye (ZORV_SHOTS=<folder> keeps one per name, as
// name.png; without it none is taken), and Qt's own dialogs as they show.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace ScreenShots {

// The whole screen once what is queued has been drawn. The window manager,
// another program, maps and unmaps the frames in its own time and nothing
// tells when it is done: a picture, looked at by eye only and never by a
// check, is taken a moment later.
inline void keep(const QString &name)
{
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    if (shots.isEmpty())
        return;
    QCoreApplication::sendPostedEvents();
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The dialog of kind D on screen now, or null.
template <class D> D *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<D *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace ScreenShots
