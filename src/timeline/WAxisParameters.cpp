#include "timeline/WAxisParameters.h"

#include "model/ParametersModule.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

WAxisParameters::WAxisParameters(NewTimelineW *timeline) : m_timeline(timeline)
{
    setFrame(FrameSheet);
    setSize(429, 261);
    const struct {
        const char *caption;
        int left;
        void (WAxisParameters::*action)();
    } buttons[] = {
        {"cancel", 120, &WAxisParameters::PushButton2_Action},
        {"set", 220, &WAxisParameters::PushButton1_Action},
        {"set", 320, &WAxisParameters::PushButton4_Action},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption));
        placeControl(button, b.left, 210, 80, 22);
        connect(button, &QPushButton::clicked, this, [this, a = b.action] { (this->*a)(); });
    }
}

void WAxisParameters::Event_Activate()
{
    if (!m_timeline)
        return;
    Syears = m_timeline->AxisResYear;
    Smonths = m_timeline->AxisResMonth;
    Sdays = m_timeline->AxisResDay;
    Shours = m_timeline->AxisResHour;
    Sminutes = m_timeline->AxisResMin;
}

void WAxisParameters::PushButton1_Action()
{
    if (m_timeline)
        m_timeline->AxisparametersReset(Syears, Smonths, Sdays, Shours, Sminutes);
    Close();
}

void WAxisParameters::PushButton2_Action()
{
    Close();
}

void WAxisParameters::PushButton4_Action()
{
    using namespace ParametersModule;
    AxisResYearFile = Syears;
    AxisResMonthFile = Smonths;
    AxisResDayFile = Sdays;
    AxisResHourFile = Shours;
    AxisResMinFile = Sminutes;
    PushButton1_Action();
}
