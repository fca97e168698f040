#pragma once
// The spacing sheet of a staggered picture, as far as the picture window
// needs it until the small settings dialogs are built: the two spacings,
// taken from its picture window when it opens, OK and cancel.

#include "platform/Window.h"

#include <QPointer>

class NewGraph;
class QPushButton;

class WeventStaggarSpacing : public Window {
    Q_OBJECT
public:
    explicit WeventStaggarSpacing(NewGraph *picture);

    int Slider1 = 3; // gap between rows (2..20)
    int Slider2 = 3; // least gap between labels of a row (1..30)

    void Event_Open() override;
    // OK: the picture takes the spacings and is staggered anew.
    void PushButton1_Action();
    // cancel: nothing changes.
    void PushButton2_Action();

private:
    QPointer<NewGraph> m_picture;
};
