// What every new timeline window holds before its first build: margins,
// filters, the axis settings copied from the document's axis defaults,
// colours, placeholder pictures and the shapes reused by the selection, the
// tape measure and the stamps. Nothing is drawn and no record is read.
#include "timeline/NewTimelineW.h"

#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "platform/ArcShape.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/Group2D.h"
#include "platform/Line.h"
#include "platform/Placard.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"

namespace {

const Color white = RGB(255, 255, 255);

// Fill, border and border width of a shape that outlines a selection.
template <class S> std::shared_ptr<S> outline(double fill, double border, double width, const Color &borderColor)
{
    // FillColor is not set here; a caller that needs one sets it on the returned shape, as
    // stampselRect, Grect and the two Garc shapes do.
    auto s = std::make_shared<S>();
    s->Fill = fill;
    s->Border = border;
    s->BorderWidth = width;
    s->BorderColor = borderColor;
    return s;
}

} // namespace

void NewTimelineW::Event_Open()
{
    const int W = Width();
    const int H = Height();
    Background_rectshape = std::make_shared<RectShape>();
    Background_user_X = Background_User_Y = 10;
    Background_user_width = Background_user_height = 90;
    backgroundC_user_X = backgroundC_user_Y = 10;
    backgroundC_user_width = backgroundC_user_height = 90;
    tapearc = outline<ArcShape>(0, 100, 5, RGB(255, 0, 255));
    AngleCircleExtraSpace = 150;
    makePlaceholderPictures();
    w_action_E = QStringLiteral("ALL;");
    w_action_S = QStringLiteral("ALL;");
    setAxisDefaults();
    // The clock's canvas starts hidden and disabled, in step with z1isALine being set true below.
    // It still gets the full window geometry, the same as CLine, because presses are read in
    // window coordinates on both.
    Ccircle->setEnabled(false);
    Ccircle->hide();
    Ccircle->setGeometry(0, 0, W, H);
    CLine->setGeometry(0, 0, W, H);
    dummyimagewidth = W;
    marginL = 30;
    emarginTop = 15;
    overlapTrue = true;
    stampselRect = outline<RectShape>(0, 100, 2, RGB(0, 0, 0));
    stampselRect->FillColor = white;
    GMhashfraction = ExtInteger();
    Eventheight = 150;
    // Derived from Eventheight, so that must be assigned first: 150 - 15 = 135. The 15 is a
    // separate literal from emarginTop, and changing one does not move the other.
    marginT = Eventheight - 15;
    cycletotal = 1;
    cyclehold = 0;
    myaxiscolor = GraphicsModule::AxisColor;
    mybccolor = GraphicsModule::BCColor;
    myadcolor = GraphicsModule::ADColor;
    circledateflag = false;
    clockeventflag = false;
    cbufferLeft = cbuffertop = 0;
    // At scale 1, step() walks the line view's records and CLine_MouseDown notes Xforstretch; at
    // another scale the line view does neither.
    imageMultiply = 1;
    z1isALine = true;
    Lineleft = eHeight = 0;
    cmargin = 20;
    ccenter = Point(0, 0);
    crect = Rect(0, 0, 50, 50);
    ShowallFlagEvents = ShowallFlagSpans = true;
    makeSelectionShapes();
}

// 10 x 10 placeholders: the first build replaces them.
void NewTimelineW::makePlaceholderPictures()
{
    const int depth = GraphicsModule::thecolordepth;
    drawbuffer = Picture::Make(10, 10, depth, devicePixelRatioF());
    cdrawbuffer = Picture::Make(10, 10, depth, devicePixelRatioF());
    cbuffer = Picture::Make(10, 10, depth, devicePixelRatioF());
    if (cbuffer)
        cbuffer->setTransparent(1);
    // Make can return null. CLine_MouseDown allows for that with Axisbuffer and falls back to
    // axisheight.
    Ebuffer = Picture::Make(10, 10, 0);
    Sbuffer = Picture::Make(10, 10, 0);
    Axisbuffer = Picture::Make(10, 10, 0);
}

