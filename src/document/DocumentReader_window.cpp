// What a load gives the main timeline window: its frame and record panel
// from the window data, its drawing values, and its axis settings from the
// document's axis defaults.

#include "document/DocumentReader.h"

#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/ScreenPlacement.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

void DocumentReader::applyMainWindow()
{
    NewTimelineW *w = RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0];
    if (!w)
        return;
    const MainWindowData &d = m_mainWindow;
    // The file may hold any number: each is made to fit the screen first.
    if (d.hasFrame)
        w->placeStoredFrame(d.top, d.left, d.height, d.width);
    if (d.hasPanel)
        w->EditField1->setGeometry(pixelsOnScreen(d.panelLeft), pixelsOnScreen(d.panelTop),
                                   pixelsOnScreen(d.panelWidth), pixelsOnScreen(d.panelHeight));
    if (d.hasDrawing) {
        w->Eventheight = pixelsOnScreen(d.eventHeight);
        w->marginT = w->Eventheight - 15;
        w->cmargin = pixelsOnScreen(d.cmargin);
    }
    setMainWindowAxis(*w);
}

void DocumentReader::setMainWindowAxis(NewTimelineW &w)
{
    using namespace GraphicsModule;
    w.imageMultiply = 1;
    w.AxisResDay = ParametersModule::AxisResDayFile;
    w.AxisResMonth = ParametersModule::AxisResMonthFile;
    w.AxisResYear = ParametersModule::AxisResYearFile;
    w.AxisResHour = ParametersModule::AxisResHourFile;
    w.AxisResMin = ParametersModule::AxisResMinFile;
    w.AxisTextOption = AxisTextOptionsDefault;
    w.AxisIsCentered = AxisIsCentereddefault;
    // A window too narrow for three ticks of the default spacing takes 30.
    w.AxisHashWidth = w.Width() / 3.0 >= AxisHashWidthDefault ? AxisHashWidthDefault : 30;
    w.AxisZeroTime = AxisTimeZerodefault;
    // The font globals' reading made the zero time one that can be counted.
    if (AxisTextOptionsDefault == 2)
        w.AxisZeroTimesecs = ParametersModule::GetSeconds(AxisTimeZerodefault);
}
