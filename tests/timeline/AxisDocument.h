#pragma once
// A document whose window range (2026 Jan 15 to Oct 31) lies inside the
// whole units its axis is drawn over: the events Kickoff (Jan 15), Beta
// release (Jun 1) and Launch (Oct 31) and the span Build (Jan 15 to Mar 10,
// drawn pure red),
// written and opened as the user opens a file. Records are checked against
// the axis they are drawn on: the date the axis reads where it is pressed.

#include "TimelineFixture.h"

#include "platform/Canvas.h"
#include "platform/Placard.h"

#include <QMouseEvent>

#include <cmath>

namespace AxisDocument {

struct Dated {
    const char *name;
    const char *date;
};
inline const Dated events[] = {
    {"Kickoff", "2026,01,15,00,00,00"}, {"Beta release", "2026,06,01,00,00,00"}, {"Launch", "2026,10,31,00,00,00"}};
inline constexpr int eventCount = 3;
inline const Dated spanStart{"Build", "2026,01,15,00,00,00"};
inline const char *const spanEnd = "2026,03,10,00,00,00";
inline const Color spanColour = RGB(255, 0, 0);

inline ExtFloat seconds(const char *date)
{
    return ParametersModule::GetSeconds(QString::fromLatin1(date));
}

// A mouse event on a canvas at a point of its own, along the window
// system's path.
inline void sendMouse(QWidget &canvas, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), canvas.mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(&canvas, &event);
}

} // namespace AxisDocument

class AxisDocumentFixture : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        using namespace RecordsModule;
        using namespace AxisDocument;
        Ecount = eventCount;
        for (int i = 1; i <= eventCount; ++i) {
            Ename[std::size_t(i)] = QString::fromLatin1(events[i - 1].name);
            Estring[std::size_t(i)] = QString::fromLatin1(events[i - 1].date);
            ESeconds[std::size_t(i)] = seconds(events[i - 1].date);
            Ecategory[std::size_t(i)] = 0;
            Esorted[std::size_t(i)] = i;
        }
        Scount = 1;
        Sname[1] = QString::fromLatin1(spanStart.name);
        Sstring[1] = {QString(), QString::fromLatin1(spanStart.date), QString::fromLatin1(spanEnd)};
        Sseconds1[1] = seconds(spanStart.date);
        Sseconds2[1] = seconds(spanEnd);
        Scategory[1] = 0;
        Scolor[1] = spanColour;
        Ssorted[1] = SLUB[1] = 1;
        Ssorted[0] = 1;
        ParametersModule::TLStart = QStringLiteral("2026,01,15,00,00,00");
        ParametersModule::TLEnd = QStringLiteral("2026,10,31,00,00,00");
        openFixtureDocument();
        ASSERT_EQ(win().W_tlstart, ParametersModule::TLStart);
        ASSERT_LT(win().z1TimeLow, win().thelow) << "the axis starts before the range";
    }

    NewTimelineW &win() { return main(); }

    // The seconds the axis reads where the user presses it at picture x.
    ExtFloat axisReads(int x)
    {
        NewTimelineW &w = win();
        const QPoint at(x + w.Lineleft, w.eventplacement + 5);
        AxisDocument::sendMouse(*w.CLine, QEvent::MouseButtonPress, at, Qt::LeftButton);
        AxisDocument::sendMouse(*w.CLine, QEvent::MouseButtonRelease, at, Qt::NoButton);
        EXPECT_FALSE(w.PlacardLineplot->isHidden()) << "the axis took the press at " << x;
        return ParametersModule::GetSeconds(w.a1HoldString);
    }

    // How far, in pixels of the axis, x lies from where the axis reads
    // `seconds` when pressed (at the nearer whole pixel): at most 1 for a
    // record drawn at its date.
    double pixelsOff(double x, const ExtFloat &seconds)
    {
        return std::abs(((axisReads(int(std::lround(x))) - seconds) / win().z1SecondsPerPixel).ToDouble());
    }

    // A Ctrl-drag along the axis from the tick of one date to another's,
    // which zooms the window to what the tape covers.
    void zoomBetween(const char *from, const char *to)
    {
        using namespace AxisDocument;
        NewTimelineW &w = win();
        const int y = w.eventplacement + 5;
        const QPoint a(w.xOfSeconds(seconds(from)) + w.Lineleft, y), b(w.xOfSeconds(seconds(to)) + w.Lineleft, y);
        sendMouse(*w.CLine, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::ControlModifier);
        sendMouse(*w.CLine, QEvent::MouseMove, (a + b) / 2, Qt::LeftButton, Qt::ControlModifier);
        sendMouse(*w.CLine, QEvent::MouseMove, b, Qt::LeftButton, Qt::ControlModifier);
        sendMouse(*w.CLine, QEvent::MouseButtonRelease, b, Qt::NoButton, Qt::ControlModifier);
        QCoreApplication::processEvents();
        Keyboard::releaseAll();
    }
};
