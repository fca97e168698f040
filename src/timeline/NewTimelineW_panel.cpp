// The record panel (EditField1): its text for an event or a span, stepping
// to the next or previous drawn record of its kind, and its own press and
// key handlers (moving and sizing it in move mode).
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"

namespace {

const QString kReturnText = QStringLiteral("\r");

QString panelDate(const QString &date)
{
    return RecordsModule::makedatestring(date, true, true);
}

// The record's zone is shown when the document has one too; its times in
// the document's zone when the two differ in hours.
struct ZoneNotes {
    bool note = false;
    bool fileTime = false;
};

ZoneNotes zoneNotes(const std::shared_ptr<ZORVtimezone> &tz)
{
    ZoneNotes z;
    z.note = tz && App::File_tz;
    z.fileTime = z.note && tz->zone != App::File_tz->zone;
    return z;
}

QString fileTimeDate(const QString &date, const ZORVtimezone &tz)
{
    return panelDate(RecordsModule::TZ_shiftDate(date, tz.shift));
}

// The share hidden beyond one end, whole percent with the fraction dropped.
int hiddenShare(const ExtFloat &hidden, const ExtFloat &length)
{
    return int((hidden / length * ExtFloat(100)).ToDouble());
}

} // namespace

void NewTimelineW::filleditfieldevents(int n)
{
    using namespace RecordsModule;
    const int e = at(etoprint, n);
    const std::shared_ptr<ZORVtimezone> &tz = at(E_tz, e);
    const ZoneNotes z = zoneNotes(tz);
    QString date = panelDate(at(Estring, e));
    if (z.note)
        date += QStringLiteral(" (tz = ") + tz->code + QLatin1Char(')');
    if (z.fileTime)
        date += kReturnText + fileTimeDate(Estring[std::size_t(e)], *tz) + QStringLiteral(" (tz = ") + App::File_tz->code +
                QStringLiteral(" [file time])");
    EditField1->setText(at(Ename, e) + kReturnText + date + kReturnText + at(Etext, e));
}

void NewTimelineW::filleditfieldspans(int n)
{
    using namespace RecordsModule;
    const int s = z1isALine ? at(printedspans, n) : at(printedCspans, n);
    // The shares compare the zone-shifted seconds the drawing uses.
    const ExtFloat S1 = at(Sseconds1, s);
    const ExtFloat S2 = at(Sseconds2, s);
    const ExtFloat length = S2 - S1;
    QString note;
    // What lies beyond where the drawing cuts the span.
    const ExtFloat low = shownLow(), high = shownHigh();
    if (length > ExtFloat(0)) {
        if (low > S1) {
            const int p1 = hiddenShare(low - S1, length);
            note = p1 >= 1 ? QStringLiteral("Not Showing:  %1%  from Start. ").arg(p1)
                           : QStringLiteral("Not Showing:   < 1%  from Start. ");
        }
        if (high < S2) {
            const int p2 = hiddenShare(S2 - high, length);
            if (!note.isEmpty())
                note += p2 >= 1 ? QStringLiteral(" %1% from End.").arg(p2) : QStringLiteral(" < 1% from End.");
            else
                note = p2 >= 1 ? QStringLiteral("Not Showing:  %1% from End.").arg(p2)
                               : QStringLiteral("Not Showing:  < 1% from End.");
            note += kReturnText;
        }
    }
    const std::shared_ptr<ZORVtimezone> &tz = at(S_tz, s);
    const ZoneNotes z = zoneNotes(tz);
    const QString &start = at(Sstring, s)[1];
    const QString &end = Sstring[std::size_t(s)][2];
    QString startPart = panelDate(start);
    if (z.note)
        startPart += QStringLiteral(" (tz = ") + tz->code + QLatin1Char(')');
    QString endPart = panelDate(end);
    if (z.fileTime) {
        startPart += kReturnText + fileTimeDate(start, *tz) + QStringLiteral(" (tz = ") + App::File_tz->code +
                     QStringLiteral(" [file time])");
        endPart += kReturnText + fileTimeDate(end, *tz) + QStringLiteral(" [file time]");
    }
    EditField1->setText(at(Sname, s) + kReturnText + note + startPart + kReturnText + QStringLiteral(" TO ") + kReturnText + endPart + kReturnText +
                        at(Stext, s));
}

void NewTimelineW::tabit()
{
    step(true);
}

void NewTimelineW::backit()
{
    step(false);
}

// The window itself is held, not its place in the window list: closing
// another sub-timeline moves the places along.
void NewTimelineW::stepFromMediaWindow()
{
    NewTimelineW *w = RecordsModule::whichtimelineformedia;
    if (!w || !w->Visible())
        return;
    if (Keyboard::AsyncKeyDown(Keyboard::KeyTab))
        w->tabit();
    else if (Keyboard::AsyncKeyDown(Keyboard::KeyDelete))
        w->backit();
}

