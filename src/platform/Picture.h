#pragma once
// An off-screen picture. A pixel picture (depth 16 or 32: the depth is kept
// as a value only, the pixels are always 32-bit with alpha) starts white;
// a vector picture (depth 0) has no pixels and keeps what its graphics draw
// as a retained drawing. Every picture has an object group drawn over its
// content whenever the picture is drawn somewhere.
//
// Transparent (1) makes the picture's white transparent where it is drawn
// into another picture or onto a canvas, so what lies under its white shows.
//
// Making a picture can fail (no memory, a size no surface can have): Make
// then gives a null pointer, never an exception. A test hook forces that.
//
// Sizes and coordinates are the picture's own points. A picture shown on a
// screen of a scale factor above 1 keeps its pixels at that pixel ratio, so
// its text and lines are drawn at the screen's resolution; drawn elsewhere
// (a copy, a printer) it is scaled like any picture.
//
// A transparent picture nothing was drawn into (the line view's overlay) costs
// no pass over its memory and is not drawn. Its whiteless form is kept per
// change, premultiplied, and made in bands of 64 rows for the rows a drawing
// on a widget or an image can reach, counted in the device's pixels (a
// widget's scale factor included): a tall line picture shows a window's height
// of it. A recording or a printer gets every row.
//
// A window's pictures (the timeline's line and clock pictures and their
// overlays) are made at its devicePixelRatioF, Make's last argument; beyond
// four times the pixel limit, or without the memory, a picture has one pixel a
// point. Drawn at another resolution (a copy, a drag, a print, all made at
// scale 1's size) its pixels are blended. The direct blits serve whole-number
// ratios only (ImageBlit.h); kept glyphs (TextWidths::draw) serve every ratio.
// Pixel pictures of 8 MB and more take their pixels from LargeImage.

#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/ShapeArena.h"

#include <QImage>
#include <QPicture>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

class Picture {
public:
    // A new picture, or null when it cannot be made. A pixel picture has
    // pixelRatio pixels to a point each way (a screen's device pixel ratio),
    // or fewer when that many cannot be had; the size limit counts points.
    static std::shared_ptr<Picture> Make(int width, int height, int depth, double pixelRatio = 1);
    // A pixel picture holding image (a picture read from a file); null when
    // it cannot be made. It takes the image's own pixels, converted in place
    // where the form allows: a camera's photo is not held twice. No pixel
    // limit applies: the image exists already, within the limit its reader
    // allowed. Of pixelRatio pixels a point (a photo read at a screen's
    // resolution), its size in points is its pixels' over the ratio.
    static std::shared_ptr<Picture> FromImage(QImage image, double pixelRatio = 1);
    // Tests: while set, a Make for which the hook answers true fails.
    static void setFailureHook(std::function<bool(int width, int height, int depth)> hook);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Depth() const { return m_depth; }
    // Pixels to a point each way: 1 but for a picture made for a screen.
    double PixelRatio() const { return m_ratio; }
    double HorizontalResolution() const { return 72; }
    double VerticalResolution() const { return 72; }
    int Transparent() const { return m_transparent; }
    // Whether the picture is its object group alone: a vector picture that
    // nothing was drawn into.
    bool OnlyShapes() const { return m_depth == 0 && m_recordings.empty(); }
    void setTransparent(int transparent);

    Graphics &graphics();
    // The grey-level mask of a pixel picture: where it is black the pixel
    // shows, where it is white the pixel is hidden, grey fades it. Made
    // black (everything shows) at the first use; null for a vector picture
    // or when it cannot be made.
    std::shared_ptr<Picture> Mask();
    Group2D &Objects() { return *m_objects; }
    const Group2D &Objects() const { return *m_objects; }
    // Makes group the picture's object group (a window keeps its selection
    // shapes in a group it attaches to its picture).
    void setObjects(std::shared_ptr<Group2D> group);
    // Shapes drawn on this pixel picture with DrawObject from now on wait,
    // as copies, until its pixels are needed: read, drawn somewhere, or
    // drawn over by anything else. The pixels are then the same as if they
    // had been drawn at once; a picture dropped unseen never draws them.
    void deferShapes();

    // The colour at one point (the pixel at its middle; a vector picture is
    // rendered first); black outside the picture.
    Color Pixel(int x, int y) const;
    // The pixels (a vector picture rendered onto white), at the picture's
    // pixel ratio (the image's device pixel ratio).
    QImage toImage() const;

    // Draws the source rectangle of the picture into the destination
    // rectangle: pixels (white left out when Transparent) or the retained
    // drawing, then the object group.
    void drawInto(QPainter &painter, const QRectF &dest, const QRectF &source) const;
    // The same onto a printed page nothing has been drawn on yet, where
    // white and transparent look alike: its pixels go into a PDF in far
    // fewer bytes (PagePixels.h).
    void drawOntoBlankPage(QPainter &painter, const QRectF &dest, const QRectF &source) const;
    // The same onto a printed page drawn on already: the pixels that let
    // what is beneath show keep the colours beside them, not black, for a
    // viewer that smooths (PagePixels.h).
    void drawOntoPage(QPainter &painter, const QRectF &dest, const QRectF &source) const;

    // The largest number of pixels a pixel picture made by Make may have,
    // 64 MB (a larger one cannot be made).
    static constexpr qint64 maxPixels = qint64(1) << 24;
    // The longest side of a vector picture (it has no pixels to limit).
    static constexpr int maxVectorSide = 1 << 24;

private:
    Picture(int width, int height, int depth, double ratio);
    enum class Onto { Screen, Page, BlankPage };
    void draw(QPainter &painter, const QRectF &dest, const QRectF &source, Onto onto) const;
    // The pixels to draw, made current at least in rows first to last.
    const QImage &pixelsForDrawing(int first, int last) const;
    // The pixels, whitened if they still wait for it.
    QImage &pixels() const;
    void makeWhitelessPixels(int first, int last) const;
    void makeWhitelessRows(const QImage &source, int begin, int end) const;
    void makeMaskedPixels() const;
    void touched() { ++m_version; }
    void useDeferral();

    int m_width = 0;
    int m_height = 0;
    int m_depth = 0;
    double m_ratio = 1;
    int m_transparent = 0;
    // Pixel pictures. A new picture is white without having been filled:
    // its pixels are whitened when first used (see pixels()), so a large
    // picture nothing is drawn into never touches its memory.
    mutable QImage m_image;
    mutable bool m_whitePending = false;
    // Vector pictures: what their graphics drew, one recording per painter
    // session (a recording cannot be added to once its painter ended).
    std::vector<std::unique_ptr<QPicture>> m_recordings;
    std::unique_ptr<Graphics> m_graphics;
    std::shared_ptr<Group2D> m_objects = std::make_shared<Group2D>();
    bool m_defersShapes = false;
    std::vector<PlacedShape> m_waiting; // in the order they were drawn
    ShapeArena m_waitingShapes;         // where their copies are made: a clock waits with 200,000
    quint64 m_version = 0;       // bumped by every drawing
    mutable QImage m_whiteless;  // the pixels with white made transparent
    mutable quint64 m_whitelessVersion = ~quint64(0);
    // Which bands of whitelessBand rows of m_whiteless are current: a tall
    // picture is mostly drawn a window's height at a time.
    mutable std::vector<char> m_whitelessBands;
    static constexpr int whitelessBand = 64;
    std::shared_ptr<Picture> m_mask;
    mutable quint64 m_whitelessMaskVersion = ~quint64(0);
};
