#pragma once
// The separator: a thin etched rule, horizontal when the control is wider
// than tall, vertical otherwise.

#include <QFrame>

class Separator : public QFrame {
    Q_OBJECT
public:
    explicit Separator(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
