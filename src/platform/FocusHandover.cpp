#include "platform/FocusHandover.h"

#include "platform/QuestionScope.h"
#include "platform/Window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

struct Hold {
    std::optional<QuestionScope> scope;
    QMetaObject::Connection ended;
};

} // namespace

void FocusHandover::noteEvent(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::FocusAboutToChange || !event->spontaneous() || !receiver->isWindowType())
        return;
    auto *from = static_cast<QWindow *>(receiver);
    QWidget *widget = Window::widgetOf(from);
    if (!widget)
        return;
    auto hold = std::make_shared<Hold>();
    hold->scope.emplace(widget);
    // A hand-over nested in this one that gives the focus back to the
    // window does not end this one.
    hold->ended = QObject::connect(from, &QWindow::activeChanged, from, [hold, from] {
        if (QGuiApplication::focusWindow() == from)
            return;
        QObject::disconnect(hold->ended);
        hold->scope.reset();
    });
}
