// Saved views applied to a timeline window, the replay of their category
// filter strings, and the window's list of shown ranges (range undo).

#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/MenuItem.h"
#include "platform/TextHelpers.h"
#include "dialogs/Wrename.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QPointer>

namespace {

const QString kTabText = QStringLiteral("\t");

// Field n of a comma-joined text read as a whole number; 0 when it is
// missing, empty or no number.
int wholeField(const QString &text, int n)
{
    return Int32(Val(NthField(text, QStringLiteral(","), n)));
}

// Replays the steps of a view filter string: the base "NONE" hides every
// category first; each TAB-closed entry shows ("+") or hides ("-") the
// category whose show item carries its name (found by name, so the view
// survives categories added or renumbered since). For spans each entry
// also carries the span placement letter, set before the step.
void replay(NewTimelineW &w, const QString &s, bool spans)
{
    const int semicolon = int(s.indexOf(QLatin1Char(';')));
    const QString base = semicolon < 0 ? s : s.left(semicolon);
    const QString rest = semicolon < 0 ? QString() : s.mid(semicolon + 1);
    if (base.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0)
        spans ? w.MspansShowNone() : w.MeventsShowNone();
    if (rest.isEmpty())
        return;
    MenuItem &show = deref(spans ? SpanCategoriesshow() : EventCategoriesshow());
    const int k = CountFields(rest, kTabText);
    for (int i = 1; i <= k - 1; ++i) {
        const QString entry = NthField(rest, kTabText, i);
        if (spans)
            w.SpanStartOnNewLine = entry.mid(1, 1).compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
        const QString name = entry.mid(spans ? 2 : 1);
        for (int j = 0; j < show.Count(); ++j) {
            const MenuItem &item = deref(show.Item(j));
            if (item.Text().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const int c = NewTimelineW::categoryOfItem(&item);
            if (entry.startsWith(QLatin1Char('+')))
                spans ? w.MspansShowCat(j, c) : w.MeventsShowCat(j, c);
            else if (entry.startsWith(QLatin1Char('-')))
                spans ? w.MspansHideCat(j, c) : w.MeventsHideCat(j, c);
            break;
        }
    }
}

// Whether a view filter string holds steps: a base "NONE" or an entry.
bool hasSteps(const QString &s)
{
    const int semicolon = int(s.indexOf(QLatin1Char(';')));
    return s.left(semicolon).compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0
        || (semicolon >= 0 && s.indexOf(kTabText, semicolon) >= 0);
}

// New stamps for the window from a view's list. Only the stamps really
// copied are counted, so a count that disagrees with its list (a damaged
// document) never sends a later reader past the end.
void copyViewStamps(NewTimelineW &w, bool line, const std::vector<std::shared_ptr<stamp>> &list, int count)
{
    if (count <= 0)
        return;
    for (const auto &s : list) {
        if (s)
            w.stampAdd(line, stamp::copyOf(*s));
    }
}

} // namespace

void NewTimelineW::AAAdoview(int n)
{
    const windowViewPoint &v = deref(at(RecordsModule::Wviewpoints, n));
    // With steps to replay, every set-up until they are done (a resize's
    // too) only lays the window out: it is drawn once, from their result.
    stepsHeld = viewStepsHeld && (hasSteps(v.windowActionsE) || hasSteps(v.windowActionsS));
    CLine->hide();
    Ccircle->hide();
    applyViewSize(v);
    W_tlstart = v.starttime;
    W_tlend = v.endtime;
    W_Name = v.name;
    AxisIsByDate = v.AxisIsByDate;
    AxisbyDateStart = v.AxisbyDateStart;
    AxisByDateAdd = v.AxisByDateAdd;
    int *thresholds[] = {&AxisResYear, &AxisResMonth, &AxisResDay, &AxisResHour, &AxisResMin};
    for (int i = 0; i < 5; ++i)
        *thresholds[i] = wholeField(v.AxisParameters, i + 1);
    thelow = ParametersModule::GetSeconds(W_tlstart);
    thehigh = ParametersModule::GetSeconds(W_tlend);
    emarginTop = wholeField(v.setableMargins, 1);
    cmargin = wholeField(v.setableMargins, 2);
    setTitle(W_Name);
    overlapTrue = v.PlotExcessSpans;
    AxisHashWidth = v.AxisHashWidth > 20 ? v.AxisHashWidth : 30;
    AxisTextOption = v.AxisTextOption;
    AxisZeroTime = v.AxisZeroTime;
    AxisIsCentered = v.AxisIsCentered;
    if (AxisTextOption == 0 || AxisTextOption == 1 || AxisTextOption == 2)
        AxisTwoLines = AxisTextOption != 0;
    if (AxisTextOption == 2)
        AxisZeroTimesecs = ParametersModule::GetSeconds(AxisZeroTime);
    SetUpTimeline();
    Show();
    replay(*this, v.windowActionsE, false);
    replay(*this, v.windowActionsS, true);
    if (stepsHeld)
        drawHeldSteps();
    w_action_E = v.windowActionsE;
    w_action_S = v.windowActionsS;
    myaxiscolor = v.myaxiscolor;
    mybccolor = v.mybccolor;
    myadcolor = v.myadcolor;
    stampsClear();
    copyViewStamps(*this, true, v.Stamps_L, v.stamps_Lcount);
    copyViewStamps(*this, false, v.Stamps_C, v.stamps_Ccount);
    stampsRedraw();
    if (GraphicsModule::DoTheCircle && z1isALine) {
        z1isALine = false;
        stampsRedraw();
        z1isALine = true;
    }
    Canvas &shown = deref(z1isALine ? CLine : Ccircle);
    shown.show();
    shown.Refresh();
}

bool NewTimelineW::_wview_Action(int index)
{
    if (deref(WindowViewShowView()).Text().compare(QLatin1String("Show View in Me"), Qt::CaseInsensitive) != 0)
        return false;
    RecordsModule::abcDoView(deref(Wview(index)).Tag().toInt(), false);
    return true;
}

// ---- Range undo ----------------------------------------------------------------

QString NewTimelineW::undoEntry() const
{
    QString title = Title();
    title.remove(QLatin1Char('\t'));
    return W_tlstart + kTabText + W_tlend + kTabText + title;
}

bool NewTimelineW::_EditUndo_Action()
{
    --UndoRedoStrCount;
    UndoRedoDo();
    return true;
}

bool NewTimelineW::_EditRedo_Action()
{
    ++UndoRedoStrCount;
    UndoRedoDo();
    return true;
}

bool NewTimelineW::_EditClear_Action()
{
    UndoRedoStrs[0] = at(UndoRedoStrs, UndoRedoStrCount);
    UndoRedoStrs.resize(1);
    UndoRedoStrCount = 0;
    return true;
}

void NewTimelineW::UndoRedoDo()
{
    autotaping = true;
    DoNotDoDialog = true;
    const QString e = at(UndoRedoStrs, UndoRedoStrCount);
    Wakemeup(NthField(e, kTabText, 1), NthField(e, kTabText, 2), false, NthField(e, kTabText, 3));
    SetUpTimeline();
    autotaping = false;
    DoNotDoDialog = false;
}

void NewTimelineW::UndoRedoAppend()
{
    UndoRedoStrs.push_back(undoEntry());
    UndoRedoStrCount = int(UndoRedoStrs.size()) - 1;
}

// ---- Saving a view -------------------------------------------------------------

namespace {

QString joinedNumbers(std::initializer_list<int> numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

// Copies of the live stamps of a window's list; the view's list keeps its
// empty element 0 when there are none. Returns the number copied.
int copyWindowStamps(std::vector<std::shared_ptr<stamp>> &into, const std::vector<std::shared_ptr<stamp>> &list,
                     int count)
{
    int copied = 0;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<stamp> copy = stamp::copyOf(deref(at(list, i)));
        if (copied == 0)
            into[0] = copy;
        else
            into.push_back(copy);
        ++copied;
    }
    return copied;
}

} // namespace

bool NewTimelineW::_saveView_Action()
{
    using namespace RecordsModule;
    for (int i = 0; i < wviewpointscount; ++i) {
        if (deref(at(Wviewpoints, i)).name.compare(W_Name, Qt::CaseInsensitive) != 0)
            continue;
        viewNameNew = false; // only the dialog's OK says yes
        auto *dialog = new Wrename;
        QPointer<Wrename> guard(dialog);
        dialog->ShowModalWithin(this);
        if (guard && !guard->isClosed())
            guard->Close();
        if (!viewNameNew)
            return false;
    }
    // The new view goes right after the saved ones: views an earlier
    // document left past the count are dropped, never counted.
    auto v = std::make_shared<windowViewPoint>();
    redim(Wviewpoints, wviewpointscount);
    Wviewpoints[std::size_t(wviewpointscount)] = v;
    v->name = W_Name;
    v->starttime = W_tlstart;
    v->endtime = W_tlend;
    v->dimensions = joinedNumbers({Top(), Left(), Height(), Width()});
    v->setableMargins = joinedNumbers({emarginTop, cmargin});
    v->PlotExcessSpans = overlapTrue;
    v->windowActionsE = w_action_E;
    v->windowActionsS = w_action_S;
    v->myaxiscolor = myaxiscolor;
    v->mybccolor = mybccolor;
    v->myadcolor = myadcolor;
    v->AxisHashWidth = AxisHashWidth;
    v->AxisTextOption = AxisTextOption;
    v->AxisZeroTime = AxisZeroTime;
    v->AxisIsCentered = AxisIsCentered;
    v->AxisIsByDate = AxisIsByDate;
    v->AxisbyDateStart = AxisbyDateStart;
    v->AxisByDateAdd = AxisByDateAdd;
    v->AxisParameters = joinedNumbers({AxisResYear, AxisResMonth, AxisResDay, AxisResHour, AxisResMin});
    v->stamps_Lcount = copyWindowStamps(v->Stamps_L, StampsL, StampcountL);
    v->stamps_Ccount = copyWindowStamps(v->Stamps_C, StampsC, StampcountC);
    App::theFileIsChanged = true;
    ++wviewpointscount;
    wviewLOAD();
    return false;
}
