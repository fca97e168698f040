// The tape measure of the line view: arming it (the menu command, or a
// Ctrl-press, which zooms the window to the measured range at the release),
// its start, drag and release, the readout's press, the conversion of the
// tape's ends into a range, and "ReSet..." on the window or on the span the
// record panel shows.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Picture.h"
#include "platform/TextArea.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

void setTapeCursor(Canvas &canvas)
{
    if (const std::shared_ptr<QCursor> cursor = ::tapemeasure())
        canvas.setMouseCursor(*cursor);
}

} // namespace

void NewTimelineW::armTape()
{
    if (z1isALine) {
        setTapeCursor(*CLine);
        taping = true;
    } else {
        setTapeCursor(*Ccircle);
        ctaping = true;
    }
    EditField2->setEnabled(true);
    edit1wasvisible = !EditField1->isHidden();
    if (edit1wasvisible)
        EditField1->hide();
}

bool NewTimelineW::_tapeMeasureMenuItem_Action()
{
    armTape();
    return false;
}

// The field's places are canvas x (the tape's picture x plus Lineleft), so
// the readout stands beside the tape on a scrolled, stretched line too.
bool NewTimelineW::startLineTape(int x)
{
    tapedate1 = ExtFloat(0);
    istheendoftimeline = false;
    EditField2->setFont(Graphics::makeFont(GraphicsModule::fontaxis, 10));
    if (!EditField2->isHidden()) {
        EditField2->hide();
        eraseTapeLine();
    }
    if (AxisTwoLines) {
        theYoffset = eventplacement + eHeight - EditField2->height() - 2;
        theYoffsetcursor = eventplacement - 4;
    } else {
        theYoffset = eventplacement + eHeight - EditField2->height() / 2;
        theYoffsetcursor = eventplacement;
    }
    if (!drawbuffer)
        return false;
    drawbuffer->graphics().PenWidth = drawbuffer->graphics().PenHeight = 2;
    tapestart1 = x - Lineleft;
    if (tapestart1 > drawbuffer->Width() - marginL)
        return false; // right of the drawing: no tape
    if (tapestart1 <= marginL)
        tapestart1 = marginL;
    tapedate1 = ExtFloat(tapestart1 + Lineleft) * z1SecondsPerPixel;
    tapeend = tapestart1;
    EditField2->move(tapestart1 + Lineleft + 10, theYoffset);
    showTapeLength(QStringLiteral("0"));
    EditField2->show();
    return true;
}

void NewTimelineW::CLine_MouseDrag(int x, int y)
{
    App::theErrorWindow = QStringLiteral("7C2");
    if (taping)
        dragLineTape(x);
    if (Keyboard::CommandKey() && Keyboard::OptionKey())
        dragMediaRectangle(false, x, y);
}

void NewTimelineW::dragLineTape(int x)
{
    if (!drawbuffer)
        return;
    const int p = x - Lineleft;
    const int right = drawbuffer->Width() - marginL;
    eraseTapeLine();
    if (p <= tapestart1) {
        istheendoftimeline = false;
        tapeend = tapestart1 + 10;
        EditField2->move(tapestart1 + Lineleft, EditField2->y());
        showTapeLength(QStringLiteral("0"));
        return;
    }
    istheendoftimeline = p > right;
    tapeend = std::min(p, right);
    const int reading = istheendoftimeline ? CLine->width() - marginL : x;
    const ExtFloat length = (ExtFloat(reading) * z1SecondsPerPixel - tapedate1) /
                            at(ParametersModule::secondsperconstant, z1lineEndPointsAtNearest);
    EditField2->move(reading + 10, EditField2->y());
    showTapeLength(length.ToString());
    Graphics &g = drawbuffer->graphics();
    g.PenWidth = g.PenHeight = 2;
    g.ForeColor = RGB(0, 255, 255);
    g.DrawLine(tapestart1, theYoffsetcursor, tapeend, theYoffsetcursor);
    CLine->Refresh();
}

void NewTimelineW::CLine_MouseUp(int x, int y)
{
    App::theErrorWindow = QStringLiteral("7C3");
    if (taping)
        finishLineTape();
    autotaping = taping = DoNotDoDialog = false;
    resetOverlayPens();
    if (Keyboard::CommandKey() && Keyboard::OptionKey())
        endMediaRectangle(false, x, y);
    CLine->setMouseCursor(Qt::ArrowCursor);
}

