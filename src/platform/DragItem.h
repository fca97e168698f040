#pragma once
// A drag out of a window carrying a picture. The picture travels as PNG
// data and, since file managers take files rather than raw image data, as
// a temporary PNG file too (kept until the program ends, so a drop that
// copies the file late still finds it). Drag blocks until the user drops
// or abandons the drag. Tests replace the run with a hook that receives
// what the drag would carry.

#include <QImage>
#include <QPoint>

#include <functional>

class QMimeData;
class QWidget;

class DragItem {
public:
    // A drag from the rectangle of source at (x, y), width by height.
    DragItem(QWidget *source, int x, int y, int width, int height);

    void setPicture(const QImage &picture) { m_picture = picture; }
    const QImage &Picture() const { return m_picture; }

    // Runs the drag; returns when it has ended.
    void Drag();

    // Tests: while set, Drag hands the data to the hook instead of running.
    static void setRunHook(std::function<void(const QMimeData &data)> hook);

private:
    QWidget *m_source;
    QPoint m_point;
    QSize m_size;
    QImage m_picture;
};
