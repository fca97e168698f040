#pragma once
// The default and cancel buttons of a window: Return or Enter presses the
// enabled default button that is not hidden (also in a hidden window) (QPushButton::isDefault), Escape the one
// marked as the cancel button. Qt does this only inside dialogs; the
// layer's windows call pressFor from their key event.

#include <QPushButton>
#include <QString>

namespace DefaultButtons {

inline void setCancel(QPushButton *button, bool cancel)
{
    button->setProperty("zorvCancel", cancel);
}

inline bool isCancel(const QPushButton *button)
{
    return button->property("zorvCancel").toBool();
}

// Presses the button the key stands for among the children of surface;
// true when one was pressed.
inline bool pressFor(QWidget *surface, const QString &key)
{
    const bool enter = key == QLatin1String("\r") || key == QString(QChar(3));
    const bool escape = key == QString(QChar(27));
    if (!enter && !escape)
        return false;
    for (QPushButton *b : surface->findChildren<QPushButton *>()) {
        if (b->isVisibleTo(surface) && b->isEnabled() && (enter ? b->isDefault() : isCancel(b))) {
            b->click();
            return true;
        }
    }
    return false;
}

} // namespace DefaultButtons
