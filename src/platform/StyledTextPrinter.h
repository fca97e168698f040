#pragma once
// Prints a styled text page by page: the text is laid out at a wrap width,
// and each DrawBlock draws the whole lines that fit into a block of a given
// height, keeping the rest for the next block. A block always takes at least
// one line (clipped to the block when it is taller), so printing a text
// always comes to an end, whatever the page height.

#include <QTextDocument>

#include <memory>

class QPaintDevice;
class QPainter;

class StyledTextPrinter {
public:
    // The text of document (copied), laid out for device and wrapped at
    // width pixels of it.
    StyledTextPrinter(const QTextDocument &document, QPaintDevice *device, double width);
    ~StyledTextPrinter();

    // Draws the next lines with the block's top-left corner at (x, y) while
    // their bottom stays within height; true while text is left after it.
    bool DrawBlock(QPainter &painter, double x, double y, double height);
    bool TextLeft() const;

private:
    struct Line {
        double top, bottom;
    };
    std::unique_ptr<QTextDocument> m_document;
    std::vector<Line> m_lines; // every laid-out line, top to bottom, in document coordinates
    std::size_t m_next = 0;    // the first line not drawn yet
};
