/*
 * Turns pictures made of shapes into one SVG document. add checks the whole picture first, then
 * writeShape sends each shape to the writer for its class, going down into groups and line lists
 * with the offset gathered so far. A writer puts its declarations into m_style before it calls
 * open, which writes them as a class and says where the shape's origin lies. Elements collect in
 * m_body and style rules in m_styles, so that finish can put the rules ahead of the elements that
 * use them.
 */
#include "platform/SvgWriter.h"

#include "platform/CurveShape.h"
#include "platform/FigureShape.h"
#include "platform/Group2D.h"
#include "platform/LineList.h"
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

// Looks through groups and line lists to every shape in them, so one shape of another class makes
// canWrite refuse the picture. A class added here needs its branch in writeShape too, which passes
// over what it does not recognise without a word.
bool known(const Object2D &shape)
{
    if (const auto *group = dynamic_cast<const Group2D *>(&shape))
        return std::all_of(group->items().begin(), group->items().end(), [](const auto &s) { return known(*s); });
    if (const auto *lines = dynamic_cast<const LineList *>(&shape)) {
        // Written in the picture's frame, line by line.
        bool all = lines->Rotation == 0 && lines->Scale == 1;
        lines->forEach([&](const Object2D &s) { all = all && known(s); });
        return all;
    }
    return dynamic_cast<const StringShape *>(&shape) || dynamic_cast<const CurveShape *>(&shape) ||
           dynamic_cast<const RectShape *>(&shape) || dynamic_cast<const FigureShape *>(&shape);
}

void hexColor(std::string &out, const QColor &c)
{
    static const char digits[] = "0123456789abcdef";
    const int parts[] = {c.red(), c.green(), c.blue()};
    out += '#';
    for (int v : parts) {
        // High half first: 60 is written as "3c".
        out += digits[(v >> 4) & 15];
        out += digits[v & 15];
    }
}

// "fill:#rrggbb" (or "stroke:...") with its opacity when it has one.
void paint(std::string &out, const char *what, const QColor &color, int alpha)
{
    out += what;
    out += ':';
    hexColor(out, color);
    // Full opacity is the SVG default and is left out. An alpha of 128 gives
    // "fill-opacity:0.502;".
    if (alpha < 255) {
        out += ';';
        out += what;
        out += "-opacity:";
        out += QByteArray::number(alpha / 255.0, 'g', 3).toStdString();
    }
    out += ';';
}

int fillAlpha(const Object2D &s)
{
    // The shape's opacity and the colour's own alpha multiply: 128 and 128 give 64.
    return s.Fill > 0 ? opacityToAlpha(s.Fill) * s.FillColor.alpha() / 255 : 0;
}

int borderAlpha(const Object2D &s)
{
    // No border, or one without width, counts as fully transparent.
    return s.Border > 0 && s.BorderWidth > 0 ? opacityToAlpha(s.Border) * s.BorderColor.alpha() / 255 : 0;
}

// Text content: markup characters escaped, characters XML cannot hold left out.
void escaped(std::string &out, const QString &text)
{
    // Most labels are plain ASCII: copied as they are.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && u < 0x7f && u != u'&' && u != u'<' && u != u'>';
    });
    if (plain) {
        for (const QChar c : text)
            out += char(c.unicode());
        return;
    }
    // Quotes stay as they are, so the result suits the content of an element, not an attribute's
    // value.
    QString clean;
    clean.reserve(text.size() + 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A surrogate pair is one character and is copied whole; half a pair on its own falls to
        // the next branch and is dropped. So are the control characters below 0x20, line feeds
        // included, except the tab.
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
    const QByteArray utf8 = clean.toUtf8();
    out.append(utf8.constData(), std::size_t(utf8.size()));
}

} // namespace

SvgWriter::SvgWriter(int width, int height) : m_width(width), m_height(height) {}

bool SvgWriter::canWrite(const Picture &picture)
{
    return picture.OnlyShapes() && known(picture.Objects());
}

