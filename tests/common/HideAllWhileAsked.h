#pragma once
// Hide All chosen while Qt's own dialog asks, as a user does it: from the
// dialog's loop, once it shows, ZORV Windows > Hide All is clicked in
// another window's menu bar; the dialog then has a bounded time to leave
// the screen with its window. Pictures of the screen are kept before and
// after when ZORV_SHOTS names a folder (ScreenShots.h).

#include "MenuClicks.h"
#include "ScreenShots.h"

#include "platform/Window.h"

#include <QPointer>
#include <QTimer>
#include <functional>

template <class D> class HideAllWhileAsked {
public:
    // ifStayed: what the user does to a dialog left on screen over no
    // window (answers it), so that its loop ends.
    HideAllWhileAsked(Window &from, const QString &shot, std::function<void(D &)> ifStayed)
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this, &from, shot, ifStayed] {
            QPointer<D> dialog = ScreenShots::openDialog<D>();
            if (!dialog || m_seen)
                return;
            m_seen = true;
            asked = textOf(*dialog);
            ScreenShots::keep(shot + QStringLiteral("-asks"));
            chosen = MenuClicks::choose(from, QStringLiteral("ZORV Windows"), QStringLiteral("Hide All"));
            stayed = !QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 5000);
            ScreenShots::keep(shot + QStringLiteral("-after-hide-all"));
            if (dialog && dialog->isVisible())
                ifStayed(*dialog);
        });
        m_watch.start(20);
    }

    QString asked;       // the message, or the title of a dialog without one
    bool chosen = false; // Hide All was there, enabled, and clicked
    bool stayed = false; // still on screen 5 s after Hide All

private:
    template <class T> static QString textOf(const T &d)
    {
        if constexpr (requires { d.text(); })
            return d.text();
        else
            return d.windowTitle();
    }

    bool m_seen = false;
    QTimer m_watch;
};
