#pragma once
// The group box: a frame with an optional caption that holds other
// controls. Controls are placed into it by their window coordinates, as the
// window's layout gives them; they move with the box. Radio buttons placed
// in one box form one group.

#include <QGroupBox>

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(const QString &caption = {}, QWidget *parent = nullptr);

    QString Caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }
    void setTextSize(int points);
    // Puts control into the box at left, top of the box's parent (the
    // window's surface or a container), with that size. Call it after the
    // box itself has been placed. A caption that does not fit is made whole.
    void placeInside(QWidget *control, int left, int top, int width, int height);
    // Steps the caption's font down, a pixel at a time to 8 px, until the
    // caption fits the box's width. Call it after the box is placed.
    void fitCaption();

protected:
    // A control whose caption changed asks for a layout: fit it again.
    bool event(QEvent *e) override;
};
