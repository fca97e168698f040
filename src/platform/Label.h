#pragma once
// The label (static text): plain text only, never read as rich text, so a
// name with "<b>" in it shows as typed. One or several lines; alignment and
// colour; the mouse events the program uses. Drag and release come only
// after a press that MouseDown took.

#include <QColor>
#include <QLabel>
#include <functional>

class Label : public QLabel {
    Q_OBJECT
public:
    // Alignment codes (0: left).
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    explicit Label(const QString &text = {}, QWidget *parent = nullptr);

    QString Text() const { return text(); }
    // A carriage return (the program's line end) starts a new line.
    void setText(const QString &text);
    int TextAlign() const { return m_align; }
    void setTextAlign(int alignment);
    QColor TextColor() const { return m_color; }
    void setTextColor(const QColor &color);
    bool Bold() const { return font().bold(); }
    void setBold(bool bold);
    // The text size code set last, in points (0: the system size). Fitting a
    // caption may draw it smaller; this stays what was asked for.
    int TextSize() const { return m_textSize; }
    void setTextSize(int points);
    // The font family; "System" (any letter case) is the application's font.
    QString TextFont() const { return font().family(); }
    void setTextFont(const QString &family);
    void setMultiline(bool multiline) { setWordWrap(multiline); }

    // ---- Events (x, y in the label's coordinates) ---------------------------
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_align = AlignDefault;
    QColor m_color{Qt::black};
    bool m_pressTaken = false;
    int m_textSize = 0;
};
