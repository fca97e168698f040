#pragma once
// The labels and push buttons of the media windows, made on the window's
// surface at the given left, top, width and height with the system font in
// the given size. Label texts may hold carriage returns (the program's line
// ends): the label shows them as line breaks and labelText gives them back.

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class Window;

namespace MediaControls {

struct LabelStyle {
    int size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft;
    bool multiLine = false;
    QColor color = Qt::black;
};

// A label registered under name (and index when >= 0).
QLabel *label(Window &w, const QString &name, int index, const QString &text, int left, int top, int width,
              int height, const LabelStyle &style);
// A push button registered under name (and index when >= 0).
QPushButton *button(Window &w, const QString &name, int index, const QString &caption, int left, int top,
                    int width, int height);

void setLabelText(QLabel *l, const QString &text);
QString labelText(const QLabel *l);
void setLabelColor(QLabel *l, const QColor &color);
QColor labelColor(const QLabel *l);
void setLabelFont(QLabel *l, int size, bool bold);

} // namespace MediaControls
