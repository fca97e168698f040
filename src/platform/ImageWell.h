#pragma once
// The image well: shows a picture centred in its area, and reports presses;
// a taken press brings MouseDrag while the button is held and MouseUp.

#include <QImage>
#include <QLabel>
#include <functional>

class ImageWell : public QLabel {
    Q_OBJECT
public:
    explicit ImageWell(QWidget *parent = nullptr);

    QImage Image() const { return m_image; }
    void setImage(const QImage &image);
    QString HelpTag() const { return toolTip(); }
    void setHelpTag(const QString &tag) { setToolTip(tag); }

    // True takes the press.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    bool m_pressTaken = false;
};
