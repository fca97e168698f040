#include "platform/SvgWriter.h"

#include "platform/CurveShape.h"
#include "platform/FigureShape.h"
#include "platform/Group2D.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"
#include "platform/TextWidths.h"

#include <QFontInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

bool known(const Object2D &shape)
{
    if (const auto *group = dynamic_cast<const Group2D *>(&shape))
        return std::all_of(group->items().begin(), group->items().end(), [](const auto &s) { return known(*s); });
    return dynamic_cast<const StringShape *>(&shape) || dynamic_cast<const CurveShape *>(&shape) ||
           dynamic_cast<const RectShape *>(&shape) || dynamic_cast<const FigureShape *>(&shape);
}

void hexColor(QByteArray &out, const QColor &c)
{
    static const char digits[] = "0123456789abcdef";
    const int parts[] = {c.red(), c.green(), c.blue()};
    out += '#';
    for (int v : parts) {
        out += digits[(v >> 4) & 15];
        out += digits[v & 15];
    }
}

// "fill:#rrggbb" (or "stroke:...") with its opacity when it has one.
void paint(QByteArray &out, const char *what, const QColor &color, int alpha)
{
    out += what;
    out += ':';
    hexColor(out, color);
    if (alpha < 255) {
        out += ';';
        out += what;
        out += "-opacity:";
        out += QByteArray::number(alpha / 255.0, 'g', 3);
    }
    out += ';';
}

int fillAlpha(const Object2D &s)
{
    return s.Fill > 0 ? opacityToAlpha(s.Fill) * s.FillColor.alpha() / 255 : 0;
}

int borderAlpha(const Object2D &s)
{
    return s.Border > 0 && s.BorderWidth > 0 ? opacityToAlpha(s.Border) * s.BorderColor.alpha() / 255 : 0;
}

// Text content: markup characters escaped, characters XML cannot hold left out.
void escaped(QByteArray &out, const QString &text)
{
    QString clean;
    clean.reserve(text.size() + 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
        } else if (c.isSurrogate() || (u < 0x20 && u != u'\t') || u == 0xfffe || u == 0xffff) {
            continue;
        } else if (u == u'&') {
            clean += QLatin1String("&amp;");
        } else if (u == u'<') {
            clean += QLatin1String("&lt;");
        } else if (u == u'>') {
            clean += QLatin1String("&gt;");
        } else {
            clean += c;
        }
    }
    out += clean.toUtf8();
}

} // namespace

SvgWriter::SvgWriter(int width, int height) : m_width(width), m_height(height) {}

bool SvgWriter::canWrite(const Picture &picture)
{
    return picture.OnlyShapes() && known(picture.Objects());
}

bool SvgWriter::add(const Picture &picture, double x, double y)
{
    if (!canWrite(picture))
        return false;
    // Clipped to its rectangle, as the picture is drawn: a label that runs
    // past its part's edge must not show over the next part.
    const QByteArray clip = "c" + QByteArray::number(m_clips++);
    m_body += "<clipPath id=\"" + clip + "\"><rect";
    attribute("x", x);
    attribute("y", y);
    attribute("width", picture.Width());
    attribute("height", picture.Height());
    m_body += "/></clipPath>\n<g clip-path=\"url(#" + clip + ")\">\n";
    for (const auto &shape : picture.Objects().items())
        writeShape(*shape, x, y);
    m_body += "</g>\n";
    return true;
}

QByteArray SvgWriter::finish() const
{
    QByteArray out;
    out.reserve(m_body.size() + m_styles.size() + 512);
    const QByteArray w = QByteArray::number(m_width), h = QByteArray::number(m_height);
    // Sized as at 72 dots per inch, as the picture's pixels are.
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
           QByteArray::number(m_width * 25.4 / 72, 'f', 3) + "mm\" height=\"" +
           QByteArray::number(m_height * 25.4 / 72, 'f', 3) + "mm\" viewBox=\"0 0 " + w + ' ' + h +
           "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:space=\"preserve\">\n";
    if (!m_styles.isEmpty())
        out += "<style type=\"text/css\">\n" + m_styles + "</style>\n";
    out += m_body;
    out += "</svg>\n";
    return out;
}

