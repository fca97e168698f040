// The picker's buttons: "save" writes the choices into its timeline window
// and redraws the axis, "Make Default" makes them the document's axis
// defaults, "cancel" writes nothing.

#include "timeline/WaxisPicker.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "platform/CheckBox.h"
#include "platform/Line.h"
#include "platform/PopupMenu.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "timeline/NewTimelineW.h"

namespace {

constexpr int ZeroTimeOption = 2; // "± Time"

} // namespace

// False, with the error mark shown, when the time zero is no date.
bool WaxisPicker::checkTimeZero(const QString &zero)
{
    if (timeZeroIsDate(zero))
        return true;
    stbaddata->show();
    stbaddata->setEnabled(true);
    return false;
}

// A refused entry leaves the window as it was and the picker open. The axis
// strip changes height when the label lines differ from the window's.
void WaxisPicker::PushButton1_Action()
{
    NewTimelineW &w = timeline();
    if (TabPanel1->Value() == 1 && !checkByDates())
        return;
    const int option = PMTextOptions->ListIndex();
    if (option == ZeroTimeOption) {
        const QString zero = getAxisZeroTime();
        if (!checkTimeZero(zero))
            return;
        w.AxisZeroTime = zero;
    }
    const bool twoLines = option != 0;
    w.AxisChanged = twoLines != w.AxisTwoLines;
    w.AxisTwoLines = twoLines;
    w.myaxiscolor = Line1->BorderColor;
    w.mybccolor = Sbc->TextColor();
    w.myadcolor = sad->TextColor();
    w.AxisIsByDate = TabPanel1->Value() != 0;
    if (w.AxisIsByDate) {
        w.AxisbyDateStart = BydatesReturnStart;
        w.AxisByDateAdd = BydatesReturnAdd;
    } else {
        w.AxisHashWidth = SaxisWidth->Value();
        w.AxisIsCentered = CBcentered->Value();
    }
    w.AxisTextOption = option;
    w.redoAxis();
    Close();
}

// The colours are always taken; a time zero that is no date stops the rest.
// The defaults travel in the document, which therefore counts as changed.
void WaxisPicker::PushButton2_Action()
{
    using namespace GraphicsModule;
    AxisColor = Line1->BorderColor;
    ADColor = sad->TextColor();
    BCColor = Sbc->TextColor();
    App::theFileIsChanged = true;
    const QString zero = getAxisZeroTime();
    const int option = PMTextOptions->ListIndex();
    if (option == ZeroTimeOption) {
        if (!checkTimeZero(zero))
            return;
        AxisTimeZerodefault = zero;
    }
    AxisTextOptionsDefault = option;
    AxisIsCentereddefault = CBcentered->Value();
    AxisHashWidthDefault = SaxisWidth->Value();
}

void WaxisPicker::PushButton3_Action()
{
    Close();
}
