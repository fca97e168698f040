#pragma once
// A drag out of a window carrying a picture or a text. The picture travels
// as PNG data and, since file managers take files rather than raw image
// data, as a temporary PNG file too; a text travels as plain UTF-8 text and
// as a text file of a fixed name in a folder of its own. The files live in
// a private temporary folder (owner only) until the program ends, so a drop
// that copies a file late still finds it. Drag blocks until the user drops
// or abandons the drag. Tests replace the run with a hook that receives
// what the drag would carry.

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

class DragItem {
public:
    // A drag from the rectangle of source at (x, y), width by height.
    DragItem(QWidget *source, int x, int y, int width, int height);

    void setPicture(const QImage &picture) { m_picture = picture; }
    const QImage &Picture() const { return m_picture; }
    // The text, and the name of the file it travels in ("Events.txt"; a
    // fixed name of the program's choosing, never one taken from data).
    void setText(const QString &text, const QString &fileName);
    const QString &Text() const { return m_text; }

    // Runs the drag; returns when it has ended.
    void Drag();

    // Tests: while set, Drag hands the data to the hook instead of running.
    static void setRunHook(std::function<void(const QMimeData &data)> hook);
    // Removes the files dragged out so far, as the program's end does (for
    // an end that skips the destructors, which would remove them).
    static void removeFiles();

private:
    QWidget *m_source;
    QPoint m_point;
    QSize m_size;
    QImage m_picture;
    QString m_text;
    QString m_textFileName;
};
