#pragma once
// A list of shapes drawn in the order they were appended, moved together by
// the group's own position. A picture's object group is one.

#include "platform/Object2D.h"

#include <algorithm>
#include <memory>
#include <vector>

class Group2D : public Object2D {
public:
    void Append(std::shared_ptr<Object2D> shape);
    // Room for count shapes in all, so that appending that many moves none.
    void reserve(int count) { m_items.reserve(std::size_t(std::max(count, 0))); }
    // Removes the shape at position i (0-based); out-of-bounds when there is none.
    void Remove(int i);
    // Removes shape wherever it is in the list; nothing when it is not there.
    void Remove(const Object2D *shape);
    int Count() const { return int(m_items.size()); }
    // The shape at position i (0-based); out-of-bounds when there is none.
    std::shared_ptr<Object2D> Item(int i) const;
    void Clear() { m_items.clear(); }
    const std::vector<std::shared_ptr<Object2D>> &items() const { return m_items; }
    // A copy of the group with copies of its shapes.
    std::shared_ptr<Object2D> clone() const override;

protected:
    void drawShape(QPainter &painter) const override;

private:
    std::vector<std::shared_ptr<Object2D>> m_items;
};
