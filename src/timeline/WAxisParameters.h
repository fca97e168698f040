#pragma once
// The axis-unit threshold sheet of a timeline window, as far as the window
// needs it until the axis settings are built: the five thresholds, taken
// from its window at every activation, the two "set" buttons and cancel.

#include "platform/Window.h"

#include <QPointer>

class NewTimelineW;

class WAxisParameters : public Window {
    Q_OBJECT
public:
    explicit WAxisParameters(NewTimelineW *timeline);

    // The sliders' values: years, months, days (counted in hours), hours, minutes.
    int Syears = 4;
    int Smonths = 3;
    int Sdays = 36;
    int Shours = 4;
    int Sminutes = 4;

    void Event_Activate() override;
    // "set" (Window): the window takes the thresholds.
    void PushButton1_Action();
    // "cancel": nothing changes.
    void PushButton2_Action();
    // "set" (File): the document's thresholds too, then as "set" (Window).
    void PushButton4_Action();

private:
    QPointer<NewTimelineW> m_timeline;
};
