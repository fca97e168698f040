/*
 * Lines and shapes sit in separate vectors, and a line count stored with each shape lets forEach()
 * restore the order in which they were added.
 */
#include "platform/LineList.h"

#include "platform/ShapeDrawing.h"

void LineList::reserve(std::size_t lines, std::size_t shapes)
{
    m_lines.reserve(lines);
    m_shapes.reserve(shapes);
    m_linesBefore.reserve(shapes);
}

void LineList::addLine(double x, double y, double x2, double y2, const Color &color)
{
    m_lines.push_back({x, y, x2, y2, color});
}

void LineList::addShape(std::shared_ptr<Object2D> shape)
{
    if (!shape)
        return;
    // A shape added after two lines stores 2, so both are drawn before it.
    m_linesBefore.push_back(std::uint32_t(m_lines.size()));
    m_shapes.push_back(std::move(shape));
}

std::shared_ptr<Object2D> LineList::clone() const
{
    auto copy = std::make_shared<LineList>(*this);
    // The copy still shares its shapes with this list until each is cloned.
    for (auto &shape : copy->m_shapes)
        shape = shape->clone();
    return copy;
}

// As a group draws its shapes: straight into the pixels where it can.
void LineList::drawShape(QPainter &painter) const
{
    drawInOrder(painter, size(), [&](auto draw) { forEach([&](const Object2D &shape) { draw(shape, 0.0, 0.0); }); });
}