void NewTimelineW::resetOverlayPens()
{
    for (const std::shared_ptr<Picture> &overlay : {drawbuffer, cdrawbuffer})
        if (overlay)
            overlay->graphics().PenWidth = overlay->graphics().PenHeight = 1;
}

// The readout, from the press through the drag to the release: a length
// in the axis unit, to three decimals and grouped, in a field as wide as that.
void NewTimelineW::showTapeLength(const QString &number)
{
    const int dot = number.indexOf(QLatin1Char('.'));
    const QString cut = dot < 0 ? number + QLatin1Char('.') : number.left(dot + 1) + number.mid(dot + 1, 3);
    const QString text = RecordsModule::CommatheNumber(cut) + QStringLiteral("  ") +
                         at(ParametersModule::secondsperconstantstr, z1lineEndPointsAtNearest);
    EditField2->setText(text);
    // The field's frame and margins come on top of the text's own width.
    const int width = QFontMetrics(EditField2->font()).horizontalAdvance(text) + 10;
    EditField2->resize(width, EditField2->height());
    EditField2->setCursorPosition(0);
}

// The length beside the tape, kept inside the canvas.
void NewTimelineW::finishLineTape()
{
    const int width = EditField2->width();
    if (EditField2->x() + width > CLine->width()) {
        int left = tapestart1 + Lineleft - width - 3;
        if (left < 0)
            left = CLine->width() / 2 - width / 2;
        EditField2->move(left, EditField2->y());
    }
    if (edit1wasvisible)
        EditField1->show();
    if (autotaping) {
        DoNotDoDialog = true;
        // A tape whose ends give no dates changes nothing: no set-up, no undo entry.
        if (setuptapeEndpoints(false)) {
            SetUpTimeline();
            UndoRedoAppend();
        }
    }
}

// Back over an armed tape's canvas the pointer is the tape again (a release
// gave it the canvas's own).
void NewTimelineW::CLine_MouseEnter()
{
    if (!taping)
        return;
    unsetCursor();
    setTapeCursor(*CLine);
}

void NewTimelineW::Ccircle_MouseEnter()
{
    if (!ctaping)
        return;
    unsetCursor();
    setTapeCursor(*Ccircle);
}

bool NewTimelineW::tapeDate(int pictureX, QString &date) const
{
    return offsetDate(ExtFloat(pictureX - marginL) * z1SecondsPerPixel, date);
}

// The tape's ends are picture x already: no scroll offset comes off them.
bool NewTimelineW::tapeEndDate(bool atEnd, QString &date, bool roundClockEnd) const
{
    if (z1isALine)
        return tapeDate(atEnd ? tapeend : tapestart1, date);
    ExtFloat offset = ExtFloat(atEnd ? tapestart1 + tapeend : tapestart1) * z1secondsPerDegree;
    if (atEnd && roundClockEnd)
        offset = offset.Round();
    return offsetDate(offset, date);
}

bool NewTimelineW::setuptapeEndpoints(bool allowNewWindow)
{
    App::theErrorWindow = QStringLiteral("7DD");
    QString start, end;
    if (!tapeEndDate(false, start))
        return false;
    if (z1isALine && istheendoftimeline)
        end = W_tlend;
    else if (!tapeEndDate(true, end, true))
        return false;
    Wakemeup(start, end, allowNewWindow, QStringLiteral("sub: ") + W_Name);
    return true;
}

void NewTimelineW::EditField2_Open()
{
    EditField2->setToolTip(QStringLiteral("Ctrl-W to close"));
}

bool NewTimelineW::EditField2_MouseDown(int, int)
{
    setuptapeEndpoints(true);
    return true;
}

// ---- "ReSet..." ------------------------------------------------------------------

bool NewTimelineW::_timeLineEndPoints_Action()
{
    if (!EditField1->isHidden() && mytype == QLatin1String("S"))
        loadsubtimeline(at(z1isALine ? printedspans : printedCspans, myRecord));
    else
        Wakemeup(W_tlstart, W_tlend, true, W_Name);
    return false;
}

// The span's dates in the document's zone when both carry a zone.
void NewTimelineW::loadsubtimeline(int spanIndex)
{
    const auto [start, end] = RecordsModule::spanRangeAsDrawn(spanIndex);
    Wakemeup(start, end, true, RecordsModule::Sname[std::size_t(spanIndex)]);
}
