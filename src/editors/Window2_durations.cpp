// Making the span as long as another span of the document: the duration
// list in testwindow, adding a duration to the start (into the end box) and
// taking one from the end (into the start box). Only the date boxes change.

#include "editors/Window2.h"

#include "editors/DateInputCC.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_digits.h"
#include "model/testwindow.h"
#include "platform/Dialogs.h"
#include "platform/ExtInteger.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"

#include <QLabel>
#include <QPushButton>

using namespace RecordsModule;

namespace {

const ExtInteger kMaxYear(99'999'999'999LL);

QString field(const QString &date, int n)
{
    return NthField(date, QStringLiteral(","), n);
}

int dateNumber(const QString &date, int n)
{
    return Int32(Val(field(date, n)));
}

// Digits padded with zeros to width, a minus sign kept in front.
QString padded(const QString &value, int width)
{
    const bool negative = value.startsWith(u'-');
    return (negative ? QStringLiteral("-") : QString()) + (negative ? value.mid(1) : value).rightJustified(width, u'0');
}

int monthLength(int month, const ExtInteger &year)
{
    return month == 2 && IsItLeapYear(year) ? 29 : DaysInMonth[std::size_t(month)];
}

// One month back, into the year before from January.
void monthBack(int &month, ExtInteger &year)
{
    if (--month < 1) {
        month = 12;
        year -= Xone;
    }
}

// The list's key of span i: years, "00" months, the months turned into
// days counted from the span's start month, then the time.
QString durationKey(int i)
{
    const QString start = Sstring[std::size_t(i)][1];
    const QString d = SubtractDates(Sstring[std::size_t(i)][2], start);
    int month = std::clamp(dateNumber(start, 2), 1, 12);
    ExtInteger year(field(start, 1));
    int days = dateNumber(d, 3);
    for (int m = dateNumber(d, 2); m > 0; --m) {
        days += monthLength(month, year);
        if (++month > 12) {
            month = 1;
            year += Xone;
        }
    }
    return padded(field(d, 1), 9) + QStringLiteral(",00,") + padded(QString::number(days), 7) + u','
           + field(d, 4) + u',' + field(d, 5) + u',' + field(d, 6);
}

QString durationLabel(const QString &key)
{
    return ExtInteger(field(key, 1)).ToString() + QStringLiteral("yrs.") + QString::number(dateNumber(key, 3))
           + QStringLiteral("days, h:m:s =") + field(key, 4) + u':' + field(key, 5) + u':' + field(key, 6);
}

// A box's date with its era, the year text as typed.
QString signedDate(DateInputCC &box)
{
    return (box.RBad()->Value() ? QString() : QStringLiteral("-")) + box.EFyear()->Text()
           + RecordEditing::monthDayTime(box);
}

QString grouped(const ExtInteger &year)
{
    return Format(year.ToString().toDouble(), QStringLiteral("###,###,###,###"));
}

} // namespace

void Window2::dothedurations()
{
    testwindow *list = testwindow::Instance();
    list->durationTaker = this;
    list->StaticText1()->setVisible(true);
    list->PushButton1()->setText(QStringLiteral("cancel"));
    ListBox *box = list->ListBox1();
    box->DeleteAllRows();
    box->setHeadings(QStringLiteral("name\tduration"));
    box->setColumnWidths(QStringLiteral("50%, 50%, 0%, 0%"));
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(std::max(Scount, 0)));
    for (int k = 1; k <= Scount; ++k) {
        const int i = Ssorted[std::size_t(k)];
        const QString key = durationKey(i);
        rows.push_back({Sname[std::size_t(i)], durationLabel(key), padded(QString::number(k), 5), key});
    }
    box->AddRows(rows);
}

// The list with the row remembered for this command chosen; false when the
// user chose none (cancel and the close box alike).
bool Window2::pickDuration(const QString &title)
{
    testwindow *list = testwindow::Instance();
    list->setTitle(title);
    dothedurations();
    if (const int n = list->rememberedListNumber(); n >= 1) {
        list->ListBox1()->setListIndex(n - 1);
        list->ListBox1()->setScrollPosition(n - 1);
    }
    durationpic = -1;
    list->ShowModal();
    return durationpic > 0;
}

bool Window2::_AddIntervaltostart_Action()
{
    if (!pickDuration(testwindow::addTitle))
        return false;
    const QString end = addDates(signedDate(*datebox1), durationtime);
    const ExtInteger year(field(end, 1));
    if (year > kMaxYear) {
        Dialogs::MsgBox(grouped(year) + QStringLiteral(" is greater than the maximum year allowed in this version of ZORV")
                            + u'\r' + QStringLiteral("(max = ") + grouped(kMaxYear) + QStringLiteral(")."),
                        this);
        return false;
    }
    QString date = end;
    date.replace(0, field(end, 1).size(), ExpToFixed(field(end, 1)));
    RecordEditing::fillDateBox(*datebox2, date, true);
    return false;
}

// Field by field, borrowing from the next larger field; a day that ends at
// 0 is the last day of the month before.
bool Window2::_AddIntervalfromEnd_Action()
{
    if (!pickDuration(testwindow::subtractTitle))
        return false;
    const QString end = signedDate(*datebox2);
    const QString &by = durationtime;
    ExtInteger year(field(end, 1));
    int month = dateNumber(end, 2), day = dateNumber(end, 3);
    int hours = dateNumber(end, 4), minutes = dateNumber(end, 5), seconds = dateNumber(end, 6);
    const auto borrow = [](int &value, int taken, int base, int &next) {
        if (value < taken) {
            value += base - taken;
            --next;
        } else {
            value -= taken;
        }
    };
    borrow(seconds, dateNumber(by, 6), 60, minutes);
    if (minutes < 0) {
        minutes += 60;
        --hours;
    }
    borrow(minutes, dateNumber(by, 5), 60, hours);
    if (hours < 0) {
        hours += 24;
        --day;
    }
    borrow(hours, dateNumber(by, 4), 24, day);
    if (day < 0) {
        monthBack(month, year);
        day += monthLength(month, year);
    }
    while (day < dateNumber(by, 3)) {
        monthBack(month, year);
        day += monthLength(month, year);
    }
    day -= dateNumber(by, 3);
    if (month < dateNumber(by, 2)) {
        month += 12;
        year -= Xone;
    }
    month -= dateNumber(by, 2);
    year -= ExtInteger(field(by, 1));
    if (day == 0) {
        monthBack(month, year);
        day = monthLength(month, year);
    }
    const ExtInteger magnitude = year < 0 ? -year : year;
    if (magnitude > kMaxYear) {
        Dialogs::MsgBox(grouped(magnitude)
                            + QStringLiteral(" BC is less than the minimum year allowed in this version of ZORV") + u'\r'
                            + QStringLiteral("(minimum = ") + grouped(kMaxYear) + QStringLiteral(" BC)."),
                        this);
        return false;
    }
    const QString date = ExpToFixed(year.ToString()) + u',' + twoDigits(month) + u',' + twoDigits(day) + u','
                         + twoDigits(hours) + u',' + twoDigits(minutes) + u',' + twoDigits(seconds);
    RecordEditing::fillDateBox(*datebox1, date, true);
    return false;
}