// A default tick width wider than a third of the window falls back to 30.
void NewTimelineW::setAxisDefaults()
{
    AxisTextOption = GraphicsModule::AxisTextOptionsDefault;
    AxisIsCentered = GraphicsModule::AxisIsCentereddefault;
    // The fallback is a fixed 30, not a third of the window. In a window 300 wide a default of 100
    // is kept, since the comparison is strict, and 101 becomes 30.
    AxisHashWidth = double(Width()) / 3 < GraphicsModule::AxisHashWidthDefault ? 30
                                                                              : GraphicsModule::AxisHashWidthDefault;
    AxisZeroTime = GraphicsModule::AxisTimeZerodefault;
    // The seconds are worked out from the string copied just above, so the order matters. With
    // another option AxisZeroTimesecs is left as it was; option 2 is also the one under which
    // lineAxisReadout adds its "T =" distance.
    if (AxisTextOption == 2)
        AxisZeroTimesecs = ParametersModule::GetSeconds(AxisZeroTime);
    AxisResYear = ParametersModule::AxisResYearFile;
    AxisResMonth = ParametersModule::AxisResMonthFile;
    AxisResDay = ParametersModule::AxisResDayFile;
    AxisResHour = ParametersModule::AxisResHourFile;
    AxisResMin = ParametersModule::AxisResMinFile;
}

// No shape gets a position here and neither group gets a member, so these objects show nothing
// until a selection fills them in.
void NewTimelineW::makeSelectionShapes()
{
    GECstr = std::make_shared<StringShape>();
    GECstr->TextSize = 9;
    GECrect = outline<RectShape>(100, 0, 1, RGB(0, 0, 0));
    GECrect->Height = 13;
    GELrect = outline<RectShape>(100, 0, 1, RGB(0, 0, 0));
    // Tied to the text size given to GELstr below: a size of 10 makes the box 14 high. Change the
    // two together.
    GELrect->Height = GraphicsModule::fontEventsize + 4;
    GELstr = std::make_shared<StringShape>();
    GELstr->TextFont = GraphicsModule::fontnames;
    GELstr->TextSize = GraphicsModule::fontEventsize;
    // showLineViewOnly attaches these groups to drawbuffer and cdrawbuffer, so they have to exist
    // before it runs.
    Gline = std::make_shared<Group2D>();
    Gcircle = std::make_shared<Group2D>();
    Grect = outline<RectShape>(0, 100, 3, white);
    Grect->FillColor = white;
    Grect->Height = 12;
    Garc1 = outline<ArcShape>(0, 100, 3, white);
    Garc1->FillColor = white;
    Garc2 = outline<ArcShape>(0, 100, 3, white);
    Garc2->FillColor = white;
    GarcL1 = outline<CurveShape>(100, 100, 3, white);
    GarcL2 = outline<CurveShape>(100, 100, 3, white);
}

// Puts the widgets and overlays into the state of the line view. It does not touch z1isALine,
// which the caller has to keep in step.
void NewTimelineW::showLineViewOnly()
{
    for (const auto &picture : {drawbuffer, cdrawbuffer}) {
        if (picture)
            picture->graphics().ClearRect(0, 0, picture->Width(), picture->Height());
    }
    Ccircle->hide();
    Ccircle->setEnabled(false);
    CLine->show();
    CLine->setEnabled(true);
    if (drawbuffer)
        drawbuffer->setObjects(Gline);
    if (cdrawbuffer)
        cdrawbuffer->setObjects(Gcircle);
    // Hiding the two placards also matters to _newevent_Action, which takes a date only from a
    // readout that is not hidden. The list type is spelled out because the widgets are of
    // different classes, from which no common element type would be deduced.
    for (QWidget *readout : std::initializer_list<QWidget *>{PlacardLineplot, placardCirclePlot, linecircleplot,
                                                             lineforplot}) {
        readout->setEnabled(false);
        readout->hide();
    }
}
