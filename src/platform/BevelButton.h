#pragma once
// The bevel button: a plain push button with a bevelled face that does not
// take the keyboard focus. Bevel 0 is small, 1 normal, 2 large (a deeper
// face); Action runs when it is pressed.

#include <QToolButton>
#include <functional>

class BevelButton : public QToolButton {
    Q_OBJECT
public:
    explicit BevelButton(const QString &caption = {}, QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    int Bevel() const { return m_bevel; }
    void setBevel(int bevel);
    void setTextSize(int points);

    std::function<void()> Action;

private:
    int m_bevel = 0;
};
