#pragma once
// A scroll bar whose minimum stays 0. A maximum below 0 means "no range":
// the value stays where it is clamped to (0) and never goes negative, so a
// picture smaller than its canvas is not moved. ValueChanged runs whenever
// the value really changes, from the user or from code. The bar is vertical
// when it is taller than wide.

#include <QWidget>

#include <functional>

class QScrollBar;

class ScrollBar : public QWidget {
public:
    explicit ScrollBar(QWidget *parent = nullptr);

    std::function<void()> ValueChanged;

    int Minimum() const { return 0; }
    int Maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int Value() const { return m_value; }
    void setValue(int value);
    int LineStep() const;
    void setLineStep(int step);
    int PageStep() const;
    void setPageStep(int step);
    bool LiveScroll() const;
    void setLiveScroll(bool live);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fromBar(int value);
    void showInBar();

    QScrollBar *m_bar;
    int m_maximum = 100;
    int m_value = 0;
    bool m_updating = false;
};
