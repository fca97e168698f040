/*
 * Keeps an ordered list of shared shapes; Append drops nulls, so clone can call through each
 * pointer unchecked.
 */
#include "platform/Group2D.h"

#include "platform/Arrays.h"

#include <algorithm>

void Group2D::Append(std::shared_ptr<Object2D> shape)
{
    if (shape)
        m_items.push_back(std::move(shape));
}

void Group2D::Remove(int i)
{
    // Called only for its bounds check, since erasing at a bad position is undefined.
    at(m_items, i);
    m_items.erase(m_items.begin() + i);
}

void Group2D::Remove(const Object2D *shape)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [shape](const std::shared_ptr<Object2D> &s) { return s.get() == shape; }),
                  m_items.end());
}

std::shared_ptr<Object2D> Group2D::Item(int i) const
{
    return at(m_items, i);
}

std::shared_ptr<Object2D> Group2D::clone() const
{
    auto copy = std::make_shared<Group2D>(*this);
    // The copied list still shares the original's shapes until each is cloned; nested groups
    // recurse.
    for (auto &shape : copy->m_items)
        shape = shape->clone();
    return copy;
}

void Group2D::drawShape(QPainter &painter) const
{
    drawShapes(painter, m_items);
}
