// Stamps of a timeline window: the lists, the selection, and the overlays
// they are drawn into.

#include "timeline/NewTimelineW.h"

#include "dialogs/Wglobalsettings.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StyledText.h"
#include "platform/TextArea.h"
#include "timeline/StyledTextDrawing.h"
#include "timeline/stamp.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The stamp's text in its one style, every paragraph in its alignment.
StyledText stampText(const stamp &s)
{
    StyleRun run(s.mytext);
    run.Font = s.mytextfont;
    run.Size = s.mytextsize;
    run.TextColor = s.mycolor;
    StyledText text;
    text.AppendStyleRun(run);
    // The same codes alignmentCode() gives: 0 default, 1 left, 2 centre, 3 right.
    text.setAllAlignments(s.alignment);
    return text;
}

// Centred and right-aligned text starts 3 pixels below the box's top; both
// layouts keep only whole lines that fit.
void drawStamp(Graphics &g, const stamp &s)
{
    g.ForeColor = s.mycolor;
    const int left = int(s.box.left);
    const int top = int(s.box.top);
    StyledText text = stampText(s);
    StyledTextDrawing::DrawStyledText(g, text, left, s.alignment > 1 ? top + 3 : top, s.mywidth, s.myheight);
    if (s.frame) {
        // Set again after the text call, so the frame has the stamp's colour whatever that call
        // left in ForeColor.
        g.ForeColor = s.mycolor;
        g.DrawRect(left, top, s.mywidth, s.myheight);
    }
}

} // namespace

// The count, not the list's size, says how many stamps there are, because a cleared list keeps one
// spare slot. With count 0 and size 1 the first stamp overwrites slot 0; the second finds count 1
// and size 1 and is appended.
void NewTimelineW::stampAdd(bool lineView, std::shared_ptr<stamp> s)
{
    auto &list = lineView ? StampsL : StampsC;
    int &count = lineView ? StampcountL : StampcountC;
    if (count < int(list.size()))
        list[size_t(count)] = std::move(s);
    else
        list.push_back(std::move(s));
    ++count;
}

// Reads only the view letter of stampSelected, not the position, so _stampserase_Action can call
// it after the stamp has left its list. The letter has to be read before the string is cleared.
void NewTimelineW::stampDeSelect()
{
    if (!stampisselected)
        return;
    const bool line = stampSelected.startsWith(QLatin1Char('L'));
    Group2D &group = deref(line ? Gline : Gcircle);
    group.Remove(stampselRect.get());
    deref(line ? drawbuffer : cdrawbuffer).setObjects(line ? Gline : Gcircle);
    deref(line ? CLine : Ccircle).Refresh();
    stampisselected = false;
    stampSelected.clear();
}

// Position is the stamp's index in its view's list, from 0. The record panel is hidden and
// disabled, and the selection is kept as letter plus index, such as "L3", which the stamp commands
// parse again.
void NewTimelineW::stampSelect(bool lineView, int position)
{
    const stamp &s = deref(at(lineView ? StampsL : StampsC, position));
    Group2D &group = deref(lineView ? Gline : Gcircle);
    Canvas &canvas = deref(lineView ? CLine : Ccircle);
    group.Clear();
    canvas.Refresh();
    EditField1->hide();
    EditField1->setEnabled(false);
    stampselRect->Width = s.mywidth;
    stampselRect->Height = s.myheight;
    // X and Y are the rectangle's centre. Dividing by 2.0 keeps the half pixel of an odd width:
    // left 40 and width 101 give 90.5.
    stampselRect->X = s.box.left + s.mywidth / 2.0;
    stampselRect->Y = s.box.top + s.myheight / 2.0;
    group.Append(stampselRect);
    deref(lineView ? drawbuffer : cdrawbuffer).setObjects(lineView ? Gline : Gcircle);
    canvas.Refresh();
    stampisselected = true;
    stampSelected = QLatin1String(lineView ? "L" : "C") + QString::number(position);
}

// Canvas points become the overlay's: the line picture is drawn at
// (Lineleft, eHeight), the clock picture scrolled by its view offset.
int NewTimelineW::stampAt(bool lineView, int x, int y) const
{
    const auto &list = lineView ? StampsL : StampsC;
    const int count = std::min(lineView ? StampcountL : StampcountC, int(list.size()));
    // With Lineleft at -200, canvas x 50 is picture x 250; on the clock, cbufferLeft 30 makes it
    // 80.
    const Point p = lineView ? Point(x - Lineleft, y - eHeight) : Point(x + cbufferLeft, y + cbuffertop);
    // The lowest index wins where boxes overlap; -1 means no stamp was hit.
    for (int i = 0; i < count; ++i) {
        const stamp *s = list[std::size_t(i)].get();
        if (!s)
            continue;
        // The same test as in stampsRedraw(), so a stamp that is not drawn at this magnification
        // or clock mode cannot be picked.
        const bool current = lineView ? s->magnification == imageMultiply : s->circleisangled == clockeventflag;
        if (current && s->selectMe(p))
            return i;
    }
    return -1;
}

// Each list shrinks to one slot, which may still hold its old stamp; the zero count hides it until
// stampAdd() overwrites it. Nothing is redrawn here.
void NewTimelineW::stampsClear()
{
    stampSelected.clear();
    stampisselected = false;
    StampsC.resize(1);
    StampsL.resize(1);
    StampcountC = 0;
    StampcountL = 0;
}