bool SvgWriter::add(const Picture &picture, double x, double y)
{
    // Asked before anything is appended, so a refused picture leaves the document as it was.
    if (!canWrite(picture))
        return false;
    // Clipped to its rectangle, as the picture is drawn: a label that runs
    // past its part's edge must not show over the next part.
    const std::string clip = 'c' + std::to_string(m_clips++);
    // The number in the id goes up with each picture, which keeps the clips of several pictures in
    // one document apart.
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

// Changes nothing in the writer: more pictures can be added afterwards and finish called again.
QByteArray SvgWriter::finish() const
{
    QByteArray out;
    out.reserve(qsizetype(m_body.size() + m_styles.size() + 512));
    // The viewBox keeps coordinates in pixels while the size is in millimetres: 720 pixels make
    // 254 mm.
    const QByteArray w = QByteArray::number(m_width), h = QByteArray::number(m_height);
    // Sized as at 72 dots per inch, as the picture's pixels are.
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" +
           QByteArray::number(m_width * 25.4 / 72, 'f', 3) + "mm\" height=\"" +
           QByteArray::number(m_height * 25.4 / 72, 'f', 3) + "mm\" viewBox=\"0 0 " + w + ' ' + h +
           "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:space=\"preserve\">\n";
    if (!m_styles.empty()) {
        out += "<style type=\"text/css\">\n";
        out.append(m_styles.data(), qsizetype(m_styles.size()));
        out += "</style>\n";
    }
    out.append(m_body.data(), qsizetype(m_body.size()));
    out += "</svg>\n";
    return out;
}

// dx and dy are what the plain groups and lists around the shape add to its position. A line list
// adds only its X and Y, which is enough because known admits none that is turned or scaled.
void SvgWriter::writeShape(const Object2D &shape, double dx, double dy)
{
    if (dynamic_cast<const Group2D *>(&shape))
        writeGroup(shape, dx, dy);
    else if (dynamic_cast<const StringShape *>(&shape))
        writeText(shape, dx, dy);
    else if (dynamic_cast<const CurveShape *>(&shape))
        writeLine(shape, dx, dy);
    else if (const auto *lines = dynamic_cast<const LineList *>(&shape))
        lines->forEach([&](const Object2D &s) { writeShape(s, dx + lines->X, dy + lines->Y); });
    else if (dynamic_cast<const RectShape *>(&shape))
        writeRect(shape, dx, dy);
    else if (dynamic_cast<const FigureShape *>(&shape))
        writeFigure(shape, dx, dy);
}

void SvgWriter::writeGroup(const Object2D &shape, double dx, double dy)
{
    const auto &group = static_cast<const Group2D &>(shape);
    // A group that is only moved needs no element: its position goes into the offset of its
    // shapes.
    if (group.Rotation == 0 && group.Scale == 1) {
        for (const auto &s : group.items())
            writeShape(*s, dx + group.X, dy + group.Y);
        return;
    }
    double x = 0, y = 0;
    // A group has no style of its own; without this, open would give it the class of the shape
    // written before.
    m_style.clear();
    open("g", group, dx, dy, x, y);
    m_body += ">\n";
    // The offset starts again at 0, since the group's transform already holds it.
    for (const auto &s : group.items())
        writeShape(*s, 0, 0);
    m_body += "</g>\n";
}

// A label's font as style declarations, made once for each font a picture uses.
const std::string &SvgWriter::fontStyle(const QString &name, double size, bool bold, bool italic, bool underline)
{
    FontKey key{name, size, bold, italic, underline};
    // Labels that follow one another in the same font reuse the last style. The reference returned
    // is to that one stored string, so it holds only until a call with another font.
    if (m_lastFont && *m_lastFont == key)
        return m_lastFontStyle;
    const QFont &font = TextWidths::font(name, size, bold, italic, underline);
    QString family = font.family();
    // The name goes between single quotes in the declaration, which a quote of its own would end
    // early.
    family.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    std::string style = "font-family:'" + family.toStdString() + "';font-size:";
    // A font sized in points has no pixel size (-1), so the size it resolves to is asked for
    // instead.
    style += std::to_string(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
    style += "px;";
    if (font.bold())
        style += "font-weight:bold;";
    if (font.italic())
        style += "font-style:italic;";
    if (font.underline())
        style += "text-decoration:underline;";
    m_lastFont = std::move(key);
    m_lastFontStyle = std::move(style);
    return m_lastFontStyle;
}

void SvgWriter::writeText(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const StringShape &>(shape);
    // Left out where the picture leaves it out: see StringShape.
    const bool blank = std::all_of(s.Text.cbegin(), s.Text.cend(), [](QChar c) { return c == u' '; });
    if (s.Text.isEmpty() || s.Fill <= 0 || (blank && !s.Underline))
        return;
    m_style.clear();
    paint(m_style, "fill", s.FillColor, fillAlpha(s));
    m_style += fontStyle(s.TextFont, s.TextSize, s.Bold, s.Italic, s.Underline);
    // SVG places a text by its start, so half the width is taken off: a label 30 wide centred at
    // 100 starts at 85. In a turned or scaled label x is 0 and the start is -15, in the label's
    // own frame.
    const double width = TextWidths::width(s.TextFont, s.TextSize, s.Bold, s.Italic, s.Underline, s.Text);
    double x = 0, y = 0;
    open("text", s, dx, dy, x, y);
    // Placed by the middle of the baseline, as the picture draws it.
    attribute("x", x - width / 2);
    attribute("y", y);
    m_body += '>';
    escaped(m_body, s.Text);
    m_body += "</text>\n";
}

// Adds to m_style without clearing it, so that a fill written before it stays.
void SvgWriter::strokeStyle(const Object2D &s)
{
    paint(m_style, "stroke", s.BorderColor, borderAlpha(s));
    m_style += "stroke-width:";
    m_style += QByteArray::number(s.BorderWidth).toStdString();
    m_style += ';';
}

void SvgWriter::writeLine(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const CurveShape &>(shape);
    if (!(s.Border > 0 && s.BorderWidth > 0))
        return;
    m_style.clear();
    strokeStyle(s);
    double x = 0, y = 0;
    open("line", s, dx, dy, x, y);
    attribute("x1", x);
    attribute("y1", y);
    // Turned or scaled, the end is given in the frame of the start (see CurveShape).
    const bool plain = s.Rotation == 0 && s.Scale == 1;
    // The transform multiplies by Scale, so it is divided out here: from 10 to 30 at scale 2 the
    // end is written as 10 and drawn 20 from the start. Rotation is not undone: it turns the end
    // about the start.
    attribute("x2", plain ? s.X2 + dx : (s.X2 - s.X) / s.Scale);
    attribute("y2", plain ? s.Y2 + dy : (s.Y2 - s.Y) / s.Scale);
    m_body += "/>\n";
}

void SvgWriter::writeRect(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const RectShape &>(shape);
    const int fill = fillAlpha(s), border = borderAlpha(s);
    const bool framed = s.Border > 0 && s.BorderWidth > 0;
    // X and Y are the rectangle's middle. With a width of 100 around 50 and a frame of 4, the
    // inset of 2 gives x 2 and width 96, and the stroke, centred on that path, covers 0 to 4.
    auto rect = [&](double inset) {
        double x = 0, y = 0;
        open("rect", s, dx, dy, x, y);
        attribute("x", x - s.Width / 2 + inset);
        attribute("y", y - s.Height / 2 + inset);
        // A frame wider than the rectangle would give a negative size, which SVG does not allow.
        attribute("width", std::max(0.0, s.Width - 2 * inset));
        attribute("height", std::max(0.0, s.Height - 2 * inset));
        m_body += "/>\n";
    };
    // The frame lies inside the rectangle; an opaque one covers the fill's
    // edge, so one element with the frame's path draws both.
    if (s.Fill > 0 && framed && border == 255) {
        m_style.clear();
        paint(m_style, "fill", s.FillColor, fill);
        strokeStyle(s);
        rect(s.BorderWidth / 2);
        return;
    }
    // Under a translucent frame the fill must reach the outer edge to show through the frame's
    // whole width; drawn as one element it would lie under the inner half only.
    if (s.Fill > 0) {
        m_style.clear();
        paint(m_style, "fill", s.FillColor, fill);
        m_style += "stroke:none;";
        rect(0);
    }
    if (framed) {
        // Replaces the fill's declarations. The "none" has to be said, since SVG fills a shape in
        // black by default.
        m_style = "fill:none;";
        strokeStyle(s);
        rect(s.BorderWidth / 2);
    }
}

void SvgWriter::writeFigure(const Object2D &shape, double dx, double dy)
{
    const auto &s = static_cast<const FigureShape &>(shape);
    if (s.points().empty())
        return;
    m_style.clear();
    if (s.Fill > 0)
        paint(m_style, "fill", s.FillColor, fillAlpha(s));
    else
        m_style += "fill:none;";
    if (s.Border > 0 && s.BorderWidth > 0)
        strokeStyle(s);
    // Where the outline crosses itself, an area enclosed twice stays open.
    m_style += "fill-rule:evenodd;";
    double x = 0, y = 0;
    open("polygon", s, dx, dy, x, y);
    m_body += " points=\"";
    bool first = true;
    for (const QPointF &p : s.points()) {
        if (!first)
            m_body += ' ';
        first = false;
        // The points are relative to the figure's position. The polygon closes itself, so the
        // first point is not repeated.
        number(x + p.x());
        m_body += ',';
        number(y + p.y());
    }
    m_body += "\"/>\n";
}

// Starts an element and leaves its tag unfinished, for the caller to add attributes and close. x
// and y come back as the shape's origin in the frame those attributes are read in: its position
// plus the offset when it is plain, 0 and 0 when a transform does the moving.
void SvgWriter::open(const char *name, const Object2D &shape, double dx, double dy, double &x, double &y)
{
    m_body += '<';
    m_body += name;
    if (!m_style.empty()) {
        m_body += " class=\"";
        m_body += styleClass(m_style);
        m_body += '"';
    }
    if (shape.Rotation == 0 && shape.Scale == 1) {
        x = shape.X + dx;
        y = shape.Y + dy;
        return;
    }
    x = y = 0;
    // SVG applies the rightmost step first: the shape is scaled and turned about its own origin
    // and only then moved. In another order the move itself would be turned or scaled.
    m_body += " transform=\"translate(";
    number(shape.X + dx);
    m_body += ' ';
    number(shape.Y + dy);
    m_body += ')';
    if (shape.Rotation != 0) {
        m_body += " rotate(";
        // Shapes hold radians, SVG takes degrees: a quarter turn is written as 90.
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

const std::string &SvgWriter::styleClass(const std::string &declarations)
{
    // Shapes with the very same declarations share one class, so its rule is written only the
    // first time.
    auto found = m_classes.find(declarations);
    if (found != m_classes.end())
        return found->second;
    // Numbered by the classes there are already: s0, then s1.
    std::string name = 's' + std::to_string(m_classes.size());
    // The family names sit in the rules: markup in them is escaped like text.
    escaped(m_styles, QString::fromStdString('.' + name + '{' + declarations + "}\n"));
    return m_classes.emplace(declarations, std::move(name)).first->second;
}

// Shortest form of the value rounded to a thousandth.
void SvgWriter::number(double value)
{
    // 12.34567 becomes 12.346.
    double v = std::round(value * 1000) / 1000;
    // Turns a negative zero, as -0.0004 rounds to, into "0", and writes infinity or no number as
    // 0, since SVG has no form for them.
    if (v == 0 || !std::isfinite(v))
        v = 0;
    char text[32];
    // to_chars ignores the locale, so the decimal sign is a point everywhere. The shortest form
    // can have an exponent, 100000 as "1e+05", which SVG attributes accept; no double needs more
    // than 24 characters.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    m_body.append(text, std::size_t(end - text));
}

void SvgWriter::attribute(const char *name, double value)
{
    m_body += ' ';
    m_body += name;
    m_body += "=\"";
    number(value);
    m_body += '"';
}
