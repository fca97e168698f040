#pragma once
// SVG text written straight from pictures made of shapes: one element per
// shape (<text>, <line>, <rect>, <polygon>), its look given by a class
// shared by every shape that looks the same. A picture of hundreds of
// thousands of labels comes out in a fraction of the size and time a
// painter-driven generator takes, which repeats the whole state per shape.
//
// Only pictures that are their object group alone can be written (a vector
// picture nothing was drawn into, holding groups, strings, lines, line
// lists, rectangles and figures); add() refuses any other and adds nothing.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>

class Object2D;
class Picture;

class SvgWriter {
public:
    // A drawing of width x height user units (pixels).
    SvgWriter(int width, int height);

    // Whether add() can write picture.
    static bool canWrite(const Picture &picture);
    // Adds picture's shapes with its top left at (x, y), clipped to its
    // rectangle. False (nothing added) when the picture cannot be written.
    bool add(const Picture &picture, double x, double y);
    // The whole document.
    QByteArray finish() const;

private:
    // A text's font settings, as the picture's labels give them.
    struct FontKey {
        QString name;
        double size = 0;
        bool bold = false, italic = false, underline = false;
        bool operator==(const FontKey &) const = default;
    };

    void writeShape(const Object2D &shape, double dx, double dy);
    void writeGroup(const Object2D &group, double dx, double dy);
    void writeText(const Object2D &shape, double dx, double dy);
    void writeLine(const Object2D &shape, double dx, double dy);
    void writeRect(const Object2D &shape, double dx, double dy);
    void writeFigure(const Object2D &shape, double dx, double dy);
    const std::string &fontStyle(const QString &name, double size, bool bold, bool italic, bool underline);
    // Adds the shape's border as a stroke to m_style.
    void strokeStyle(const Object2D &shape);
    // Opens an element: "<name class=..." for the look in m_style, with its
    // shape's placement as a transform when it is turned or scaled; gives
    // the offset to write its coordinates with (the shape's position, or
    // none inside the transform).
    void open(const char *name, const Object2D &shape, double dx, double dy, double &x, double &y);
    const std::string &styleClass(const std::string &declarations);
    void number(double value);
    void attribute(const char *name, double value);

    int m_width = 0;
    int m_height = 0;
    std::string m_body;
    std::string m_style; // the declarations of the element being written
    std::unordered_map<std::string, std::string> m_classes; // declarations -> class name
    std::string m_styles;                                   // the class rules, in order of first use
    int m_clips = 0;                                        // the parts' clip paths written so far
    std::optional<FontKey> m_lastFont;                      // the font of m_lastFontStyle
    std::string m_lastFontStyle;
};
