#pragma once
// Captions that fit their controls. Windows are laid out in fixed pixel
// places, but the font that draws a caption is this desktop's, often wider
// than the one the layout was made for. A static text, button, check box or
// radio button whose caption does not fit its laid-out width grows to the
// right, as far as its window and its neighbours let it; where that is not
// enough its font steps down, a pixel at a time, to no less than 8 px. A
// control is never moved left or up, and its text never reaches the next
// control on its right, so nothing is clipped and no two captions overlap.
//
// Each fit starts again from the control's laid-out place and font, so a
// shorter text later does not keep a needlessly small font; a place or font
// that code set since the last fit becomes the new laid-out one.
//
// A fit runs at show, at placement in a shown window and whenever a caption
// changes (the parent's LayoutRequest), on window surfaces, containers and
// group boxes. tests/app/CaptionsFitTest.cpp opens every window and checks
// every caption: a new window goes on its list.

#include <QRect>

class QFont;
class QWidget;

namespace CaptionFit {

// The smallest font the fitting steps down to, in pixels.
constexpr int MinimumPixelSize = 8;

// Whether control shows a caption that fitting looks after (labels, push,
// check and radio buttons).
bool isCaption(const QWidget *control);

// The size control needs to show its whole caption in font; an empty size
// for controls that are not captions.
QSize neededSize(const QWidget *control, const QFont &font);

// Whether control's caption fits its present size in its present font.
bool fits(const QWidget *control);

// Fits one caption control where it was placed (any parent: a window's
// surface, a container or a group box).
void fit(QWidget *control);

// Fits every caption among parent's direct children.
void fitAll(QWidget *parent);

// A control that a later step shows where it was laid out (a panel's button
// for its next step) keeps its place while hidden: captions on its left
// leave its room as if it showed.
void keepPlace(QWidget *control);

// Where control's caption is drawn: the part of its place its text covers
// in its font and alignment; empty for controls that show no caption.
QRect textExtent(const QWidget *control);

// The place control had before fitting last changed it (its own geometry
// when fitting never did).
QRect laidOutGeometry(const QWidget *control);

} // namespace CaptionFit
