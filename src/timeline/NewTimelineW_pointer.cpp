// Presses on the line canvas: which gesture a press begins, the event and
// span hit tests, the selection of a record, the axis date readout, and the
// canvas's help tag and pointer tracking.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "app/WindowClass.h"
#include "model/GraphicsModule.h"
#include "model/GraphicsModule_media.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/DragItem.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Line.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"

#include <QLabel>

namespace {

// Searches the open windows by class name instead of calling Window1::Instance(), and stops at the
// first match. With no such window nothing happens.
void hideEventEditor()
{
    for (int i = 0; i < Window::WindowCount(); ++i) {
        Window *w = Window::WindowAt(i);
        if (windowClassName(w) == QLatin1String("Window1")) {
            w->Hide();
            return;
        }
    }
}

} // namespace

// Window coordinates: both canvases sit at the window's origin.
bool NewTimelineW::insideShownPanel(int x, int y) const
{
    // The comparisons are strict, so the panel's outermost edge does not count: a panel at x 100
    // with width 200 takes 101 to 299.
    const TextArea &panel = *EditField1;
    return !panel.isHidden() && panel.x() < x && x < panel.x() + panel.width() && panel.y() < y &&
           y < panel.y() + panel.height();
}

// The tests run in a fixed order: modifier keys, shown panel, tape, side margins, axis, events,
// spans. A press that none of them takes goes to emptyPress. Canvas x becomes picture x by
// subtracting Lineleft.
bool NewTimelineW::CLine_MouseDown(int x, int y)
{
    // With Option held too, the press belongs to the media rectangle and ends here. Command alone
    // arms the tape and falls through, so that this same press can start it at the taping test
    // below.
    if (Keyboard::CommandKey()) {
        if (Keyboard::OptionKey()) {
            startMediaRectangle(false, x, y);
            return true;
        }
        autotaping = true;
        armTape();
    }
    App::theErrorWindow = QStringLiteral("7C1");
    // Noted ahead of the panel and tape tests, so each press that gets this far at scale 1 updates
    // it.
    if (imageMultiply == 1)
        Xforstretch = x - marginL;
    if (insideShownPanel(x, y))
        return false;
    if (taping) {
        if (startLineTape(x))
            return true;
        CLine->setMouseCursor(Qt::ArrowCursor); // right of the drawing: an ordinary press
    }
    // Assumed for an ordinary press; selecting an event or span, or showing the axis date, sets it
    // back to false.
    ShouldiDrag = true;
    // The margins hold no records. With marginL 30 and a canvas 600 wide, x 29 and 571 are margin
    // while 30 and 570 are not.
    if (x < marginL || x > CLine->width() - marginL)
        return emptyPress(1, x, y);
    const int axisTop = eventplacement + eHeight;
    const int axisHeight = Axisbuffer ? Axisbuffer->Height() : axisheight;
    if (axisTop < y && y < axisTop + axisHeight) {
        if (lineAxisReadout(x))
            return true;
        // The conversion has said why it failed: the press ends here.
        ShouldiDrag = false;
        return false;
    }
    // The band starts halfway down the event area and stops short of the axis. With eventplacement
    // 100 and eHeight 0 it covers y 51 to 95; rows 96 to 100 belong neither to it nor to the axis.
    if (eventplacement / 2 + eHeight < y && y < axisTop - 4) {
        // Places in the drawn lists count from 1, entry 0 being the count, so 0 can mean no hit.
        if (const int m = lineEventAt(x - Lineleft)) {
            selectLineEvent(m);
            return true;
        }
        recordisselectedL = false;
        return emptyPress(1, x, y);
    }
    if (y > spanplacement + eHeight) {
        int level = 0;
        if (const int n = lineSpanAt(y, x - Lineleft, level)) {
            selectLineSpan(n, level);
            return true;
        }
        recordisselectedL = false;
    }
    return emptyPress(1, x, y);
}

// A press that took no record selects the stamp under it; one that takes
// nothing ends a stamp's selection (when the view has stamps, whichever
// view the selected one belongs to) and drags the picture out, without the
// selection marks while the panel shows them.
bool NewTimelineW::emptyPress(int mode, int x, int y)
{
    if ((mode == 1 ? StampcountL : StampcountC) > 0) {
        // Stamps count from 0, unlike the drawn records, so a hit is tested with >= 0.
        if (const int hit = stampAt(mode == 1, x, y); hit >= 0) {
            if (mode == 1)
                recordisselectedL = false;
            stampSelect(mode == 1, hit);
            return true;
        }
        stampDeSelect();
        stampisselected = false;
        stampSelected.clear();
    }
    // dragit copies the overlay into the dragged picture, so the marks must be gone before it runs
    // and are put back after. Its early returns lead back here as well, so the marks are restored
    // even when no drag takes place.
    if (!EditField1->isHidden())
        dumpselections();
    dragit(mode, x, y);
    if (!EditField1->isHidden())
        LoadSelections();
    return false;
}

