#pragma once
// Drawing settings shared by every timeline window, picture window, list and
// dialog: fonts and sizes, axis colours and defaults, the readable text colour
// on coloured boxes, scratch values of the drawing code, and the axis handed
// from a timeline window to the picture window made from it. The settings
// travel in each document; a new document keeps those of the one before.

#include "platform/Color.h"
#include "platform/ExtFloat.h"
#include "platform/Geometry.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// Vector shapes and pictures of the drawing layer; the drawing code makes them.
class Picture;
class StringShape;
class CurveShape;
class RectShape;
class OvalShape;
class ArcShape;

namespace GraphicsModule {

// ---- Fonts and sizes ----
inline QString fontZORVsys;              // the system font's name, learned at start-up
inline QString fontaxis;                 // font of axis labels
inline QString fontnames;                // font of record names on timelines, lists and pictures
inline QString fontboxes;                // font of the record panel, notes and text boxes
inline bool fontinitializedone = false;  // the font names are set (start-up sets them from the system font only while false)
inline int fontAxisSize = 9;             // text size of axis labels
inline int fontEventsize = 9;            // text size of event names
inline int FontSpanSize = 10;            // text size of span names; a span level is FontSpanSize + 3 pixels high
inline int fontboxsize = 10;             // text size of the record panel and note boxes

// ---- Axis colours and the document's axis defaults ----
inline Color AxisColor = RGB(100, 100, 100); // axis line and labels
inline Color BCColor = RGB(180, 100, 100);   // axis before year 0
inline Color ADColor = RGB(100, 100, 180);   // axis from year 0 on
inline int AxisHashWidthDefault = 30;        // spacing of axis ticks in pixels
inline bool AxisIsCentereddefault = false;   // the axis picker's centring setting
inline int AxisTextOptionsDefault = 0;       // the axis picker's label option
inline QString AxisTimeZerodefault;          // the axis picker's time zero
inline bool DoTheCircle = true;              // timeline windows also draw the clock view

// ---- Text colour on coloured boxes: per component a mid-grey band and a shift ----
inline int CinvertRED = 85;          // shift of a red component inside its band (-255 to 255 offered)
inline int CinvertGreen = 85;        // shift of a green component inside its band
inline int CinvertBlue = 85;         // shift of a blue component inside its band
inline int cinvertpercentR = 20;     // width of the red band in percent of the range (0 to 100)
inline int cinvertpercentG = 20;     // width of the green band
inline int cinvertpercentb = 20;     // width of the blue band
inline int cinvertlowR = 102;        // lower bound of the red band
inline int cinvertlowG = 102;        // lower bound of the green band
inline int cinvertlowB = 102;        // lower bound of the blue band
inline int cinverthighR = 153;       // upper bound of the red band
inline int cinverthighG = 153;       // upper bound of the green band
inline int cinverthighB = 153;       // upper bound of the blue band

// ---- Pictures and the screen ----
inline int thecolordepth = 32;           // colour depth of the windows' off-screen pictures
inline bool canitspeek = true;           // speech is offered in the menus
inline bool wtimelineisnewfile = false;  // a document was just loaded: the next timeline resize skips its set-up once

// ---- Scratch values of the drawing and hit-test code (nothing carries between drawings) ----
inline Point pp;                       // clock-view geometry and hit tests
inline Point p;                        // clock-view geometry and hit tests
inline Point p1;                       // clock-view geometry and hit tests
inline Point p2;                       // clock-view geometry and hit tests
inline Rect GMcrect{0, 0, 50, 50};     // rectangle of the clock view's hit test
inline ExtFloat exF1;                  // seconds of the first date of the last date subtraction; drawing scratch
inline ExtFloat exF2;                  // seconds of the second date of the last date subtraction; drawing scratch
// Two working lists of span indices (columns 0 and 1) used in turn while spans
// are packed into levels; [0][c] holds the length of list c. Sized with the spans.
inline std::vector<std::array<int, 2>> GMSG(51);
inline int GMcyclesDrawn = 0;          // cycles drawn by the clock view's last span drawing
inline Color cinvert = RGB(0, 0, 0);   // label colour of the span being drawn
inline int sldiff = 0;                 // offset of the span label being placed

// ---- Scratch shapes and the text-measuring picture (nil until the drawing code makes them) ----
inline std::shared_ptr<Picture> TextBuffer;    // 20 by 300 picture whose graphics measure text widths in the fonts above
inline std::shared_ptr<StringShape> aStr;      // text shape of axis labels and record names
inline std::shared_ptr<CurveShape> aLine;      // line shape of the axis, ticks and leader lines
inline std::shared_ptr<RectShape> arect;       // span bar shape
inline std::shared_ptr<OvalShape> acircle;     // oval shape of the clock view
inline std::shared_ptr<ArcShape> aArc;         // span arcs of the clock view

// ---- Record panel geometry, shared by all timeline windows (0 until first moved) ----
inline int zzeditfieldleft = 0;
inline int zzeditfieldtop = 0;
inline int zzeditfieldwidth = 0;
inline int zzeditfieldheight = 0;

// ---- Axis handed from a timeline window's axis drawing to its picture window ----
inline QString AxisHeaderStart;          // date text at the start of the axis
inline QString AxisHeaderEnd;            // date text at the end of the axis
inline QString AxisHeaderStartTime;      // time part of the start text
inline QString AxisHeaderEndTime;        // time part of the end text
inline std::vector<int> AxisPicPoints(1);      // x of each axis tick
inline std::vector<QString> AxisPicLabelT(1);  // upper label of each tick
inline std::vector<QString> AxisPicLabelB(1);  // lower label of each tick
inline std::vector<Color> AxisPicColor(1, RGB(0, 0, 0)); // colour of each tick's labels

// The colour as text: red, green and blue in decimal joined by "," ("95,95,95").
QString packColor(const Color &c);
// The colour of a colour text; missing or unreadable fields read 0 and every
// field is limited to 0..255, so damaged text still gives a valid colour.
Color UnpackColor(const QString &t);

// Bounds of a mid-grey band percent wide around 127.5, fraction dropped:
// 20 gives 102..153, 30 gives 89..165.
int invertBandLow(int percent);
int invertBandHigh(int percent);
// Derives the six band bounds from the three band percentages; run whenever
// the percentages are set (start-up, document reader, settings window).
void setInvertBands();

// The drawing scratch's share of the reset to an empty document: new points
// at (0, 0) and the hit-test rectangle (0, 0, 50, 50).
void resetScratchObjects();

} // namespace GraphicsModule
