#pragma once
// The axis-unit threshold sheet of a timeline window: five sliders with the
// least range length at which the window labels its axis in years, months,
// days (counted in hours), hours and minutes; the unit the window uses now
// is the row set bold and italic. "set" (Window) gives the window the
// values, "set" (File) makes them the document's first (new windows start
// from those), "defaults" only moves the sliders, "cancel" does nothing.
//
// Escape is "cancel".

#include "platform/Window.h"

#include <QPointer>
#include <vector>

class Label;
class NewTimelineW;
class QPushButton;
class Slider;

class WAxisParameters : public Window {
    Q_OBJECT
public:
    // The sheet serves timeline, the window it is shown within.
    explicit WAxisParameters(NewTimelineW *timeline);

    Label *StaticText1 = nullptr;     // the explanation across the top
    std::vector<Label *> StaticText2; // 0-4 row names, 5-9 ">=", 10 "(Window)", 11 "(File)", 12 "(hours)"
    Slider *Syears = nullptr;         // years, 4 to 10
    Slider *Smonths = nullptr;        // months, 3 to 10
    Slider *Sdays = nullptr;          // days, counted in hours, 36 to 360
    Slider *Shours = nullptr;         // hours, 4 to 10
    Slider *Sminutes = nullptr;       // minutes, 4 to 10
    std::vector<Label *> Stvalues;    // each row's slider value
    QPushButton *PushButton1 = nullptr; // "set" (Window), the default button
    QPushButton *PushButton2 = nullptr; // "cancel"
    QPushButton *PushButton3 = nullptr; // "defaults"
    QPushButton *PushButton4 = nullptr; // "set" (File)

    void Syears_ValueChanged();
    void Smonths_ValueChanged();
    void Sdays_ValueChanged();
    void Shours_ValueChanged();
    void Sminutes_ValueChanged();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    bool _ZORVHelpWindow_Action();
    // The five sliders top to bottom.
    std::vector<Slider *> sliders() const;

    void Event_Activate() override;

protected:
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;

private:
    void CreateControls();
    void showValue(int row);

    QPointer<NewTimelineW> m_timeline;
};
