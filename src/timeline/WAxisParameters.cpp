/*
 * Builds a fixed-size sheet with five threshold sliders and carries their values between a
 * timeline window, the sheet and the document's settings. Event_Activate copies the window's
 * values into the sliders, showValue mirrors a slider in the label beside it, and until a "set"
 * button is pressed the sliders alone hold the user's choice. PushButton1_Action hands the five
 * values to the timeline and closes; PushButton4_Action stores them for the document first and
 * then takes the same path. Row index ties everything together, years at 0 to minutes at 4, so the
 * row table, slider names, sliders(), defaults and value lists must keep one order.
 */
#include "timeline/WAxisParameters.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "model/ParametersModule.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/DefaultButtons.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>
#include <array>

namespace {

using TextChars::CR;

// The values a new document starts with: years, months, days (in hours),
// hours, minutes.
constexpr std::array<int, 5> kDefaults{4, 3, 36, 4, 4};

} // namespace

// timeline may be null, and the QPointer turns null by itself if the window is destroyed while the
// sheet is open. That is why the methods using m_timeline test it first.
WAxisParameters::WAxisParameters(NewTimelineW *timeline) : m_timeline(timeline)
{
    setFrame(FrameSheet);
    // Here a sheet is a window of its own: its title names it and its owner.
    setTitle(timeline ? QStringLiteral("Axis Parameters: ") + timeline->Title() : QStringLiteral("Axis Parameters"));
    setResizable(false);
    // Positions in CreateControls are absolute and rely on this size: "(hours)" ends at 384 + 44 =
    // 428 across, and the bottom captions at 230 + 20 = 250 down.
    setSize(429, 261);
    CreateControls();
    addMenuHandler(QStringLiteral("ZORVHelpWindow"), std::function<bool()>([this] { return _ZORVHelpWindow_Action(); }));
}

void WAxisParameters::CreateControls()
{
    // Places a control and registers it by name; index -1 is for a control that stands alone, 0
    // and up for a member of a control array such as StaticText2.
    auto add = [this](auto *control, const QString &name, int index, int left, int top, int width, int height) {
        placeControl(control, left, top, width, height);
        registerControl(name, control, index);
        return control;
    };
    StaticText1 = add(new Label(QStringLiteral("Axis Parameters:") + CR
                                + QStringLiteral("Use to set minimum value of timeline length to use Units ") + CR
                                + QStringLiteral("(Years, Months, etc.) for Axis Mark Labels.")),
                      QStringLiteral("StaticText1"), -1, 10, 6, 409, 50);
    StaticText1->setTextAlign(Label::AlignCenter);

    // The arrays get their full size before any label is made, because the label helper stores by
    // index without a bounds check.
    StaticText2.assign(13, nullptr);
    Stvalues.assign(5, nullptr);
    const auto label = [&](std::vector<Label *> &array, const char *name, int index, const QString &text, int left,
                           int top, int width, int align) {
        Label *l = add(new Label(text), QString::fromLatin1(name), index, left, top, width, 20);
        l->setTextAlign(align);
        array[std::size_t(index)] = l;
        return l;
    };
    // The table holds the addresses of the slider members, so the loop can fill Syears to Sminutes
    // without naming them.
    const struct {
        const char *name;
        int minimum, maximum;
        Slider **slider;
        void (WAxisParameters::*changed)();
    } rows[] = {
        {"Years:", 4, 10, &Syears, &WAxisParameters::Syears_ValueChanged},
        {"Months:", 3, 10, &Smonths, &WAxisParameters::Smonths_ValueChanged},
        {"Days:", 36, 360, &Sdays, &WAxisParameters::Sdays_ValueChanged},
        {"Hours:", 4, 10, &Shours, &WAxisParameters::Shours_ValueChanged},
        {"Minutes:", 4, 10, &Sminutes, &WAxisParameters::Sminutes_ValueChanged},
    };
    static const char *const sliderNames[] = {"Syears", "Smonths", "Sdays", "Shours", "Sminutes"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 26 pixels apart: row 2, days, sits at 62 + 52 = 114, the same height the
        // "(hours)" label works out for itself below.
        const int top = 62 + 26 * i;
        const auto &row = rows[i];
        label(StaticText2, "StaticText2", i, QString::fromLatin1(row.name), 10, top, 80, Label::AlignRight);
        auto *s = add(new Slider(Qt::Horizontal), QString::fromLatin1(sliderNames[i]), -1, 98, top, 216, 20);
        s->setRange(row.minimum, row.maximum);
        s->setLineStep(1);
        s->setPageStep(1);
        s->setTickPosition(QSlider::NoTicks);
        s->setLiveScroll(true);
        // The handler is attached after setRange, since a value change during setup would reach
        // showValue while slider pointers and value labels are still null. It copies the method
        // pointer because the row table is gone once this method returns.
        s->ValueChanged = [this, changed = row.changed] { (this->*changed)(); };
        *row.slider = s;
        label(StaticText2, "StaticText2", 5 + i, QStringLiteral(">="), 318, top, 26, Label::AlignRight)->setBold(true);
        // This text only stands in until showValue writes the slider's number over it.
        label(Stvalues, "Stvalues", i, i == 2 ? QStringLiteral("99") : QStringLiteral("Untitled"), 350, top, 34,
              Label::AlignLeft);
    }
    label(StaticText2, "StaticText2", 12, QStringLiteral("(hours)"), 384, 62 + 26 * 2, 44, Label::AlignLeft);

    auto button = [&](const char *name, const char *caption, int left, void (WAxisParameters::*action)()) {
        auto *b = add(new QPushButton(QString::fromLatin1(caption)), QString::fromLatin1(name), -1, left, 204, 85, 22);
        connect(b, &QPushButton::clicked, this, [this, action] { Application::guarded([&] { (this->*action)(); }); });
        return b;
    };
    PushButton3 = button("PushButton3", "defaults", 14, &WAxisParameters::PushButton3_Action);
    PushButton2 = button("PushButton2", "cancel", 114, &WAxisParameters::PushButton2_Action);
    DefaultButtons::setCancel(PushButton2, true);
    PushButton1 = button("PushButton1", "set", 228, &WAxisParameters::PushButton1_Action);
    PushButton1->setDefault(true);
    PushButton4 = button("PushButton4", "set", 330, &WAxisParameters::PushButton4_Action);
    label(StaticText2, "StaticText2", 10, QStringLiteral("(Window)"), 228, 230, 85, Label::AlignCenter);
    label(StaticText2, "StaticText2", 11, QStringLiteral("(File)"), 330, 230, 85, Label::AlignCenter);

    // Tab goes from the sliders to "set" (Window) first, which differs from the left-to-right
    // order of the buttons.
    QWidget *order[] = {Syears, Smonths, Sdays, Shours, Sminutes, PushButton1, PushButton2, PushButton3, PushButton4};
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);
}

