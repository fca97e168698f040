#pragma once
// The progress window: a small box without a title bar in which a long
// operation, running without returning to the event loop, tells the user
// what it is doing. The operation sets the text of Message, shows the
// window, redraws it after every change of the text, and closes it at the
// end; the user cannot act on it.

#include "platform/Window.h"

class QLabel;

class WMessage : public Window, public ImplicitInstance<WMessage> {
    Q_OBJECT
public:
    WMessage();

    // The progress text; reads "Label:" until a caller sets it.
    QLabel *Message() const { return m_Message; }
    void Message_Open() {}

    // Shows the window at once and brings it to the front.
    void wakeup();

private:
    void Layout();
    void CreateControls();

    QLabel *m_Message = nullptr;
};
