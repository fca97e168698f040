// The span-size picture: one bar per row, scaled so the longest span fills
// the canvas less 10 pixels, with its labels; painting, scrolling, presses
// on bars and resizing.

#include "lists/WSpanCompare.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/RectShape.h"
#include "platform/ScrollBar.h"
#include "platform/StringShape.h"

#include <cmath>

namespace {

Graphics &textBuffer()
{
    if (!GraphicsModule::TextBuffer)
        GraphicsModule::TextBuffer = Picture::Make(20, 300, 2);
    return deref(GraphicsModule::TextBuffer.get()).graphics();
}

std::shared_ptr<StringShape> pictureLabel(const QString &text, double x, double y, const QString &font, int size,
                                   const Color &colour)
{
    auto s = std::make_shared<StringShape>();
    s->Text = text;
    s->X = x;
    s->Y = y;
    s->TextFont = font;
    s->TextSize = size;
    s->FillColor = colour;
    return s;
}

} // namespace

// With no rows, or no length above 0 to scale by, the picture is empty:
// nothing to divide by, nothing to select, copy or explain.
void WSpanCompare::dopicture()
{
    sortRows();
    Graphics &measure = textBuffer();
    measure.TextFont = textfont;
    measure.TextSize = textheight;
    const int width = m_Canvas1->width();
    recordheight = textheight + 6;
    hideInfo();
    recordisselected = false;
    m_firstShape.clear();
    m_drawnRows = 0;
    spancomparpic = longestspan > ExtFloat(0) ? Picture::Make(width, (recordheight + 2) * rowCount(), 0) : nullptr;

    selrec = std::make_shared<RectShape>();
    selrec->Fill = 0;
    selrec->FillColor = RGB(255, 255, 255);
    selrec->Border = 100;
    selrec->BorderColor = RGB(0, 0, 0);
    selrec->BorderWidth = 2;
    selrec->Width = width - 10;
    selrec->Height = recordheight;
    selrec->X = width / 2;

    if (spancomparpic) {
        const ExtFloat scale = ExtFloat(width - 10) / longestspan;
        m_firstShape.reserve(m_rows.size() + 1);
        for (int i = 0; i < rowCount(); ++i) {
            m_firstShape.push_back(spancomparpic->Objects().Count());
            addRowShapes(i, scale, width);
        }
        m_firstShape.push_back(spancomparpic->Objects().Count());
        m_drawnRows = rowCount();
    }
    setScrollRange();
    m_drawnSize = m_Canvas1->size();
    yOffset = 0;
    m_ScrollBar1->update();
    m_Canvas1->Refresh();
}

// The bar (or the "<" of a bar too short to show) and the labels of row i,
// placed inside the bar, split about its end, beside it or centred.
void WSpanCompare::addRowShapes(int i, const ExtFloat &scale, int width)
{
    const Row &row = m_rows[std::size_t(i)];
    Group2D &shapes = spancomparpic->Objects();
    const int y = i * recordheight + i * 2 + recordheight / 2;
    // A negative length draws as none.
    const double scaled = row.length > ExtFloat(0) ? (scale * row.length).ToDouble() : 0.0;
    const int w = int(std::lround(scaled));
    const bool own = !DoNotUseRecColor;
    const Color bar = own ? at(RecordsModule::Scolor, row.span) : rectcolor;
    const Color text = own ? at(RecordsModule::scolorinv, row.span) : textcolor;
    if (w < 1) {
        shapes.Append(pictureLabel(QStringLiteral("<"), 3, y, QString(), 9, bar));
    } else {
        auto rect = std::make_shared<RectShape>();
        rect->X = w / 2 + 5;
        rect->Y = y;
        rect->Width = w;
        rect->Height = recordheight;
        rect->FillColor = bar;
        shapes.Append(rect);
    }
    const QString &full = row.label;
    Graphics &measure = textBuffer();
    const int fullWidth = int(measure.StringWidth(full));
    const int room = width - 10 - w - 4; // beside the bar
    const double baseline = y + textheight / 2.0;
    auto add = [&](const QString &t, double x) { shapes.Append(pictureLabel(t, x, baseline, textfont, textheight, text)); };
    if (fullWidth < w - 4) {
        add(full, w / 2 + 5);
    } else if (int(measure.StringWidth(row.name)) < w - 4 && int(measure.StringWidth(row.lengthText)) < room) {
        add(row.name, w / 2 + 5);
        add(row.lengthText, (w + width) / 2);
    } else if (fullWidth < room) {
        add(full, (w + width) / 2);
    } else {
        add(full, width / 2);
    }
}

