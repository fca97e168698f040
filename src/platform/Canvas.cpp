/*
 * Draws the widget in layers and passes its mouse events to the handlers, run through
 * Application::guarded. Drawing done outside a paint collects in m_direct, which Graphics()
 * creates, paintEvent shows and clears, and resizeEvent discards. A press decides m_taken, which
 * the moves and the release after it consult.
 */
#include "platform/Canvas.h"

#include "platform/Application.h"
#include "platform/EventDelivery.h"
#include "platform/Picture.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    // Without tracking Qt sends moves only while a button is held, and MouseMove would never run.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // paintEvent leaves pixels that nothing covers alone, so Qt has to fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Canvas::raise(const std::function<void()> &handler)
{
    Application::guarded(handler);
}

void Canvas::setBackdrop(std::shared_ptr<Picture> picture)
{
    m_backdrop = std::move(picture);
    update();
}

::Graphics &Canvas::Graphics()
{
    // At the screen's resolution: drawn in points, shown pixel for pixel.
    const qreal ratio = devicePixelRatioF();
    // A width of 101 points at ratio 1.25 gives 126 pixels. An empty widget still gets one pixel,
    // because a null image cannot be painted on.
    const QSize pixels = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    if (m_direct.size() != pixels || m_direct.devicePixelRatio() != ratio || !m_directGraphics) {
        m_directGraphics.reset();
        m_direct = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_direct.setDevicePixelRatio(ratio);
        m_direct.fill(Qt::transparent);
        m_directGraphics = std::make_unique<::Graphics>([this] { return &m_direct; }, width(), height(), [this] {
            m_directDrawn = true;
            update();
        });
    }
    return *m_directGraphics;
}

void Canvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // References handed out by Graphics() end here; callers must ask again after a resize.
    m_directGraphics.reset();
    m_directDrawn = false;
}

void Canvas::paintEvent(QPaintEvent *)
{
    const EventDelivery delivery("a paint");
    QPainter painter(this);
    if (m_backdrop)
        m_backdrop->drawInto(painter, QRectF(0, 0, m_backdrop->Width(), m_backdrop->Height()),
                             QRectF(0, 0, m_backdrop->Width(), m_backdrop->Height()));
    if (Paint) {
        ::Graphics g(&painter, width(), height());
        raise([&] { Paint(g); });
    }
    if (m_directDrawn && m_directGraphics) {
        m_directGraphics->end();
        painter.drawImage(0, 0, m_direct);
        // Shown once: the next paint is the Paint handler's own again.
        m_direct.fill(Qt::transparent);
        m_directDrawn = false;
    }
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    bool taken = false;
    if (MouseDown)
        raise([&] { taken = MouseDown(p.x(), p.y()); });
    // With no handler, or one that fails before it returns, the press counts as not taken.
    m_taken = taken;
    if (!taken)
        event->ignore(); // the window beneath may take it
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
        if (MouseMove)
            raise([&] { MouseMove(p.x(), p.y()); });
    } else if (m_taken && MouseDrag) {
        raise([&] { MouseDrag(p.x(), p.y()); });
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_taken && MouseUp)
        raise([&] { MouseUp(p.x(), p.y()); });
    m_taken = false;
}

void Canvas::enterEvent(QEnterEvent *)
{
    if (MouseEnter)
        raise([&] { MouseEnter(); });
}

void Canvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        raise([&] { MouseExit(); });
}
