#pragma once
// A raised panel that holds other controls: they show, hide and move with
// it, and keep their own shown setting, so showing the placard again shows
// them as they were. A press on it goes to MouseDown (true: taken); only a
// taken press brings MouseDrag and MouseUp. A press on one of its controls
// goes to that control. Value is the pressed look (drawn sunken).

#include <QFrame>
#include <functional>

class Placard : public QFrame {
public:
    explicit Placard(QWidget *parent = nullptr);

    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;

    bool Value() const { return m_pressed; }
    void setValue(bool pressed);

    // Puts control inside at the given place in the window's coordinates
    // (the placard must already be at its place).
    void addControl(QWidget *control, int left, int top, int width, int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    bool m_pressed = false;
    bool m_pressTaken = false;
};
