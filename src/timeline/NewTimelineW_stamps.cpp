// Stamps of a timeline window: the lists, the selection, and the overlays
// they are drawn into.

#include "timeline/NewTimelineW.h"

#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StyledText.h"
#include "platform/TextArea.h"
#include "timeline/StyledTextDrawing.h"
#include "timeline/stamp.h"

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
        g.ForeColor = s.mycolor;
        g.DrawRect(left, top, s.mywidth, s.myheight);
    }
}

} // namespace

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
    stampselRect->X = s.box.left + s.mywidth / 2.0;
    stampselRect->Y = s.box.top + s.myheight / 2.0;
    group.Append(stampselRect);
    deref(lineView ? drawbuffer : cdrawbuffer).setObjects(lineView ? Gline : Gcircle);
    canvas.Refresh();
    stampisselected = true;
    stampSelected = QLatin1String(lineView ? "L" : "C") + QString::number(position);
}

void NewTimelineW::stampsClear()
{
    stampSelected.clear();
    stampisselected = false;
    StampsC.resize(1);
    StampsL.resize(1);
    StampcountC = 0;
    StampcountL = 0;
}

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
    deref(z1isALine ? CLine : Ccircle).Refresh();
}
