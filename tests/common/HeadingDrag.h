#pragma once
// A user's drag of a list heading's edge, through the heading's own mouse
// events: the way the user sizes a column.

#include "platform/ListBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeView>

namespace TestSupport {

// Drags the right edge of column c's heading by dx pixels (the list must be shown).
inline void dragHeadingEdge(ListBox &list, int c, int dx)
{
    QWidget *target = list.view()->header()->viewport();
    const QHeaderView *header = list.view()->header();
    const QPoint from(header->sectionViewportPosition(c) + header->sectionSize(c) - 1, header->height() / 2);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + QPoint(dx * step / 4, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

} // namespace TestSupport
