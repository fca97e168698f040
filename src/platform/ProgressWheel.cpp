/*
 * Paints twelve spokes and moves the bright one on a timer tick, each tick asking for a repaint.
 * Showing, hiding and enabling all lead to updateTimer, so the timer rests while the wheel is
 * hidden or disabled.
 */
#include "platform/ProgressWheel.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

ProgressWheel::ProgressWheel(QWidget *parent) : QWidget(parent)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = std::min(width(), height()) / 2.0;
    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        // The bright spoke fades over the ones behind it.
        const int age = (m_step - i + 12) % 12;
        QColor c(Qt::black);
        c.setAlphaF(isEnabled() ? std::max(0.15, 1.0 - age / 8.0) : 0.15);
        p.setPen(QPen(c, std::max(1.5, r / 5), Qt::SolidLine, Qt::RoundCap));
        // Spoke 0 points up, and each next one stands 30 degrees further clockwise.
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(std::sin(a) * r * 0.45, -std::cos(a) * r * 0.45),
                   QPointF(std::sin(a) * r * 0.85, -std::cos(a) * r * 0.85));
    }
}

void ProgressWheel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void ProgressWheel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void ProgressWheel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateTimer();
}

void ProgressWheel::updateTimer()
{
    if (isVisible() && isEnabled())
        m_timer->start();
    else
        m_timer->stop();
}
