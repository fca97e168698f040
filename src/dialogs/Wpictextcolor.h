#pragma once
// The text colour sheet of a picture, as far as the picture window needs it
// until the small settings dialogs are built: which labels to recolour, with
// one colour or their records' colours, OK and Cancel.

#include "platform/Color.h"
#include "platform/Window.h"

#include <QPointer>

class NewGraph;

class Wpictextcolor : public Window {
    Q_OBJECT
public:
    explicit Wpictextcolor(NewGraph *picture);

    bool CBevents = false;      // "Events"
    bool CBspans = false;       // "Spans"
    bool CBuseRecords = false;  // "Use Record Colors"
    Color holdcolor = RGB(0, 0, 0);

    // OK: the picture's labels take the colours.
    void PushButton1_Action();
    // Cancel: nothing changes.
    void PushButton2_Action();

private:
    QPointer<NewGraph> m_picture;
};
