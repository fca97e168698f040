#pragma once
// A line control from (X1, Y1) to (X2, Y2) in its window's coordinates,
// drawn in BorderColor at BorderWidth, the ends' coordinates on the middle
// of the stroke. Presses go through it unless MouseDown is set.

#include "platform/Color.h"

#include <QWidget>
#include <functional>

class Line : public QWidget {
public:
    explicit Line(QWidget *parent = nullptr);

    // Places the line; the control's frame is the box around its ends.
    void setEnds(int x1, int y1, int x2, int y2);
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    Color BorderColor = RGB(0, 0, 0);
    int BorderWidth = 1;

    // A press on the line (x, y in the control's coordinates); true takes it.
    void setMouseDown(std::function<bool(int x, int y)> handler);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    std::function<bool(int, int)> m_mouseDown;
};
