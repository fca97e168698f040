#pragma once
// A control that its window draws: the backdrop picture first, then the
// Paint handler with a Graphics on the control, then whatever code drew
// into Graphics() since the last paint.
//
// A press goes to MouseDown, which says whether it is taken; only a taken
// press gets the drags and the release that follow.
//
// What code drew into Graphics() is shown once, an image at the screen's
// resolution.
//
// A paint is an event Qt still delivers (EventDelivery.h): the Paint
// handler may inform, but a question or a pump there is refused.

#include "platform/Graphics.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class Picture;

class Canvas : public QWidget {
public:
    explicit Canvas(QWidget *parent = nullptr);

    std::function<void(::Graphics &g)> Paint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    std::shared_ptr<Picture> Backdrop() const { return m_backdrop; }
    void setBackdrop(std::shared_ptr<Picture> picture);
    void setMouseCursor(const QCursor &cursor) { setCursor(cursor); }

    // Draws straight onto what the canvas shows, outside its Paint handler;
    // shown at once and kept until the next paint redraws the canvas.
    ::Graphics &Graphics();
    // Asks for a paint (the Paint handler runs).
    void Refresh() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void raise(const std::function<void()> &handler);

    std::shared_ptr<Picture> m_backdrop;
    QImage m_direct;                          // what code drew outside Paint
    std::unique_ptr<::Graphics> m_directGraphics;
    bool m_directDrawn = false;
    bool m_taken = false;
};