// Drags out a flat copy of the view: PictureToGo under drawbuffer for the line, cbuffer under
// cdrawbuffer for the clock. The copy takes its size from the base in the line view and from the
// overlay in the clock view.
void NewTimelineW::dragit(int mode, int x, int y)
{
    const bool line = mode == 1;
    const std::shared_ptr<Picture> &base = line ? PictureToGo : cbuffer;
    const std::shared_ptr<Picture> &overlay = line ? drawbuffer : cdrawbuffer;
    if (!base || !overlay)
        return; // the view has no picture to give
    const Picture &size = line ? *PictureToGo : *cdrawbuffer;
    DragItem drag(this, x, y, 30, 30);
    const std::shared_ptr<Picture> picture = Picture::Make(size.Width(), size.Height(), size.Depth());
    if (!picture) {
        Dialogs::MsgBox(QStringLiteral("no memory for drag picture"));
        return;
    }
    // The base goes first; drawn second it would cover the overlay.
    picture->graphics().DrawPicture(*base, 0, 0);
    picture->graphics().DrawPicture(*overlay, 0, 0);
    drag.setPicture(picture->toImage());
    drag.Drag();
}

int NewTimelineW::lineEventAt(int pictureX) const
{
    // The stored count is capped by the list's real length, so a count that is too high cannot
    // lead past the end.
    const int count = std::min(at(a1eventpoints, 0), int(a1eventpoints.size()) - 1);
    for (int m = 1; m <= count; ++m)
        if (a1eventpoints[std::size_t(m)] - 4 <= pictureX && pictureX <= a1eventpoints[std::size_t(m)] + 4)
            return m;
    return 0;
}

int NewTimelineW::lineSpanAt(int y, int pictureX, int &level) const
{
    // The span points lie in one flat list, level after level, and first tracks where each level
    // begins. With counts 3 and 2, level 1 holds places 1 to 3 and level 2 holds 4 and 5. An empty
    // level gives a last below first and is passed over.
    const std::vector<int> counts = levelCounts(psperlevel);
    const int row = GraphicsModule::FontSpanSize + 3;
    const int top = spanplacement + eHeight;
    int first = 1;
    for (int k = 1; k <= int(counts.size()); ++k) {
        // Neighbouring rows share their border line and the upper one wins. With a font size of 9
        // and top at 200, y 212 belongs to level 1 and 213 to level 2.
        if (top + row * (k - 1) <= y && y <= top + row * k) {
            const int last = std::min(first + counts[std::size_t(k - 1)] - 1, int(a1spanpoints1.size()) - 1);
            for (int n = first; n <= last; ++n)
                if (a1spanpoints1[std::size_t(n)] <= pictureX && pictureX <= at(a1spanpoints2, n)) {
                    level = k;
                    return n;
                }
            // The press lies in this row, so later levels need no search. level is written only on
            // a hit.
            return 0;
        }
        first += counts[std::size_t(k - 1)];
    }
    return 0;
}

void NewTimelineW::showRecordPanel()
{
    EditField1->show();
    EditField1->setFont(Graphics::makeFont(GraphicsModule::fontboxes, GraphicsModule::fontboxsize));
    EditField1->setTextSize(GraphicsModule::fontboxsize);
}

// No record picture behind the view: the canvas's backdrop is cleared.
void NewTimelineW::clearRecordPicture(const QString &key)
{
    if (backgroundDoDraw && BackgroundpicDicDoFile(key))
        return;
    // CLine's size serves for both views; Event_Open gives the two canvases the same geometry.
    Canvas *canvas = z1isALine ? CLine : Ccircle;
    if (std::shared_ptr<Picture> backdrop = canvas->Backdrop()) {
        backdrop->graphics().ClearRect(0, 0, CLine->width(), CLine->height());
        canvas->Refresh();
    }
}

void NewTimelineW::endLinkForOtherSpan(bool panelWasVisible, int n)
{
    // myRecord must still hold the previous place, so this has to run before panelShows overwrites
    // it. Both numbers are places in the drawn list, not record numbers.
    if (!panelWasVisible || n == myRecord)
        return;
    // The menu item is reached only when there is a menu bar; the flag is cleared either way.
    if (MenuDispatcher::appMenuBar())
        deref(ZORVOptionsLink()).setChecked(false);
    LinkedSandE = false;
}

void NewTimelineW::speakRecord(const QString &name, const QString &separator, const QString &text)
{
    if (!MenuDispatcher::appMenuBar() || !deref(Musespeech()).Checked())
        return;
    GraphicsModule::stopspeakingit();
    GraphicsModule::Speakit(name + separator + text);
}

void NewTimelineW::mediaWindowsFollow()
{
    for (int i = 0; i < Window::WindowCount(); ++i) {
        const QString name = windowClassName(Window::WindowAt(i));
        if ((name == QLatin1String("WshowMedia") || name == QLatin1String("WgetMedia")) &&
            Window::WindowAt(i)->Visible()) {
            // One call is enough even with both media windows open, hence the return.
            prepareformedia();
            return;
        }
    }
}

