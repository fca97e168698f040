// The Window Settings sheet's "set": the range built from the date boxes
// (or made by shrink to fit), checked against the document, and written
// into the window or opened in a new sub-timeline window.
#include "timeline/WSetEndPointsNew.h"

#include "app/App.h"
#include "editors/DateInputCC.h"
#include "model/DateFields.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_menus.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"
#include "timeline/NewTimelineW.h"

#include <algorithm>

using ParametersModule::GetSeconds;

namespace {

// One box as a record date string: the year as typed with "-" for BC, the
// month and day as two digits ("00" when none is chosen), the time as two
// digits each. False when a time is outside the clock's range.
bool boxString(DateInputCC &box, QString &out, bool messages)
{
    out.clear();
    if (!box.RBad()->Value())
        out += QLatin1Char('-');
    out += box.EFyear()->Text() + QLatin1Char(',');
    out += ParametersModule::GetMonthOrDay(box.PMmonths()->ListIndex()) + QLatin1Char(',');
    out += ParametersModule::GetMonthOrDay(box.PMday()->ListIndex()) + QLatin1Char(',');
    const TimeControl &t = *box.TC1();
    const struct {
        int value, highest;
    } times[] = {{t.Hours(), 23}, {t.Minutes(), 59}, {t.Seconds(), 59}};
    for (const auto &time : times) {
        if (time.value < 0 || time.value > time.highest) {
            if (messages)
                Dialogs::MsgBox(QStringLiteral("Bad Data"));
            return false;
        }
        if (&time != times)
            out += QLatin1Char(',');
        out += ParametersModule::GetTime(time.value);
    }
    return true;
}

// A record found by shrink to fit: its seconds and its date string.
struct Found {
    const ExtFloat *seconds = nullptr;
    const QString *text = nullptr;
    explicit operator bool() const { return seconds != nullptr; }
};

// The first of positions 1 to count whose seconds (ascending) are not
// before low; count + 1 when there is none. Found by halving.
template <class Seconds> int firstNotBefore(int count, const Seconds &seconds, const ExtFloat &low)
{
    int lo = 1, hi = count + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (seconds(mid) < low)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The first and the last event inside [low, high] in time order; a lone
// event inside is both.
std::pair<Found, Found> eventsInside(const ExtFloat &low, const ExtFloat &high)
{
    using namespace RecordsModule;
    const auto seconds = [](int k) -> const ExtFloat & { return ESeconds[std::size_t(Esorted[std::size_t(k)])]; };
    const int lo = firstNotBefore(Ecount, seconds, low);
    if (lo > Ecount || seconds(lo) > high)
        return {};
    int last = lo;
    while (last < Ecount && !(seconds(last + 1) > high))
        ++last;
    const auto found = [&seconds](int k) {
        return Found{&seconds(k), &Estring[std::size_t(Esorted[std::size_t(k)])]};
    };
    return {found(lo), found(last)};
}

// Among the spans that start inside [low, high], those that also end
// inside: the earliest start and the latest end (the first of equal ends).
// A span that reaches past high is passed over, never the end of the walk.
std::pair<Found, Found> spansInside(const ExtFloat &low, const ExtFloat &high)
{
    using namespace RecordsModule;
    const auto span = [](int k) { return std::size_t(Ssorted[std::size_t(k)]); };
    const auto start = [&span](int k) -> const ExtFloat & { return Sseconds1[span(k)]; };
    Found first, last;
    for (int k = firstNotBefore(Scount, start, low); k <= Scount && !(Sseconds1[span(k)] > high); ++k) {
        const std::size_t s = span(k);
        if (Sseconds2[s] > high)
            continue;
        if (!first)
            first = Found{&Sseconds1[s], &Sstring[s][1]};
        if (!last || Sseconds2[s] > *last.seconds)
            last = Found{&Sseconds2[s], &Sstring[s][2]};
    }
    return {first, last};
}

// The date two years before: the year lowered by two, the other fields
// kept. The difference from "2,00,00,00,00,00" gives that only for dates
// after the year 2; before it, it gives a duration, whose month of -1 no
// reader of dates takes.
QString twoYearsBefore(const QString &date)
{
    const qsizetype comma = date.indexOf(QLatin1Char(','));
    if (comma < 0)
        return RecordsModule::SubtractDates(date, QStringLiteral("2,00,00,00,00,00"));
    return (DateFields::parts(date).year - ExtInteger(2)).ToString() + date.mid(comma);
}

} // namespace

bool WSetEndPointsNew::BuildTimeString(QString &start, QString &end, bool messages)
{
    App::theErrorWindow = QStringLiteral("8b");
    return boxString(*datebox1, start, messages) && boxString(*datebox2, end, messages);
}

void WSetEndPointsNew::shrinktofit()
{
    using namespace RecordsModule;
    LowX = GetSeconds(holdsstring1);
    HighX = GetSeconds(holdsstring2);
    std::pair<Found, Found> events, spans;
    if (CBSE->Value() && Ecount > 0)
        events = eventsInside(LowX, HighX);
    if (CBSS->Value() && Scount > 0)
        spans = spansInside(LowX, HighX);
    // On a tie the event's own string is taken.
    const Found &start = !spans.first || (events.first && !(*spans.first.seconds < *events.first.seconds))
                             ? events.first : spans.first;
    const Found &end = !spans.second || (events.second && !(*spans.second.seconds > *events.second.seconds))
                           ? events.second : spans.second;
    if (!start) {
        Dialogs::MsgBox(QStringLiteral("No records in the interval."));
        return;
    }
    holdsstring1 = twoYearsBefore(*start.text);
    holdsstring2 = addDates(*end.text, QStringLiteral("1,00,00,00,00,00"));
    isagather = true;
}

bool WSetEndPointsNew::yearsPresent() const
{
    return !datebox1->EFyear()->Text().isEmpty() && !datebox2->EFyear()->Text().isEmpty();
}

// The range must run forward and share more than an instant with the
// document's extent; it may reach beyond the extent on either side.
bool WSetEndPointsNew::rangeIsUsable()
{
    const ExtFloat first = GetSeconds(ParametersModule::TLStart), last = GetSeconds(ParametersModule::TLEnd);
    if (isagather)
        isagather = false;
    else if (!BuildTimeString(holdsstring1, holdsstring2, true))
        return false;
    LowX = GetSeconds(holdsstring1);
    HighX = GetSeconds(holdsstring2);
    if (!(HighX > LowX)) {
        Dialogs::MsgBox(QStringLiteral("High <= Low"));
        return false;
    }
    if (!(HighX > first) || !(last > LowX)) {
        Dialogs::MsgBox(QStringLiteral("out of range"));
        return false;
    }
    return true;
}

void WSetEndPointsNew::PushButton1_Action()
{
    App::theErrorWindow = QStringLiteral("8m");
    if (CBSE->Value() || CBSS->Value())
        shrinktofit();
    if (!yearsPresent()) {
        Dialogs::MsgBox(QStringLiteral("No data in field."));
        return;
    }
    if (!rangeIsUsable())
        return;
    if (Cbnewwindow->isEnabled() && Cbnewwindow->Value())
        openInNewWindow();
    else
        applyToOwner();
    isopened = false;
    Close();
}

// The owner stays as it was (its wake-up sees iscanceled); the new window
// takes the owner's size and wakes without a sheet of its own, to be built
// at its first activation. It keeps a new window's span option.
void WSetEndPointsNew::openInNewWindow()
{
    NewTimelineW &owner = timeline();
    owner.iscanceled = true;
    NewTimelineW *w = RecordsModule::appendSubTimeline();
    w->AxisIsByDate = false;
    w->setSize(owner.Width(), owner.Height());
    w->DoNotDoDialog = true;
    w->Wakemeup(holdsstring1, holdsstring2, false, QStringLiteral("sub: ") + editfieldname->Text());
}

// Only a changed start, end or span option asks the window to rebuild; the
// name is taken in any case.
void WSetEndPointsNew::applyToOwner()
{
    NewTimelineW &w = timeline();
    const auto differs = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) != 0; };
    const auto changed = [&w] {
        w.A1doFromSetup = true;
        w.z1ParametersHaveChanged = true;
    };
    if (differs(w.W_tlstart, holdsstring1)) {
        w.AxisIsByDate = false;
        w.W_tlstart = holdsstring1;
        changed();
    }
    if (differs(w.W_tlend, holdsstring2)) {
        w.W_tlend = holdsstring2;
        w.AxisIsByDate = false;
        changed();
    }
    if (w.overlapTrue != CBoverlap->Value()) {
        w.overlapTrue = CBoverlap->Value();
        changed();
    }
    w.W_Name = editfieldname->Text();
    w.setTitle(w.W_Name);
}
