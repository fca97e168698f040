#pragma once
// Hide All chosen while Qt's own dialog asks, as a user does it: from the
// dialog's loop, once it shows, ZORV Windows > Hide All is clicked in
// another window's menu bar; the dialog then has a bounded time to leave
// the screen with its window. Pictures of the screen are kept before and
// after when ZORV_SHOTS names a folder (ScreenShots.h).

#include "MenuClicks.h"
#include "ScreenShots.h"

#include "platform/Window.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

template <class D> class HideAllWhileAsked {
public:
    // ifStayed: what the user does to a dialog left on screen over no
    // window (answers it), so that its loop ends.
    HideAllWhileAsked(Window &from, const QString &shot, std::function<void(D &)> ifStayed)
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this, &from, shot, ifStayed] {
            if (m_seen) {
                answerLaterBoxes();
                return;
            }
            QPointer<D> dialog = ScreenShots::openDialog<D>();
            if (!dialog)
                return;
            m_seen = true;
            m_asking = dialog.data();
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
    QStringList told;    // message boxes shown after Hide All, each answered at once

private:
    // A box the code after the question shows (over no window, or telling
    // of an answer taken) is recorded and answered, so that a fault shows
    // as a failed check, not as a loop waiting for a user.
    void answerLaterBoxes()
    {
        QMessageBox *box = ScreenShots::openDialog<QMessageBox>();
        if (!box || box == m_asking)
            return;
        told << box->text();
        box->reject();
    }

    template <class T> static QString textOf(const T &d)
    {
        if constexpr (requires { d.text(); })
            return d.text();
        else
            return d.windowTitle();
    }

    bool m_seen = false;
    QPointer<QWidget> m_asking;
    QTimer m_watch;
};
