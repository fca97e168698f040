#pragma once
// Straight lines by the hundred thousand (a picture's leader lines and span
// bars), each kept as its two ends and its colour rather than as a shape of
// its own, with other shapes (a bar's label) drawn between them in the
// order they were added. Each line draws, and is written, as a CurveShape
// from the same ends in its colour, with the list's border width and
// opacity, would be: the list hands it over as one.

#include "platform/Color.h"
#include "platform/CurveShape.h"
#include "platform/Object2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class LineList : public Object2D {
public:
    // Room for lines and shapes, so that adding that many moves none.
    void reserve(std::size_t lines, std::size_t shapes);
    void addLine(double x, double y, double x2, double y2, const Color &color);
    // shape is drawn after the lines added so far.
    void addShape(std::shared_ptr<Object2D> shape);
    bool empty() const { return m_lines.empty() && m_shapes.empty(); }
    std::size_t size() const { return m_lines.size() + m_shapes.size(); }

    // Calls visit with each line, as a CurveShape made for the call, and
    // each shape in drawing order; the list's own position is not applied.
    template <class Visit> void forEach(Visit visit) const
    {
        CurveShape curve;
        curve.BorderWidth = BorderWidth;
        curve.Border = Border;
        std::size_t line = 0;
        auto linesUpTo = [&](std::size_t end) {
            for (; line < end; ++line) {
                const Line &l = m_lines[line];
                curve.X = l.x, curve.Y = l.y, curve.X2 = l.x2, curve.Y2 = l.y2;
                curve.BorderColor = l.color;
                visit(static_cast<const Object2D &>(curve));
            }
        };
        for (std::size_t i = 0; i < m_shapes.size(); ++i) {
            linesUpTo(m_linesBefore[i]);
            visit(static_cast<const Object2D &>(*m_shapes[i]));
        }
        linesUpTo(m_lines.size());
    }

    std::shared_ptr<Object2D> clone() const override;

protected:
    void drawShape(QPainter &painter) const override;

private:
    struct Line {
        double x, y, x2, y2;
        Color color;
    };
    std::vector<Line> m_lines;
    std::vector<std::shared_ptr<Object2D>> m_shapes;
    std::vector<std::uint32_t> m_linesBefore; // for each shape, the lines drawn before it
};