void SvgWriter::writeShape(const Object2D &shape, double dx, double dy)
{
    if (dynamic_cast<const Group2D *>(&shape))
        writeGroup(shape, dx, dy);
    else if (dynamic_cast<const StringShape *>(&shape))
        writeText(shape, dx, dy);
    else if (dynamic_cast<const CurveShape *>(&shape))
        writeLine(shape, dx, dy);
    else if (dynamic_cast<const RectShape *>(&shape))
        writeRect(shape, dx, dy);
    else if (dynamic_cast<const FigureShape *>(&shape))
        writeFigure(shape, dx, dy);
}

void SvgWriter::writeGroup(const Object2D &shape, double dx, double dy)
{
    const auto &group = static_cast<const Group2D &>(shape);
    if (group.Rotation == 0 && group.Scale == 1) {
        for (const auto &s : group.items())
            writeShape(*s, dx + group.X, dy + group.Y);
        return;
    }
    double x = 0, y = 0;
    open("g", {}, group, dx, dy, x, y);
    m_body += ">\n";
    for (const auto &s : group.items())
        writeShape(*s, 0, 0);
    m_body += "</g>\n";
}

void SvgWriter::writeText(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const StringShape &>(shape);
    // Left out where the picture leaves it out: see StringShape.
    const bool blank = std::all_of(s.Text.cbegin(), s.Text.cend(), [](QChar c) { return c == u' '; });
    if (s.Text.isEmpty() || s.Fill <= 0 || (blank && !s.Underline))
        return;
    const QFont &font = TextWidths::font(s.TextFont, s.TextSize, s.Bold, s.Italic, s.Underline);
    QByteArray style;
    paint(style, "fill", s.FillColor, fillAlpha(s));
    QString family = font.family();
    family.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    style += "font-family:'" + family.toUtf8() + "';font-size:";
    style += QByteArray::number(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
    style += "px;";
    if (font.bold())
        style += "font-weight:bold;";
    if (font.italic())
        style += "font-style:italic;";
    if (font.underline())
        style += "text-decoration:underline;";
    const double width = TextWidths::width(s.TextFont, s.TextSize, s.Bold, s.Italic, s.Underline, s.Text);
    double x = 0, y = 0;
    open("text", style, s, dx, dy, x, y);
    // Placed by the middle of the baseline, as the picture draws it.
    attribute("x", x - width / 2);
    attribute("y", y);
    m_body += '>';
    escaped(m_body, s.Text);
    m_body += "</text>\n";
}

void SvgWriter::writeLine(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const CurveShape &>(shape);
    if (!(s.Border > 0 && s.BorderWidth > 0))
        return;
    QByteArray style;
    paint(style, "stroke", s.BorderColor, borderAlpha(s));
    style += "stroke-width:" + QByteArray::number(s.BorderWidth) + ';';
    double x = 0, y = 0;
    open("line", style, s, dx, dy, x, y);
    attribute("x1", x);
    attribute("y1", y);
    // Turned or scaled, the end is given in the frame of the start (see CurveShape).
    const bool plain = s.Rotation == 0 && s.Scale == 1;
    attribute("x2", plain ? s.X2 + dx : (s.X2 - s.X) / s.Scale);
    attribute("y2", plain ? s.Y2 + dy : (s.Y2 - s.Y) / s.Scale);
    m_body += "/>\n";
}

void SvgWriter::writeRect(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const RectShape &>(shape);
    const int fill = fillAlpha(s), border = borderAlpha(s);
    const bool framed = s.Border > 0 && s.BorderWidth > 0;
    auto rect = [&](double inset, const QByteArray &style) {
        double x = 0, y = 0;
        open("rect", style, s, dx, dy, x, y);
        attribute("x", x - s.Width / 2 + inset);
        attribute("y", y - s.Height / 2 + inset);
        attribute("width", std::max(0.0, s.Width - 2 * inset));
        attribute("height", std::max(0.0, s.Height - 2 * inset));
        m_body += "/>\n";
    };
    QByteArray stroke;
    if (framed) {
        paint(stroke, "stroke", s.BorderColor, border);
        stroke += "stroke-width:" + QByteArray::number(s.BorderWidth) + ';';
    }
    QByteArray filled;
    if (s.Fill > 0)
        paint(filled, "fill", s.FillColor, fill);
    // The frame lies inside the rectangle; an opaque one covers the fill's
    // edge, so one element with the frame's path draws both.
    if (s.Fill > 0 && framed && border == 255) {
        rect(s.BorderWidth / 2, filled + stroke);
        return;
    }
    if (s.Fill > 0)
        rect(0, filled + "stroke:none;");
    if (framed)
        rect(s.BorderWidth / 2, "fill:none;" + stroke);
}

void SvgWriter::writeFigure(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const FigureShape &>(shape);
    if (s.points().empty())
        return;
    QByteArray style;
    if (s.Fill > 0)
        paint(style, "fill", s.FillColor, fillAlpha(s));
    else
        style += "fill:none;";
    if (s.Border > 0 && s.BorderWidth > 0) {
        paint(style, "stroke", s.BorderColor, borderAlpha(s));
        style += "stroke-width:" + QByteArray::number(s.BorderWidth) + ';';
    }
    style += "fill-rule:evenodd;";
    double x = 0, y = 0;
    open("polygon", style, s, dx, dy, x, y);
    m_body += " points=\"";
    bool first = true;
    for (const QPointF &p : s.points()) {
        if (!first)
            m_body += ' ';
        first = false;
        number(x + p.x());
        m_body += ',';
        number(y + p.y());
    }
    m_body += "\"/>\n";
}

void SvgWriter::open(const char *name, const QByteArray &style, const Object2D &shape, double dx, double dy,
                     double &x, double &y)
{
    m_body += '<';
    m_body += name;
    if (!style.isEmpty())
        m_body += " class=\"" + styleClass(style) + '"';
    if (shape.Rotation == 0 && shape.Scale == 1) {
        x = shape.X + dx;
        y = shape.Y + dy;
        return;
    }
    x = y = 0;
    m_body += " transform=\"translate(";
    number(shape.X + dx);
    m_body += ' ';
    number(shape.Y + dy);
    m_body += ')';
    if (shape.Rotation != 0) {
        m_body += " rotate(";
        number(shape.Rotation * 180.0 / std::numbers::pi);
        m_body += ')';
    }
    if (shape.Scale != 1) {
        m_body += " scale(";
        number(shape.Scale);
        m_body += ')';
    }
    m_body += '"';
}

QByteArray SvgWriter::styleClass(const QByteArray &declarations)
{
    auto found = m_classes.constFind(declarations);
    if (found != m_classes.cend())
        return *found;
    const QByteArray name = 's' + QByteArray::number(m_classes.size());
    m_classes.insert(declarations, name);
    // The family names sit in the rules: markup in them is escaped like text.
    escaped(m_styles, QString::fromUtf8('.' + name + '{' + declarations + "}\n"));
    return name;
}

// Shortest form of the value rounded to a thousandth.
void SvgWriter::number(double value)
{
    double v = std::round(value * 1000) / 1000;
    if (v == 0 || !std::isfinite(v))
        v = 0;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    m_body.append(text, end - text);
}

void SvgWriter::attribute(const char *name, double value)
{
    m_body += ' ';
    m_body += name;
    m_body += "=\"";
    number(value);
    m_body += '"';
}