void NewTimelineW::selectLineEvent(int m)
{
    // m is the place in the drawn list and e the record it stands for. If entry 3 of etoprint is
    // 17, the panel and the mark are given 3, while the picture key is E17 and the spoken name is
    // entry 17 of Ename.
    const int e = at(etoprint, m);
    recordisselectedL = true;
    clearRecordPicture(QStringLiteral("E") + QString::number(e));
    filleditfieldevents(m);
    showRecordPanel();
    speakRecord(at(RecordsModule::Ename, e), QStringLiteral(", "), at(RecordsModule::Etext, e));
    panelShows(true, m);
    GLineEventSelect(m);
    ShouldiDrag = false;
    mediaWindowsFollow();
}

void NewTimelineW::selectLineSpan(int n, int level)
{
    const int s = at(printedspans, n);
    recordisselectedL = true;
    clearRecordPicture(QStringLiteral("S") + QString::number(s));
    filleditfieldspans(n);
    // Has to be read before showRecordPanel makes the panel visible, or each first selection would
    // look like a change of span.
    const bool wasVisible = !EditField1->isHidden();
    showRecordPanel();
    speakRecord(at(RecordsModule::Sname, s), QStringLiteral(", "), at(RecordsModule::Stext, s));
    endLinkForOtherSpan(wasVisible, n);
    panelShows(false, n);
    ShouldiDrag = false;
    GLinespanselect(n, level);
    mediaWindowsFollow();
}

bool NewTimelineW::lineAxisReadout(int x)
{
    QString date;
    // The offset is counted from the left margin of the picture: with marginL 30, Lineleft 0 and x
    // 130 it is 100 pixels' worth of seconds. On failure nothing on screen has changed yet.
    if (!offsetDate(ExtFloat(x - marginL - Lineleft) * z1SecondsPerPixel, date))
        return false;
    QString text = RecordsModule::makedatestring(date, false, true);
    if (AxisTextOption == 2) {
        // dist is a number with its unit as the last character: 3.5h would be split into 3.5 and
        // h.
        const QString dist = axisgetTemporalDistance(date, ParametersModule::GetSeconds(date));
        text += QStringLiteral("  T = ") + Format(Val(dist), QStringLiteral("+###,###,###,###.##")) +
                QLatin1Char(' ') + dist.right(1);
    }
    // Used only to measure the text; nothing is drawn, though the overlay's TextSize stays at 10.
    Graphics &g = deref(drawbuffer.get()).graphics();
    g.TextSize = 10;
    const int w = int(g.StringWidth(text));
    const int px = x - Lineleft;
    // Centred on the press unless that would cross a margin. With marginL 30, canvas width 600 and
    // text width 100, px 300 gives 250, px 60 gives 60 and px 540 gives 440. These are picture
    // coordinates, so Lineleft is added back when the placard is moved.
    int left = int(px - w / 2.0);
    if (px - w / 2.0 < marginL)
        left = px;
    else if (px + w / 2.0 > CLine->width() - marginL)
        left = px - w;
    Stlineplot->setStyleSheet(QStringLiteral("color: black"));
    PlacardLineplot->resize(w + 8, PlacardLineplot->height());
    Stlineplot->resize(w + 6, Stlineplot->height());
    Stlineplot->setText(text);
    PlacardLineplot->move(left + Lineleft, eventplacement + eHeight - PlacardLineplot->height());
    const int y1 = PlacardLineplot->y() + PlacardLineplot->height();
    lineforplot->setEnds(x, y1, x, y1 + 10);
    for (QWidget *c : {static_cast<QWidget *>(PlacardLineplot), static_cast<QWidget *>(lineforplot)}) {
        c->show();
        c->setEnabled(true);
        c->update();
    }
    // The date _newevent_Action puts into the event editor as long as this readout is showing.
    a1HoldString = date;
    ShouldiDrag = false;
    hideEventEditor();
    return true;
}

void NewTimelineW::CLine_Open()
{
    CLine->setMouseCursor(Qt::ArrowCursor);
    CLine->setToolTip(QStringList{QStringLiteral("Click inside Axis for Axis date."),
                                  QStringLiteral("Ctrl-Click, Drag-Right to zoom timeline:"),
                                  QStringLiteral("Undo/redo/clear to go through views (clear to erase views)."),
                                  QStringLiteral("SpaceBar on point to show blurred records."),
                                  QStringLiteral("Ctrl + Alt drag to set media rectangle:"),
                                  QStringLiteral("(see Help General for more info on Media).")}
                          .join(QLatin1Char('\r')));
}

// Only remembers where the pointer is, in canvas coordinates; nothing is redrawn.
void NewTimelineW::CLine_MouseMove(int x, int y)
{
    BlurX = x;
    BlurY = y;
}