void NewTimelineW::step(bool forward)
{
    if (EditField1->isHidden())
        return;
    GraphicsModule::zzeditfieldtop = EditField1->y();
    GraphicsModule::zzeditfieldleft = EditField1->x();
    GraphicsModule::zzeditfieldwidth = EditField1->width();
    GraphicsModule::zzeditfieldheight = EditField1->height();
    EditField1->setTextSize(GraphicsModule::fontboxsize);
    if (EditField1->font().family().compare(GraphicsModule::fontboxes, Qt::CaseInsensitive) != 0 &&
        !GraphicsModule::fontboxes.isEmpty())
        EditField1->setFont(Graphics::makeFont(GraphicsModule::fontboxes, GraphicsModule::fontboxsize));
    const bool event = sameText(mytype, "E");
    const bool span = sameText(mytype, "S");
    if (z1isALine && imageMultiply != 1) {
        if (event || span)
            mediaWindowsFollow();
        update(EditField1->geometry());
        return;
    }
    const std::vector<int> &spans = z1isALine ? printedspans : printedCspans;
    const int count = event ? at(a1eventpoints, 0) : span ? at(spans, 0) : 0;
    if ((event || span) && count <= 0)
        return; // nothing of the panel's kind is drawn
    QString key;
    if (event || span) {
        // A list rebuilt shorter while the panel stayed open: start from its end.
        tabrecord = std::min(tabrecord, count);
        if (forward)
            tabrecord = tabrecord + 1 > count ? 1 : tabrecord + 1;
        else
            tabrecord = tabrecord <= 1 ? count : tabrecord - 1;
        const int p = tabrecord;
        panelShows(event, p);
        const bool line = z1isALine;
        if (event) {
            const int r = at(etoprint, p);
            key = QStringLiteral("E") + QString::number(r);
            filleditfieldevents(p);
            speakRecord(at(RecordsModule::Ename, r), !line && forward ? QStringLiteral(", ") : QStringLiteral(" ,   "),
                        at(RecordsModule::Etext, r));
        } else {
            const int r = at(spans, p);
            key = QStringLiteral("S") + QString::number(r);
            filleditfieldspans(p);
            speakRecord(at(RecordsModule::Sname, r), line && forward ? QStringLiteral(",  ") : QStringLiteral(", "),
                        at(RecordsModule::Stext, r));
        }
        markPanelRecord(p);
        mediaWindowsFollow();
    }
    clearRecordPicture(key);
    update(EditField1->geometry());
}

// ---- The panel's record when the drawn lists change ---------------------------

void NewTimelineW::panelShows(bool event, int p)
{
    mytype = event ? QStringLiteral("E") : QStringLiteral("S");
    myRecord = tabrecord = p;
    panelRecord = event ? at(etoprint, p) : at(z1isALine ? printedspans : printedCspans, p);
}

int NewTimelineW::drawnPlaceOfPanelRecord() const
{
    const bool event = sameText(mytype, "E");
    if ((!event && !sameText(mytype, "S")) || panelRecord <= 0)
        return 0;
    const std::vector<int> &list = event ? etoprint : z1isALine ? printedspans : printedCspans;
    int count = std::min(at(list, 0), int(list.size()) - 1);
    // An event of the line view is drawn where it has a mark.
    if (event && z1isALine)
        count = std::min(count, at(a1eventpoints, 0));
    for (int p = 1; p <= count; ++p)
        if (list[std::size_t(p)] == panelRecord)
            return p;
    return 0;
}

void NewTimelineW::markPanelRecord(int p)
{
    const bool line = z1isALine;
    if (sameText(mytype, "E")) {
        line ? GLineEventSelect(p) : GcircleEventselect(p);
        return;
    }
    const QString &counts = line ? psperlevel : at(psperclevel, cyclenumber);
    const QStringList fields = counts.split(QLatin1Char(','));
    int level = 1;
    int total = fields.isEmpty() ? 0 : int(Val(fields[0]));
    // The counts should add up to the list; should they not, the search
    // stops at the last level.
    while (total < p && level < int(fields.size())) {
        ++level;
        total += int(Val(fields[level - 1]));
    }
    line ? GLinespanselect(p, level) : GcircleSpanselect(p, level);
}

void NewTimelineW::panelFollowsDrawnLists()
{
    const bool record = sameText(mytype, "E") || sameText(mytype, "S");
    if (!record)
        return;
    const int p = EditField1->isHidden() ? 0 : drawnPlaceOfPanelRecord();
    if (p == 0) {
        closeRecordPanel();
        return;
    }
    myRecord = tabrecord = p;
    markPanelRecord(p);
}

void NewTimelineW::forgetPanelRecord()
{
    if (sameText(mytype, "E") || sameText(mytype, "S"))
        mytype.clear();
    myRecord = tabrecord = panelRecord = 0;
    recordisselectedL = false;
    edit1wasvisible = false; // a tape armed meanwhile brings no panel back
}

// ---- The panel's own handlers -------------------------------------------------

void NewTimelineW::EditField1_Open()
{
    EditField1->setToolTip(QStringLiteral("Ctrl-W to close"));
}

// In move mode a press never places the caret: the scroll-bar strip enables
// the panel, anything else disables it so that the window drags it.
bool NewTimelineW::EditField1_MouseDown(int x, int)
{
    // Command-click stamps the panel onto the view (its scroll-bar strip
    // excepted).
    if (Keyboard::CommandKey() && x < EditField1->width() - 12) {
        EditField1->setEnabled(false);
        _popUpBoxStamp_Action();
        update();
        return true;
    }
    if (POPuPisEdit)
        return false;
    EditField1->setEnabled(x >= EditField1->width() - 12);
    return true;
}

void NewTimelineW::EditField1_MouseUp(int, int)
{
    if (POPuPisEdit)
        update();
}

// Move mode: an arrow moves the panel a pixel; with Shift it sizes it by
// five within its limits. The key goes on to the text area either way.
bool NewTimelineW::EditField1_KeyDown(const QString &)
{
    if (!EditField1->isHidden() && !POPuPisEdit)
        nudgePanel();
    return false;
}
