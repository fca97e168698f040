#pragma once
// A raised panel that holds other controls: they show, hide and move with
// it, and keep their own shown setting, so showing the placard again shows
// them as they were. A press on it goes to MouseDown (true: taken).

#include <QFrame>

#include <functional>

class Placard : public QFrame {
public:
    explicit Placard(QWidget *parent = nullptr);

    std::function<bool(int x, int y)> MouseDown;

    // Puts control inside at the given place in the window's coordinates
    // (the placard must already be at its place).
    void addControl(QWidget *control, int left, int top, int width, int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