std::vector<Slider *> WAxisParameters::sliders() const
{
    return {Syears, Smonths, Sdays, Shours, Sminutes};
}

// At every activation: moves not yet applied give way to the window's values.
void WAxisParameters::Event_Activate()
{
    if (!m_timeline)
        return;
    const NewTimelineW &w = *m_timeline;
    // Units 1 to 5 stand for rows 0 to 4, so unit 3 marks "Days:"; with a number outside that
    // range no row is marked here.
    const int unit = w.z1lineEndPointsAtNearest;
    if (unit >= 1 && unit <= 5) {
        QFont f = StaticText2[std::size_t(unit - 1)]->font();
        f.setBold(true);
        f.setItalic(true);
        StaticText2[std::size_t(unit - 1)]->setFont(f);
    }
    const int values[] = {w.AxisResYear, w.AxisResMonth, w.AxisResDay, w.AxisResHour, w.AxisResMin};
    const auto all = sliders();
    for (int i = 0; i < 5; ++i)
        all[std::size_t(i)]->setValue(values[i]);
    // The labels are written explicitly, so they are right even for a slider that already held its
    // value and reported no change.
    for (int i = 0; i < 5; ++i)
        showValue(i);
}

// The label shows what the slider holds, so a document's value outside
// the slider's range shows as the value "set" would apply.
void WAxisParameters::showValue(int row)
{
    // With 400 hours held for days, the slider stops at its maximum of 360 and the label reads
    // 360.
    Stvalues[std::size_t(row)]->setText(QString::number(sliders()[std::size_t(row)]->Value()));
}

// Each handler passes its own row index, which must match the slider's place in sliders().
void WAxisParameters::Syears_ValueChanged() { showValue(0); }
void WAxisParameters::Smonths_ValueChanged() { showValue(1); }
void WAxisParameters::Sdays_ValueChanged() { showValue(2); }
void WAxisParameters::Shours_ValueChanged() { showValue(3); }
void WAxisParameters::Sminutes_ValueChanged() { showValue(4); }

void WAxisParameters::PushButton1_Action()
{
    // The arguments go from the largest unit to the smallest, days still counted in hours. Without
    // a timeline the values are dropped and the sheet just closes.
    if (m_timeline)
        m_timeline->AxisparametersReset(Syears->Value(), Smonths->Value(), Sdays->Value(), Shours->Value(),
                                        Sminutes->Value());
    Close();
}

void WAxisParameters::PushButton2_Action()
{
    Close();
}

void WAxisParameters::PushButton3_Action()
{
    // The defaults equal the sliders' minimums (4, 3, 36, 4, 4), so every slider goes to the low
    // end of its range. Nothing is stored until a "set" button is pressed.
    const auto all = sliders();
    for (int i = 0; i < 5; ++i)
        all[std::size_t(i)]->setValue(kDefaults[std::size_t(i)]);
    for (int i = 0; i < 5; ++i)
        showValue(i);
}

// The document's values change with a save still to come: the document
// counts as changed, so closing it asks.
void WAxisParameters::PushButton4_Action()
{
    using namespace ParametersModule;
    // The document's values are written even when there is no timeline to receive them.
    AxisResYearFile = Syears->Value();
    AxisResMonthFile = Smonths->Value();
    AxisResDayFile = Sdays->Value();
    AxisResHourFile = Shours->Value();
    AxisResMinFile = Sminutes->Value();
    App::theFileIsChanged = true;
    // This comes last because it closes the sheet after giving the window the same values.
    PushButton1_Action();
}

// Escape presses "cancel" (never "defaults"), Return "set" (Window).
bool WAxisParameters::Event_KeyDown(const QString &key)
{
    return DefaultButtons::pressFor(surface(), key);
}

void WAxisParameters::Event_EnableMenuItems()
{
    // The help item is looked up only when a menu bar exists, as deref needs a real item.
    if (App::MenuBar())
        deref(ZORVHelpWindow()).setEnabled(true);
}

bool WAxisParameters::_ZORVHelpWindow_Action()
{
    const QStringList lines{
        QStringLiteral("ZORV decides whan units to use for the timeline based on the timeline's length."),
        QStringLiteral("Use the sliders to modify the settings for this decision."),
        QStringLiteral("The current Unit used is set in Bold and italic"),
        QStringLiteral("Settings only make a difference when one is close to a change in units for the timeline length."),
        QStringLiteral("In this version, you will have to look at the axis on the window's timeline to judge what you want to do."),
        QStringLiteral("Feed back welcome on this 'beta feature'"),
    };
    WHelp::ShowText(QStringLiteral("Axis Parameters Help"), lines.join(CR));
    return false;
}
