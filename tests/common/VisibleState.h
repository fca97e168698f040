#pragma once
// What tells a user's step that acted from one that did not (the explorer's
// steps, the command walk's items): the program's state as a user can read
// it, not whatever repainted. The windows shown, their order front to back,
// the active one and the focus; each window's title, place and size and what
// its controls hold (texts, fonts, checks, values, current rows, scroll positions,
// the pointer a control sets over itself, which are shown and enabled); the document's unsaved changes and the
// clipboard; and the pixels of what the program draws itself (canvases and
// window surfaces), read again only after they repainted. Menus and other
// pop-ups are apart: opening or walking a menu is navigation, not acting.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWindow>
#include <vector>

class QWidget;
class QWindow;

class VisibleState : public QObject {
public:
    VisibleState();

    enum class Change {
        None,      // futile
        MenusOnly, // a pop-up opened, closed or moved on: navigation
        State,     // the program's state changed: acted
    };
    // Compares the state now with the state at the last call.
    Change judge(const std::vector<QWidget *> &windows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    quint64 fingerprint(const std::vector<QWidget *> &windows);
    quint64 drawnPixels(QWidget *drawn);

    quint64 m_state = 0;
    QWidget *m_popup = nullptr;
    QPointer<QWidget> m_active, m_focus;        // outside pop-ups
    QPointer<QWindow> m_focusWindow;
    quint64 m_drawnChanges = 0;                 // readings of drawn widgets that differed
    quint64 m_clipboardChanges = 0;
    bool m_rendering = false;                  // the paints our own reading causes
    QSet<QWidget *> m_repainted;               // drawn widgets painted since the last reading
    QHash<QWidget *, quint64> m_pixels;        // their pixels at the last reading
    QHash<QWidget *, QPointer<QWidget>> m_alive; // which of those still exist
};
