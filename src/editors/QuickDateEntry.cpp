#include "editors/QuickDateEntry.h"

#include "editors/DateInputCC.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dateText.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

namespace QuickDateEntry {

namespace {

const QString kYmd = QStringLiteral("y/m/d h:m:s");
const QString kMdy = QStringLiteral("m/d/y h:m:s");
const QString kDmy = QStringLiteral("d/m/y h:m:s");

// The date box's own rule: February has 29 days when the year's digits make
// a leap year, whatever the era.
int daysIn(int month, const QString &yearDigits)
{
    static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && DateInputCC::leapyear(yearDigits) ? 29 : days[month];
}

void setEra(DateInputCC &box, bool bc)
{
    box.RBad()->setValue(!bc);
    box.RBbc()->setValue(bc);
}

void setTime(DateInputCC &box, int hour, int minute, int second)
{
    box.TC1()->setHours(hour);
    box.TC1()->setMinutes(minute);
    box.TC1()->setSeconds(second);
}

// Month first, so the day menu holds the month's days.
void setMonthDay(DateInputCC &box, int month, int day)
{
    box.PMmonths()->setListIndex(month - 1);
    box.PMday()->setListIndex(std::min(day, box.PMday()->ListCount()) - 1);
}

// Everything up to and including the first blank, or 14 characters when
// there is none; then the blanks that follow.
qsizetype nextWord(const QString &text, qsizetype from)
{
    const qsizetype blank = text.indexOf(u' ', from);
    qsizetype next = blank < 0 ? from + 14 : blank + 1;
    while (next < text.size() && text[next] == u' ')
        ++next;
    return next;
}

} // namespace

QString nextOrder(const QString &label)
{
    if (label.startsWith(u'y'))
        return kMdy;
    if (label.startsWith(u'm'))
        return kDmy;
    if (label.startsWith(u'd'))
        return kYmd;
    return label;
}

void fill(DateInputCC &box, const QString &label, const QString &text)
{
    const RecordsModule::QuickDate q = RecordsModule::R_quick(label.left(1), text);
    if (q.dateFound && q.month >= 1 && q.month <= 12 && q.day <= daysIn(q.month, q.yearDigits)) {
        box.EFyear()->setText(q.yearDigits);
        setEra(box, q.bc);
        setMonthDay(box, q.month, q.day);
    }
    if (q.timeFound && q.minute <= 59 && q.second <= 59)
        setTime(box, q.hour, q.minute, q.second);
}

namespace {

constexpr qsizetype headRoom = 256; // far more than any date and time the parser reads

// The first date in cleaned text from position from on, and where its word
// starts. The text is consumed by an offset rather than by copies, so a
// long text without a date costs one pass; the parser only ever looks at
// the head.
std::optional<std::pair<Found, qsizetype>> findFrom(const QString &text, qsizetype from)
{
    for (qsizetype pos = from; pos < text.size(); pos = nextWord(text, pos)) {
        const QString head = RecordsModule::ParseEndFill(text.mid(pos, headRoom));
        Date parsed;
        if (ParseDate(head, parsed))
            return std::pair{Found{parsed, head}, pos};
    }
    return std::nullopt;
}

// Where the first date's own text ends in text (at pos): after the shortest
// head of five or more characters that reads as the same day, at the next
// blank; never beyond the head the date was found in.
qsizetype endOfDate(const QString &text, qsizetype pos, const Found &first)
{
    const QString day = first.date.LongDate();
    qsizetype u = 5;
    for (; u < first.head.size(); ++u) {
        Date d;
        if (ParseDate(text.mid(pos, u), d) && d.LongDate() == day)
            break;
    }
    while (u <= text.size() - pos && text[pos + u - 1] != u' ')
        ++u;
    return pos + u;
}

} // namespace

std::optional<Found> findDate(QString text)
{
    RecordsModule::ParseForeignMonths(text);
    if (const auto found = findFrom(text, 0))
        return found->first;
    return std::nullopt;
}

std::vector<Found> findTwoDates(QString text)
{
    RecordsModule::ParseForeignMonths(text);
    std::vector<Found> dates;
    const auto first = findFrom(text, 0);
    if (!first)
        return dates;
    dates.push_back(first->first);
    qsizetype rest = endOfDate(text, first->second, first->first);
    while (rest < text.size() && text[rest] == u' ')
        ++rest;
    if (const auto second = findFrom(text, rest))
        dates.push_back(second->first);
    return dates;
}

void fill(DateInputCC &box, const Found &found)
{
    const Date &d = found.date;
    const QString year = RecordsModule::parseYear(QString::number(d.LongYear()), found.head, d);
    box.EFyear()->setText(year);
    setEra(box, RecordsModule::parseR_bcFlag);
    setMonthDay(box, d.Month(), d.Day());
    setTime(box, d.Hour(), d.Minute(), d.Second());
}

void put(DateInputCC &box, const QString &year, bool bc, const Date &d)
{
    setEra(box, bc);
    box.EFyear()->setText(year);
    setMonthDay(box, d.Month(), d.Day());
    setTime(box, d.Hour(), d.Minute(), d.Second());
}

void fillNow(DateInputCC &box)
{
    const Date now = Date::Now();
    box.EFyear()->setText(QString::number(now.LongYear()));
    setEra(box, false);
    setMonthDay(box, now.Month(), now.Day());
    setTime(box, now.Hour(), now.Minute(), now.Second());
}

} // namespace QuickDateEntry
