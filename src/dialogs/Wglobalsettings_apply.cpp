// Applying the "Graphics" page: theapply copies the controls into the
// drawing values and has the timeline windows rebuilt; "Apply", "cancel",
// "default" and "Apply and Done" around it.
//
// Every value the document stores that really changes marks the document
// changed, whichever button applied it, so a change is never lost without
// the save question. A menu without a chosen row keeps the stored value.

#include "dialogs/Wglobalsettings.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/FontList.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/Slider.h"
#include "platform/WaitCursor.h"
#include "timeline/NewTimelineW.h"


#include <array>

namespace {

// Calls fn for every open timeline window.
template <typename Fn> void forEachTimeline(Fn fn)
{
    for (std::size_t i = 0; i < RecordsModule::w_timeline.size(); ++i) {
        if (NewTimelineW *w = RecordsModule::w_timeline[i])
            fn(*w);
    }
}

// The size a size menu offers, or -1 when no row is chosen.
int chosenSize(const PopupMenu *menu)
{
    return menu->ListIndex() < 0 ? -1 : menu->ListIndex() + 8;
}

} // namespace

void Wglobalsettings::theapply()
{
    using namespace GraphicsModule;
    isitafilechange = false;
    App::theErrorWindow = QStringLiteral("12b");
    bool redraw = false;

    const auto font = [&](const PopupMenu *menu, QString &value, bool redraws) {
        if (menu->ListIndex() < 0 || menu->Text().compare(value, Qt::CaseInsensitive) == 0)
            return;
        value = menu->Text();
        isitafilechange = true;
        redraw = redraw || redraws;
    };
    font(FontMenuAxis(), fontaxis, true);
    font(FontMenuRecords(), fontnames, true);
    font(FontMenuboxes(), fontboxes, false);

    const int eventSize = chosenSize(PMeSize());
    if (eventSize > 0 && eventSize != fontEventsize) {
        fontEventsize = eventSize;
        redraw = isitafilechange = true;
        forEachTimeline([](NewTimelineW &w) { w.clockeventflag = false; });
    }
    // The clock margin follows the span size only when that size changes:
    // a margin the user set stays through every other apply and cancel.
    const int spanSize = chosenSize(PMsSize());
    if (spanSize > 0 && spanSize != FontSpanSize) {
        FontSpanSize = spanSize;
        redraw = isitafilechange = true;
        forEachTimeline([](NewTimelineW &w) { w.cmargin = 2 * FontSpanSize; });
    }
    const int boxSize = chosenSize(PMboxsize());
    if (boxSize > 0 && boxSize != fontboxsize) {
        fontboxsize = boxSize;
        isitafilechange = true;
    }

    if (IsTheInvertColorchanged) {
        IsTheInvertColorchanged = false;
        redraw = applyColors() || redraw;
    }
    timelinetoggle(redraw);
    if (isitafilechange)
        App::theFileIsChanged = true;
}

// Stores the six colour values from the sliders and recomputes every span's
// text colour; false (with the message) for the one combination that makes
// text the colour of its fill.
bool Wglobalsettings::applyColors()
{
    using namespace GraphicsModule;
    const int offsets[] = {SliderRED()->Value(), SliderGREEN()->Value(), SliderBLUE()->Value()};
    const int percents[] = {Sliderpercentred()->Value(), Sliderpercentgreen()->Value(), Sliderpercentblue()->Value()};
    if (offsets[0] == 0 && offsets[1] == 0 && offsets[2] == 0 && percents[0] == 100 && percents[1] == 100
        && percents[2] == 100) {
        Dialogs::MsgBox(QStringLiteral("Can't use:  These Fill Color Offset Values will make text color same as "
                                       "background color."),
                        this);
        return false;
    }
    const auto before = std::array{CinvertRED, CinvertGreen, CinvertBlue, cinvertpercentR, cinvertpercentG,
                                   cinvertpercentb, cinvertlowR, cinvertlowG, cinvertlowB,
                                   cinverthighR, cinverthighG, cinverthighB};
    CinvertRED = offsets[0];
    CinvertGreen = offsets[1];
    CinvertBlue = offsets[2];
    cinvertpercentR = percents[0];
    cinvertpercentG = percents[1];
    cinvertpercentb = percents[2];
    setInvertBands();
    const auto after = std::array{CinvertRED, CinvertGreen, CinvertBlue, cinvertpercentR, cinvertpercentG,
                                  cinvertpercentb, cinvertlowR, cinvertlowG, cinvertlowB,
                                  cinverthighR, cinverthighG, cinverthighB};
    if (before != after)
        isitafilechange = true;
    for (int i = 1; i <= RecordsModule::Scount; ++i)
        at(RecordsModule::scolorinv, i) = RecordsModule::getinvertcolor(at(RecordsModule::Scolor, i));
    return true;
}

void Wglobalsettings::timelinetoggle(bool redraw)
{
    if (!redraw)
        return;
    WaitCursor wait;
    forEachTimeline([](NewTimelineW &w) {
        w.z1ParametersHaveChanged = true;
        w.SetUpTimeline();
        w.update();
    });
}

// "Apply": applies and shows the window again, which loads the applied
// values and keeps the held ones.
void Wglobalsettings::PushButton1_Action()
{
    if (aflag) {
        aflag = false;
        return;
    }
    loadstoredvalues = false;
    Hide();
    theapply();
    Show();
    update();
}

// "cancel": the held values, sizes included, go back and are applied, so
// nothing the user did not confirm stays.
void Wglobalsettings::PushButton2_Action()
{
    IsTheInvertColorchanged = false;
    restoreHeldValues();
    loadstoredvalues = true;
    theapply();
    Hide();
}

// "default": the system font, sizes 9, 8, 9 and the start-up colour values,
// in the controls only.
void Wglobalsettings::PushButton3_Action()
{
    if (const int i = FontList::indexOf(GraphicsModule::fontZORVsys); i >= 0) {
        for (PopupMenu *menu : {FontMenuAxis(), FontMenuboxes(), FontMenuRecords()}) {
            if (i < menu->ListCount())
                menu->setListIndex(i);
        }
    }
    PMboxsize()->setListIndex(1);
    PMeSize()->setListIndex(0);
    PMsSize()->setListIndex(1);
    for (Slider *s : {SliderRED(), SliderGREEN(), SliderBLUE()})
        s->setValue(85);
    for (Label *l : {STred(), STgreen(), STblue()})
        l->setText(QStringLiteral("85"));
    for (Slider *s : {Sliderpercentred(), Sliderpercentgreen(), Sliderpercentblue()})
        s->setValue(20);
    for (Label *l : {STpercentred(), STpercentgreen(), STpercentblue()})
        l->setText(QStringLiteral("20%"));
    loadstoredvalues = false;
    update();
}

// "Apply and Done".
void Wglobalsettings::PushButton4_Action()
{
    theapply();
    aflag = true;
    loadstoredvalues = true;
    Hide();
}
