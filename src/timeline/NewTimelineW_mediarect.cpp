// The media rectangle of either view: a Ctrl-Alt drag over the canvas
// shows a grey, half-transparent rectangle centred on the press and as
// large as the drag's distances, and the release stores it as the view's
// rectangle for record pictures fitted to it. The feedback is drawn into
// the view's overlay at the overlay's origin; white wipes it, as white is
// the overlay's clear.
#include "timeline/NewTimelineW.h"

#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"

namespace {

const Color overlayGrey = RGB(50, 50, 50);
const Color overlayWhite = RGB(255, 255, 255);

void paintOverlay(Picture &overlay, RectShape &shape, const Color &colour, double fill)
{
    shape.FillColor = colour;
    shape.Fill = fill;
    overlay.graphics().DrawObject(shape, 0, 0);
}

} // namespace

// The clock takes a fresh shape; the line goes on with the window's one.
void NewTimelineW::startMediaRectangle(bool clock, int x, int y)
{
    deref(clock ? Ccircle : CLine).setMouseCursor(Qt::SizeFDiagCursor);
    if (clock || !Background_rectshape)
        Background_rectshape = std::make_shared<RectShape>();
    holdx = x;
    holdy = y;
    RectShape &shape = *Background_rectshape;
    shape.Fill = 50;
    shape.FillColor = overlayGrey;
    shape.BorderWidth = 0;
    shape.BorderColor = overlayWhite;
}

void NewTimelineW::dragMediaRectangle(bool clock, int x, int y)
{
    const std::shared_ptr<Picture> &overlay = clock ? cdrawbuffer : drawbuffer;
    if (!overlay || !Background_rectshape)
        return;
    RectShape &shape = *Background_rectshape;
    paintOverlay(*overlay, shape, overlayWhite, 100);
    shape.X = holdx;
    shape.Y = holdy;
    shape.Width = x - holdx;
    shape.Height = y - holdy;
    paintOverlay(*overlay, shape, overlayGrey, 50);
    deref(clock ? Ccircle : CLine).Refresh();
}

void NewTimelineW::endMediaRectangle(bool clock, int x, int y)
{
    const std::shared_ptr<Picture> &overlay = clock ? cdrawbuffer : drawbuffer;
    if (overlay && Background_rectshape) {
        paintOverlay(*overlay, *Background_rectshape, overlayWhite, 100);
        deref(clock ? Ccircle : CLine).Refresh();
    }
    setMediaRectangle(clock, holdx, holdy, x, y);
}
