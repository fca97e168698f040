#pragma once
// The Print Settings window, as far as a picture's Print needs it until
// printing is built: the title, the two options a picture shows fixed, and
// "Yes" (print the records' text too) and "No" (the picture alone).

#include "platform/Window.h"

class Window4 : public Window, public ImplicitInstance<Window4> {
    Q_OBJECT
public:
    Window4();

    bool isfrompicture = false; // opened by a picture window
    bool addtext = false;       // the picture's listing has the records' texts
    bool ngdisplaytime = false; // the picture's dates have their times
    QString EFtitle;            // the printed title
    // The window was left by "Yes" or "No" (not closed) since it was shown.
    bool answered = false;

    void PushButton1_Action(); // "Yes"
    void PushButton2_Action(); // "No"

private:
    void store(bool withText);
};
