#pragma once
// A line of text placed by the middle of its baseline, in the fill colour at
// the fill opacity. Text sizes are pixel sizes; the font "System" (or none)
// is the application's font.
//
// A shape keeps its measured glyphs (TextWidths::KeptText, checked against its
// text's very characters and its font) from its first drawing, so redrawing a
// picture costs no look-up; useKept gives it a text its maker measured
// already. An empty text is never kept: it draws nothing and has width 0.

#include "platform/Object2D.h"
#include "platform/ShapeArena.h"
#include "platform/TextWidths.h"

#include <memory>

#include <QString>

class QFont;

class StringShape : public Object2D {
public:
    QString Text;
    QString TextFont;
    double TextSize = 0; // pixels; 0 is the system size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    QFont font() const;
    // The text's width in its font, kept with its glyphs for the drawing
    // that follows.
    double measuredWidth() const;
    // Takes kept as this shape's measured text when it is this very text
    // in this font (a window keeps its names' from one drawing to the next).
    void useKept(const TextWidths::KeptText &kept);

    bool drawDirect(ImageBlit &target, double dx, double dy) const override;
    std::shared_ptr<Object2D> clone() const override { return std::make_shared<StringShape>(*this); }
    std::shared_ptr<Object2D> cloneIn(ShapeArena &arena) const override { return arena.make<StringShape>(*this); }

protected:
    bool leavesNoMark() const;

private:
    mutable TextWidths::KeptText m_kept;
    void drawShape(QPainter &painter) const override;
};