// Works on the view now showing. The whole overlay is wiped first, since an erased stamp or a
// frame switched off would otherwise stay in its pixels.
void NewTimelineW::stampsRedraw()
{
    Picture &overlay = deref(z1isALine ? drawbuffer : cdrawbuffer);
    const auto &list = z1isALine ? StampsL : StampsC;
    const int count = z1isALine ? StampcountL : StampcountC;
    Graphics &g = overlay.graphics();
    g.ClearRect(0, 0, overlay.Width(), overlay.Height());
    if (count > 0) {
        const Color foreColor = g.ForeColor;
        for (int i = 0; i < count; ++i) {
            const stamp &s = deref(at(list, i));
            const bool shown = z1isALine ? s.magnification == imageMultiply : s.circleisangled == clockeventflag;
            if (shown)
                drawStamp(g, s);
        }
        g.ForeColor = foreColor;
    }
    // Refreshed with no stamps left too, so that erasing the last one shows.
    deref(z1isALine ? CLine : Ccircle).Refresh();
}

// ---- Stamping the record panel --------------------------------------------------

namespace {

// The panel's paragraph alignment as a code: 0 default, 1 left, 2 centre,
// 3 right (read from its first paragraph; the alignment command sets all).
int alignmentCode(const TextArea &panel)
{
    const QTextBlockFormat f = panel.document()->firstBlock().blockFormat();
    // An alignment never set is told apart from an explicit left, so a reload can leave it unset
    // again.
    if (!f.hasProperty(QTextFormat::BlockAlignment))
        return 0;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    return a & Qt::AlignHCenter ? 2 : a & Qt::AlignRight ? 3 : 1;
}

// The panel's text from the first character of its top visible line.
QString visibleText(TextArea &panel)
{
    QTextCursor top = panel.cursorForPosition(QPoint(1, 1));
    // Goes to the start of the wrapped line, not of the paragraph. If that line begins at
    // character 120, the first 120 characters are dropped.
    top.movePosition(QTextCursor::StartOfLine);
    return panel.toPlainText().mid(top.position());
}

} // namespace

// The picture must be the overlay of the view now showing: z1isALine, not the unnamed flag, picks
// the list and the offsets.
void NewTimelineW::StampPopup(std::shared_ptr<Picture> &picture, bool)
{
    Graphics &g = deref(picture.get()).graphics();
    g.TextSize = GraphicsModule::fontboxsize;
    const bool line = z1isALine;
    TextArea &panel = *EditField1;
    const int left = line ? panel.x() - Lineleft : panel.x() + cbufferLeft;
    const int top = line ? panel.y() - eHeight : panel.y() + cbuffertop;
    // The box is 16 pixels narrower than the panel but just as high; the stamp's own width below
    // takes off the same 16.
    const int right = left + panel.width() - 16, bottom = top + panel.height();
    const auto &list = line ? StampsL : StampsC;
    // Every stamp of the view counts, drawn now or not.
    for (int i = 0; i < (line ? StampcountL : StampcountC); ++i) {
        const Rect &b = deref(at(list, i)).box;
        // Refuses only when one existing box holds the new one whole; a partial overlap passes. A
        // panel at left 120, 150 wide, ends at 254 and so lies within a box from 100 to 300
        // across.
        if (b.left <= left && right <= b.right && b.top <= top && bottom <= b.bottom) {
            Dialogs::MsgBox(QStringLiteral("No OverLaping Stamps"));
            return;
        }
    }
    const Color foreColor = g.ForeColor;
    Color c = RGB(0, 0, 0);
    using namespace RecordsModule;
    // myRecord is a position in the drawn list, so the record's index is looked up before its
    // colour. Any other type stays black.
    if (mytype == QLatin1String("E"))
        c = at(Ecolor, at(etoprint, myRecord));
    else if (mytype == QLatin1String("S"))
        c = at(Scolor, at(line ? printedspans : printedCspans, myRecord));
    else if (mytype == QLatin1String("N"))
        c = thenotecolor;
    else if (mytype == QLatin1String("R"))
        c = reloadcolor;
    if (mytype == QLatin1String("E") || mytype == QLatin1String("S") || mytype == QLatin1String("N") ||
        mytype == QLatin1String("R")) {
        panel.setAllTextColor(c);
        g.ForeColor = c;
    }
    g.TextFont = GraphicsModule::fontboxes;
    g.TextSize = GraphicsModule::fontboxsize;
    // efdup takes the panel's size, font and visible text first, because the stamp's text and
    // height are read back from it.
    efdup->setEnabled(true);
    efdup->resize(panel.width(), panel.height());
    efdup->setFont(panel.font());
    efdup->setText(visibleText(panel));
    const int alignment = alignmentCode(panel);
    // Each view fills in only the field its own drawing test reads: magnification for the line,
    // circleisangled for the clock. pixelSize() is -1 for a font set in points, and a reload then
    // keeps the panel's size.
    auto s = std::make_shared<stamp>(left, top, right, bottom, -1, -1, false, efdup->toPlainText(),
                                     Wglobalsettings::newStampsFramed(), GraphicsModule::fontboxes,
                                     panel.font().pixelSize(), line ? imageMultiply : -1, panel.width() - 16,
                                     efdup->height(), c, line ? false : clockeventflag, alignment);
    // Drawn before it is added, since the move into stampAdd() leaves s empty. The caller
    // refreshes the canvas.
    drawStamp(g, *s);
    panel.setAllTextColor(RGB(0, 0, 0));
    efdup->setEnabled(false);
    stampAdd(line, std::move(s));
    g.ForeColor = foreColor;
}
