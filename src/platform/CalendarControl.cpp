/*
 * Keeps the true date in m_date and shows it in a QCalendarWidget under a matching year between
 * 2000 and 2399, with the true year in a separate title. Arrow clicks go through stepMonths() and
 * grid clicks through gridSelectionChanged(); both work out a new true date and hand it to
 * setSelectedDate(), which stores it and redraws through showDate(). The grid's own year must not
 * be taken for the real one.
 */
#include "platform/CalendarControl.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The year of the 400-year cycle starting at 2000 that matches year.
int standIn(long long year)
{
    // The Gregorian calendar repeats after 400 years, leap days and weekdays included, so the grid
    // looks the same. Adding 400 handles negative years: -1 leaves a remainder of -1, which
    // becomes 399 and so 2399.
    const long long r = ((year % 400) + 400) % 400;
    return 2000 + static_cast<int>(r);
}

// The last day of month m of year y (Date carries day 0 back a month).
int lastDay(long long year, int month)
{
    return Date(year, month + 1, 0).Day();
}

QToolButton *arrow(const QString &text, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRaise(true);
    b->setFixedSize(16, 16);
    return b;
}

} // namespace

CalendarControl::CalendarControl(QWidget *parent) : QWidget(parent), m_date(2000, 1, 1)
{
    m_grid = new QCalendarWidget(this);
    m_grid->setNavigationBarVisible(false);
    m_grid->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_grid->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_grid->setFirstDayOfWeek(Qt::Sunday);
    QFont small = m_grid->font();
    small.setPointSize(7);
    m_grid->setFont(small);
    // Seven columns in the control's narrow width: cells as small as needed.
    if (auto *table = m_grid->findChild<QTableView *>()) {
        for (QHeaderView *h : {table->horizontalHeader(), table->verticalHeader()}) {
            // A stretched section still stops at the header's minimum size, so that limit is
            // lifted first.
            h->setMinimumSectionSize(0);
            h->setSectionResizeMode(QHeaderView::Stretch);
        }
    }

    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(small);
    m_prevYear = arrow(QStringLiteral("«"), this);
    auto *prevMonth = arrow(QStringLiteral("‹"), this);
    auto *nextMonth = arrow(QStringLiteral("›"), this);
    m_nextYear = arrow(QStringLiteral("»"), this);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    for (QWidget *w : {static_cast<QWidget *>(m_prevYear), static_cast<QWidget *>(prevMonth)})
        bar->addWidget(w);
    bar->addWidget(m_title, 1);
    for (QWidget *w : {static_cast<QWidget *>(nextMonth), static_cast<QWidget *>(m_nextYear)})
        bar->addWidget(w);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(m_grid, 1);

    connect(m_prevYear, &QToolButton::clicked, this, [this] { stepMonths(-12); });
    connect(m_nextYear, &QToolButton::clicked, this, [this] { stepMonths(12); });
    connect(prevMonth, &QToolButton::clicked, this, [this] { stepMonths(-1); });
    connect(nextMonth, &QToolButton::clicked, this, [this] { stepMonths(1); });
    connect(m_grid, &QCalendarWidget::selectionChanged, this, [this] { gridSelectionChanged(); });
    showDate(m_date);
}

void CalendarControl::setSelectedDate(const Date &date)
{
    m_date = date;
    showDate(m_date);
}

void CalendarControl::setHideYearArrows(bool hidden)
{
    m_hideYearArrows = hidden;
    m_prevYear->setVisible(!hidden);
    m_nextYear->setVisible(!hidden);
}

QString CalendarControl::shownMonthText() const
{
    return m_title->text();
}

void CalendarControl::showDate(const Date &date)
{
    // Selecting a date in code would also emit selectionChanged and run gridSelectionChanged() as
    // if the user had clicked.
    const QSignalBlocker quiet(m_grid);
    m_grid->setSelectedDate(QDate(standIn(date.LongYear()), date.Month(), date.Day()));
    m_title->setText(QStringLiteral("%1 %2").arg(QString::fromLatin1(kMonths[date.Month() - 1])).arg(date.LongYear()));
}

void CalendarControl::stepMonths(int months)
{
    const long long index = m_date.LongYear() * 12 + (m_date.Month() - 1) + months;
    // Rounds down, where plain division would round toward zero: index -1 gives year -1 and month
    // 12, the month before January of year 0.
    const long long year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    const int month = static_cast<int>(index - year * 12) + 1;
    // Keeps the day within the new month: 31 January 2000 plus one month becomes 29 February, and
    // a further step gives 29 March, not 31.
    const int day = std::min(m_date.Day(), lastDay(year, month));
    setSelectedDate(Date(year, month, day, m_date.Hour(), m_date.Minute(), m_date.Second()));
}

// A click moves the true date by the days it moved the stand-in's, so a
// click on a day of the next or previous month crosses into the true
// neighbouring month (and year).
void CalendarControl::gridSelectionChanged()
{
    const QDate shown(standIn(m_date.LongYear()), m_date.Month(), m_date.Day());
    // From 31 December 1999, shown as 2399, a click on 1 January 2400 gives 1 day, so the true
    // date becomes 1 January 2000.
    const qint64 days = shown.daysTo(m_grid->selectedDate());
    Date moved = m_date;
    moved.SetTotalSeconds(m_date.TotalSeconds() + days * 86400);
    setSelectedDate(moved);
}
