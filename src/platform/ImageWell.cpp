/*
 * A press goes to the MouseDown handler first, and its answer, kept in m_pressTaken, decides where
 * the moves and the release that follow go: to MouseDrag and MouseUp when it was taken, to QLabel
 * otherwise.
 */
#include "platform/ImageWell.h"

#include "platform/ControlEvents.h"

#include <QMouseEvent>
#include <QPixmap>

ImageWell::ImageWell(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void ImageWell::setImage(const QImage &image)
{
    m_image = image;
    // A null image clears the picture shown.
    setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void ImageWell::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_pressTaken = ControlEvents::raise(MouseDown, p.x(), p.y());
    if (!m_pressTaken)
        QLabel::mousePressEvent(event);
}

void ImageWell::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressTaken) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    ControlEvents::raise(MouseDrag, p.x(), p.y());
}

void ImageWell::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_pressTaken) {
        // Cleared before MouseUp runs, so the handler already finds the press over.
        m_pressTaken = false;
        ControlEvents::raise(MouseUp, p.x(), p.y());
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
