/*
 * Paints the points as one polygon, which drawPolygon closes itself, and nothing when there are
 * none.
 */
#include "platform/FigureShape.h"

#include <QPainter>
#include <QPolygonF>

void FigureShape::drawShape(QPainter &painter) const
{
    if (m_points.empty())
        return;
    const QPolygonF polygon(QList<QPointF>(m_points.begin(), m_points.end()));
    useBorderPen(painter);
    useFillBrush(painter);
    painter.drawPolygon(polygon);
}
