/*
 * Draws shapes, text and pictures through a QPainter that is either lent by the caller or opened
 * on a device at first use. Drawing methods get it from painter(), set the pen, brush or font they
 * need from the public fields, and report through changed(). With deferObjects a callback may take
 * shapes instead of having them drawn; the settle callback then runs before the painter is next
 * handed out, so that waiting shapes can be drawn ahead of later ones.
 */
#include "platform/Graphics.h"

#include "platform/Object2D.h"
#include "platform/Picture.h"
#include "platform/TextWidths.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

// The painter stays the caller's: end() does not end it, and it must outlive its use here.
Graphics::Graphics(QPainter *painter, int width, int height)
    : m_external(painter), m_width(width), m_height(height)
{
}

// openDevice is not called here but when a painter is first needed, and again for the first
// drawing after end().
Graphics::Graphics(std::function<QPaintDevice *()> openDevice, int width, int height,
                   std::function<void()> changed)
    : m_openDevice(std::move(openDevice)), m_width(width), m_height(height), m_changed(std::move(changed))
{
}

Graphics::~Graphics()
{
    m_settle = nullptr; // waiting shapes of a surface that goes are not drawn
    end();
}

void Graphics::end()
{
    // Settling comes first because it may draw, and so may open the painter that is ended below.
    if (m_settle)
        m_settle();
    if (m_own && m_own->isActive())
        m_own->end();
    m_own.reset();
}

QPainter &Graphics::painter()
{
    // A settle function that draws through this object comes back here and is called again, so it
    // must cope with being entered twice.
    if (m_settle)
        m_settle();
    if (m_external)
        return *m_external;
    if (!m_own)
        m_own = std::make_unique<QPainter>(m_openDevice());
    return *m_own;
}

void Graphics::changed()
{
    if (m_changed)
        m_changed();
}

// An empty name or "System" in any letter case keeps the application's family. Sizes are rounded,
// 13.5 to 14, and a size of 0 or less becomes 12.
QFont Graphics::makeFont(const QString &name, double pixelSize, bool bold, bool italic, bool underline)
{
    QFont f = QApplication::font();
    if (!name.isEmpty() && name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        f.setFamily(name);
    f.setPixelSize(pixelSize > 0 ? int(pixelSize + 0.5) : 12);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // On scaled screens the toolkit draws text unhinted, where a desktop at
    // scale 1 hints it vertically: names would sit a fraction of a point
    // lower and a copy, drawn a pixel a point, would grow by the faint row
    // of a descender. Asking for the vertical hinting keeps the names where
    // scale 1 puts them; at scale 1 the font is left as it was.
    if (qApp && qApp->devicePixelRatio() != 1)
        f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QFont Graphics::font() const
{
    return makeFont(TextFont, TextSize, Bold, Italic, Underline);
}

void Graphics::prepareLine(QPainter &p) const
{
    QPen pen(ForeColor);
    // One pen serves both directions, so the larger size wins: 1 by 3 draws 3 wide. The minimum of
    // 1 matters because Qt takes width 0 as a hairline that ignores scaling.
    pen.setWidth(std::max(1, std::max(PenWidth, PenHeight)));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    // Clears the brush FillOval leaves behind, which would otherwise fill the next outline.
    p.setBrush(Qt::NoBrush);
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    QPainter &p = painter();
    prepareLine(p);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    changed();
}

void Graphics::DrawRect(double x, double y, double w, double h)
{
    QPainter &p = painter();
    prepareLine(p);
    // The outline lies inside the rectangle, as the fill does.
    p.drawRect(QRectF(x, y, std::max(0.0, w - 1), std::max(0.0, h - 1)));
    changed();
}

void Graphics::FillRect(double x, double y, double w, double h)
{
    painter().fillRect(QRectF(x, y, w, h), ForeColor);
    changed();
}

void Graphics::ClearRect(double x, double y, double w, double h)
{
    QPainter &p = painter();
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(x, y, w, h), Qt::white);
    // The painter is kept between calls, so a mode left changed would affect later drawing.
    p.setCompositionMode(mode);
    changed();
}

void Graphics::DrawOval(double x, double y, double w, double h)
{
    QPainter &p = painter();
    prepareLine(p);
    // One less each way, as in DrawRect, and not below 0 for an empty size.
    p.drawEllipse(QRectF(x, y, std::max(0.0, w - 1), std::max(0.0, h - 1)));
    changed();
}

void Graphics::FillOval(double x, double y, double w, double h)
{
    QPainter &p = painter();
    // Without this the pen of an earlier call would add an outline and make the oval larger.
    p.setPen(Qt::NoPen);
    p.setBrush(ForeColor);
    p.drawEllipse(QRectF(x, y, w, h));
    changed();
}

void Graphics::DrawString(const QString &text, double x, double baseline)
{
    QPainter &p = painter();
    p.setFont(font());
    p.setPen(ForeColor);
    p.drawText(QPointF(x, baseline), text);
    changed();
}

double Graphics::StringWidth(const QString &text) const
{
    // Takes the same fields as font(); a new text attribute has to reach both, or measured and
    // drawn widths part.
    return TextWidths::width(TextFont, TextSize, Bold, Italic, Underline, text);
}

double Graphics::TextHeight() const
{
    return QFontMetricsF(font()).height();
}

double Graphics::TextAscent() const
{
    return QFontMetricsF(font()).ascent();
}

double Graphics::StringHeight(const QString &text, double width) const
{
    // The height is in effect unlimited, so only the wrapping at width decides the result. Widths
    // below 1 count as 1.
    const QRectF box(0, 0, std::max(1.0, width), 1e6);
    return QFontMetricsF(font()).boundingRect(box, Qt::TextWordWrap, text).height();
}

void Graphics::DrawPicture(const Picture &picture, double x, double y)
{
    picture.drawInto(painter(), QRectF(x, y, picture.Width(), picture.Height()),
                     QRectF(0, 0, picture.Width(), picture.Height()));
    changed();
}

void Graphics::DrawPicture(const Picture &picture, double x, double y, double w, double h, double sx, double sy,
                           double sw, double sh)
{
    // The first rectangle is the target here, the second the part of the picture; different sizes
    // scale it.
    picture.drawInto(painter(), QRectF(x, y, w, h), QRectF(sx, sy, sw, sh));
    changed();
}

void Graphics::DrawImage(const QImage &image, double x, double y)
{
    painter().drawImage(QPointF(x, y), image);
    changed();
}

void Graphics::deferObjects(std::function<bool(const Object2D &, double, double)> take,
                            std::function<void()> settle)
{
    // The pair replaced is not run first. Empty functions turn deferring off.
    m_take = std::move(take);
    m_settle = std::move(settle);
}

void Graphics::DrawObject(const Object2D &shape, double x, double y)
{
    // A taken shape must not touch painter(), which would settle the waiting shapes at once. The
    // change is reported although the shape is still to be drawn.
    if (m_take && m_take(shape, x, y)) {
        changed();
        return;
    }
    drawObjectNow(shape, x, y);
}

void Graphics::drawObjectsNow(const std::vector<PlacedShape> &shapes)
{
    // Fetched once for the batch, and one change is reported for all shapes. The saved state keeps
    // their painter settings from reaching later calls.
    QPainter &p = painter();
    p.save();
    drawShapes(p, shapes);
    p.restore();
    changed();
}

void Graphics::drawObjectNow(const Object2D &shape, double x, double y)
{
    // For a shape that was not taken, this settles the ones waiting before it is drawn.
    QPainter &p = painter();
    p.save();
    shape.draw(p, x, y);
    p.restore();
    changed();
}
