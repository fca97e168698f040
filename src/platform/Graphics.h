#pragma once
// A drawing surface with the framework's pen and text settings: the pixels
// of a picture, the retained drawing of a vector picture, or a canvas while
// it paints. Text sizes are pixel sizes; the font "System" (or none) is the
// application's font. Coordinates are pixels from the top-left corner; text
// is drawn with its baseline at y.
//
// On scaled screens the drawing fonts ask for vertical hinting (makeFont), as
// scale 1 draws them; the toolkit would draw them unhinted a fraction of a
// point lower, and the spans part, replayed a pixel a point from its
// recordings, would no longer be scale 1's picture and size.

#include "platform/Color.h"

#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Object2D;
struct PlacedShape;
class Picture;
class QImage;
class QPaintDevice;
class QPainter;

class Graphics {
public:
    // Draws through a painter someone else owns (a canvas's paint).
    Graphics(QPainter *painter, int width, int height);
    // Draws onto the device openDevice gives, asked each time a painter is
    // opened (on first use and after end()); changed runs after every
    // drawing call.
    Graphics(std::function<QPaintDevice *()> openDevice, int width, int height, std::function<void()> changed);
    ~Graphics();
    Graphics(const Graphics &) = delete;
    Graphics &operator=(const Graphics &) = delete;

    Color ForeColor = RGB(0, 0, 0);
    int PenWidth = 1;
    int PenHeight = 1;
    QString TextFont;
    double TextSize = 0; // pixels; 0 is the system size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double w, double h);
    void FillRect(double x, double y, double w, double h);
    // Back to the surface's blank state: white on a picture.
    void ClearRect(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);
    void DrawString(const QString &text, double x, double baseline);

    // Measures in the current text settings.
    double StringWidth(const QString &text) const;
    double TextHeight() const;
    double TextAscent() const;
    // Height of text wrapped at width.
    double StringHeight(const QString &text, double width) const;

    // Draws the whole picture with its top-left corner at (x, y).
    void DrawPicture(const Picture &picture, double x, double y);
    // Draws the source rectangle of the picture scaled into the destination.
    void DrawPicture(const Picture &picture, double x, double y, double w, double h, double sx, double sy,
                     double sw, double sh);
    // Draws an image with its top-left corner at (x, y), at its device
    // pixel ratio (a cached rendering of a picture).
    void DrawImage(const QImage &image, double x, double y);
    // Draws a shape or group moved by (x, y).
    void DrawObject(const Object2D &shape, double x = 0, double y = 0);

    // A surface whose shapes may wait (a picture drawn only when its pixels
    // are needed): take is offered each shape DrawObject is given and keeps
    // it (true) or lets it be drawn now; settle runs before any other
    // drawing or the end of the painter, and draws the kept shapes in order
    // through drawObjectNow.
    void deferObjects(std::function<bool(const Object2D &, double, double)> take, std::function<void()> settle);
    // Draws a shape now, as DrawObject draws it when none may wait.
    void drawObjectNow(const Object2D &shape, double x, double y);
    // Draws shapes now, in order, as drawObjectNow would one by one.
    void drawObjectsNow(const std::vector<PlacedShape> &shapes);

    // The font of the current text settings.
    QFont font() const;
    // The font the framework's settings name, at a pixel size.
    static QFont makeFont(const QString &name, double pixelSize, bool bold = false, bool italic = false,
                          bool underline = false);

    // Ends the painter this surface opened (before someone reads the pixels).
    void end();

private:
    QPainter &painter();
    void prepareLine(QPainter &p) const;
    void changed();

    QPainter *m_external = nullptr;
    std::function<QPaintDevice *()> m_openDevice;
    std::unique_ptr<QPainter> m_own;
    int m_width = 0;
    int m_height = 0;
    std::function<void()> m_changed;
    std::function<bool(const Object2D &, double, double)> m_take;
    std::function<void()> m_settle;
};