void WSpanCompare::setScrollRange()
{
    const int pictureHeight = spancomparpic ? spancomparpic->Height() : 0;
    const bool scrolls = m_Canvas1->height() < pictureHeight;
    if (scrolls) {
        m_ScrollBar1->setMaximum(pictureHeight - m_Canvas1->height());
        m_ScrollBar1->setLineStep(recordheight + 2);
        m_ScrollBar1->setValue(0);
    }
    m_ScrollBar1->setVisible(scrolls);
    m_ScrollBar1->setEnabled(scrolls);
}

void WSpanCompare::redrawString(const QString &font, int size, const Color &text, const Color &rect,
                                bool doNotUseRecColor)
{
    textfont = font;
    textheight = size;
    textcolor = text;
    rectcolor = rect;
    DoNotUseRecColor = doNotUseRecColor;
    dopicture();
    m_Canvas1->Refresh();
}

// Only the rows in view are drawn (and the frame, which follows them), so a
// paint costs the same for ten rows as for a hundred thousand.
void WSpanCompare::Canvas1_Paint(Graphics &g)
{
    if (!spancomparpic || m_drawnRows == 0)
        return;
    const int pitch = recordheight + 2;
    const int first = std::clamp(yOffset / pitch - 1, 0, m_drawnRows);
    const int last = std::clamp((yOffset + m_Canvas1->height()) / pitch + 2, first, m_drawnRows);
    const auto &items = spancomparpic->Objects().items();
    const int rowsEnd = m_firstShape[std::size_t(m_drawnRows)];
    for (int k = m_firstShape[std::size_t(first)]; k < m_firstShape[std::size_t(last)]; ++k)
        g.DrawObject(*items[std::size_t(k)], 0, -yOffset);
    for (int k = rowsEnd; k < int(items.size()); ++k)
        g.DrawObject(*items[std::size_t(k)], 0, -yOffset);
}

// The smallest t with t (R + 2) + R >= y + yOffset, so the gap under a bar
// belongs to the row below.
int WSpanCompare::rowAt(int y) const
{
    const int r = textheight + 6;
    const int below = y + yOffset - r;
    if (below <= 0)
        return 0;
    return (below + r + 1) / (r + 2);
}

// A press selects the bar of its row or, on the selected bar, ends the
// selection; a press below the last bar changes nothing.
bool WSpanCompare::Canvas1_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    const int t = rowAt(y);
    if (!spancomparpic || t >= m_drawnRows)
        return false;
    Group2D &shapes = spancomparpic->Objects();
    shapes.Remove(selrec.get());
    if (t == selectedrec && recordisselected) {
        recordisselected = false;
    } else {
        const int r = textheight + 6;
        selectedrec = t;
        selectedRecord = m_rows[std::size_t(t)].span;
        recordisselected = true;
        selrec->Y = t * (r + 2) + r / 2.0;
        shapes.Append(selrec);
    }
    hideInfo();
    m_Canvas1->Refresh();
    return false;
}

void WSpanCompare::hideInfo()
{
    m_Placard1->hide();
    m_Placard1->setEnabled(false);
}

// The information box keeps its place on the picture.
void WSpanCompare::ScrollBar1_ValueChanged()
{
    const int top = m_Placard1->y() + yOffset;
    yOffset = m_ScrollBar1->Value();
    m_Placard1->move(m_Placard1->x(), top - yOffset);
    m_Placard1->update();
    m_Canvas1->Refresh();
}

void WSpanCompare::Event_Resized()
{
    if (!m_Canvas1)
        return; // sized while being made
    placeControls();
    if (m_opening && m_Canvas1->size() == m_drawnSize)
        return;
    dopicture();
    m_Canvas1->Refresh();
}
