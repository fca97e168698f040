#pragma once
// The progress wheel: a small busy indicator that turns while it is shown
// and enabled, for work whose length is not known (a search).

#include <QWidget>

class QTimer;

class ProgressWheel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget *parent = nullptr);
    // Which of the twelve spokes is the bright one now.
    int Step() const { return m_step; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTimer();
    QTimer *m_timer = nullptr;
    int m_step = 0;
};
