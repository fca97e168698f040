#pragma once
// The common settings of every vector shape: a position, a rotation in
// radians clockwise about that position, a scale, and fill and border given
// as opacities from 0 (none) to 100 (solid). Each shape says what its
// position means (the centre of a rectangle, the middle of a string's
// baseline, the start of a line).
//
// A shape undoes only its placement after drawing: each sets the pen and brush
// it uses, and whoever draws shapes keeps its painter state around them.
// drawDirect draws a shape straight into image pixels where it can
// (ShapeDrawing.h); cloneIn copies it into a ShapeArena (a picture's waiting
// shapes).

#include "platform/Color.h"

#include <memory>
#include <vector>

class ImageBlit;
class QPainter;
class ShapeArena;

class Object2D {
public:
    virtual ~Object2D() = default;

    double X = 0;
    double Y = 0;
    double Rotation = 0; // radians, clockwise (the screen's y grows downwards)
    double Scale = 1;
    double Fill = 100;   // opacity of the fill, 0..100
    double Border = 100; // opacity of the border, 0..100
    Color FillColor = RGB(0, 0, 0);
    Color BorderColor = RGB(0, 0, 0);
    double BorderWidth = 1;

    // Draws the shape with its position moved by (dx, dy).
    void draw(QPainter &painter, double dx, double dy) const;
    // Draws the shape moved by (dx, dy) straight into target's pixels, as
    // draw would through the target's painter; false, with nothing drawn,
    // when this shape cannot be drawn so (then draw it through the painter).
    virtual bool drawDirect(ImageBlit &target, double dx, double dy) const;
    // A copy that later changes to this shape leave alone.
    virtual std::shared_ptr<Object2D> clone() const = 0;
    // The same copy, made in arena where the shape's kind can be.
    virtual std::shared_ptr<Object2D> cloneIn(ShapeArena &arena) const;

protected:
    // Draws in the shape's own frame: its position is the origin, rotation
    // and scale are already applied.
    virtual void drawShape(QPainter &painter) const = 0;

    // The fill colour at the fill opacity; none when Fill is 0.
    QColor fillWithOpacity() const;
    // The border colour at the border opacity.
    QColor borderWithOpacity() const;
    // Sets the painter's pen to the border (none when Border or its width is 0).
    void useBorderPen(QPainter &painter) const;
    // Sets the painter's brush to the fill (none when Fill is 0).
    void useFillBrush(QPainter &painter) const;
    bool hasBorder() const { return Border > 0 && BorderWidth > 0; }
};

// A shape to be drawn moved by (x, y).
struct PlacedShape {
    std::shared_ptr<Object2D> shape;
    double x = 0;
    double y = 0;
};

// Draws shapes in order straight into the painter's pixels wherever it
// can, else through the painter (see ShapeDrawing.h).
void drawShapes(QPainter &painter, const std::vector<std::shared_ptr<Object2D>> &shapes);
void drawShapes(QPainter &painter, const std::vector<PlacedShape> &shapes);

// Opacity 0..100 as an alpha 0..255.
int opacityToAlpha(double opacity);
