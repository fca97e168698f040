#pragma once
// The loading notice: a small window without title bar whose text area is
// in the system font. Start-up shows it, learns the concrete name of that
// font from it and closes it again at once.
//
// It is shown and closed inside App::Event_Open, reading the family through
// QFontInfo.

#include "platform/Window.h"

class TextArea;

class WsplashScreen : public Window, public ImplicitInstance<WsplashScreen> {
    Q_OBJECT
public:
    WsplashScreen();

    TextArea *TextArea1 = nullptr; // "ZORV Timelines Loading..."

    // The family of the font of the text area's second to fifth characters,
    // as the system resolves it (never a placeholder name).
    QString selectedFontName();

private:
    void CreateControls();
};
