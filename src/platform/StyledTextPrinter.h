#pragma once
// Prints a styled text block by block: each DrawBlock lays the rest of the
// text out at the current Width and draws the whole lines that fit into a
// block of a given height at a given place, then remembers how far it got;
// the next block, in another column, beside a picture or on the next page,
// goes on from there. A changed width lays out again only what is left of
// the paragraph it stopped in, and a paragraph is laid out only when it is
// reached, so a long text is printed in one pass with little held at once.
//
// Sizes are those of the document for the printer's resolution (the
// printer's dots); a block of negative height or width prints nothing. With
// AlwaysOneLine set, a block that cannot hold the next line still takes it,
// cut to the block, so a page loop always comes to an end.

#include <QTextBlock>

#include <memory>

class PrinterGraphics;
class QTextDocument;
class QTextLayout;

class StyledTextPrinter {
public:
    // The text of document, for g, wrapped at width dots. The document is
    // read as it goes (no copy of a long text is made) and must outlive the
    // printer unchanged.
    StyledTextPrinter(const QTextDocument &document, PrinterGraphics &g, double width);
    ~StyledTextPrinter();
    StyledTextPrinter(const StyledTextPrinter &) = delete;
    StyledTextPrinter &operator=(const StyledTextPrinter &) = delete;

    double Width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    bool AlwaysOneLine = false;

    // Prints what fits at (x, y) within height; true when it printed a line.
    bool DrawBlock(double x, double y, double height);
    // All of the text has been printed.
    bool Eof() const { return !m_block.isValid(); }

private:
    void layOut();
    void nextParagraph();

    const QTextDocument &m_document;
    PrinterGraphics &m_graphics;
    double m_width;
    QTextBlock m_block;                   // the paragraph printing goes on in
    int m_offset = 0;                     // where its laid-out rest starts
    std::unique_ptr<QTextLayout> m_layout; // that rest, laid out at m_laidWidth
    double m_laidWidth = -1;
    int m_line = 0;                       // the first line of m_layout not printed
};
