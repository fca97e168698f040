#pragma once
// The disclaimer window: the mascot picture as its backdrop (none when the
// picture cannot be read), the disclaimer, the mascot's tagline and OK,
// which closes it. No title bar. The About window shows it; one window
// however often it is asked for, made anew after OK closed it.
//
// The mascot is drawn in Event_Paint. The window is parented to the About
// window, so it takes clicks while About waits modally.

#include "platform/Window.h"

#include <QImage>
#include <memory>

class Label;
class QPushButton;

class Wsplash : public Window, public ImplicitInstance<Wsplash> {
    Q_OBJECT
public:
    Wsplash();

    static const QString disclaimer; // the text of StaticText2
    static const QString tagline;    // the text of StaticText3, lines joined by CR

    Label *StaticText2 = nullptr;       // the disclaimer
    QPushButton *PushButton1 = nullptr; // "OK"
    Label *StaticText3 = nullptr;       // the tagline

    // The backdrop drawn behind the controls; null draws none.
    std::shared_ptr<QImage> Backdrop() const { return m_backdrop; }
    void setBackdrop(std::shared_ptr<QImage> picture);

    void PushButton1_Action();

protected:
    void Event_Paint(QPainter &painter) override;

private:
    void Layout();
    void CreateControls();

    std::shared_ptr<QImage> m_backdrop;
};
