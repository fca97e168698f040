/*
 * Takes RRULE texts apart into IcsYearlyRule values and works out from them on which date of a
 * year the clocks change. transitionIn gets the day from dayIn and the time from the rule's
 * dtstart; ruleTransition picks one rule of a kind among those transitionIn finds running;
 * daylightByRules compares the two resulting dates with the start in seconds. An empty result at
 * any stage means that no rule applies, and daylightByRules passes it on so that the caller can
 * decide by other means.
 */
#include "import/IcsZoneRules.h"

#include "import/IcsValues.h"

#include <QStringList>

namespace IcsZoneRules {

namespace {

constexpr const char *kWeekdays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// Sunday is 1 and Saturday 7, the numbering dayIn needs DayOfWeek to share; 0 stays free for a
// code that is not a weekday.
int weekdayOf(QStringView code)
{
    for (int i = 0; i < 7; ++i)
        if (code.compare(QLatin1String(kWeekdays[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

bool isLeap(long long y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// month must be 1 to 12, as it indexes the table; parse lets no other month into a rule.
int daysInMonth(long long year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// "-1SU", "2SU", "+1SU", "SU" into the rule; false when not understood.
bool parseByDay(IcsYearlyRule &rule, const QString &text)
{
    if (text.size() < 2 || text.contains(QLatin1Char(',')))
        return false;
    rule.weekday = weekdayOf(QStringView(text).right(2));
    const QString count = text.left(text.size() - 2);
    bool ok = true;
    // A bare weekday counts as the first one in the month.
    rule.ordinal = count.isEmpty() ? 1 : count.toInt(&ok);
    return rule.weekday != 0 && ok && rule.ordinal != 0 && rule.ordinal >= -5 && rule.ordinal <= 5;
}

// The day of the month the rule names in that year and month; 0 for none.
int dayIn(const IcsYearlyRule &rule, long long year)
{
    const int length = daysInMonth(year, rule.month);
    if (rule.weekday == 0) {
        // Negative days count from the end: -1 in a month of 31 gives 31 + 1 - 1 = 31. Day 30 in
        // February gives 0.
        const int day = rule.monthday > 0 ? rule.monthday : length + 1 + rule.monthday;
        return day >= 1 && day <= length ? day : 0;
    }
    if (rule.ordinal > 0) {
        const int first = Date(year, rule.month, 1).DayOfWeek();
        // The remainder is the number of days from the 1st to the first such weekday. For 2SU in
        // March 2024 the 1st is a Friday (6): (1 - 6 + 7) % 7 = 2, so the day is 1 + 2 + 7 = 10.
        const int day = 1 + (rule.weekday - first + 7) % 7 + (rule.ordinal - 1) * 7;
        return day <= length ? day : 0;
    }
    const int last = Date(year, rule.month, length).DayOfWeek();
    // The same from the other end. For -1SU in October 2024 the 31st is a Thursday (5): (5 - 1 +
    // 7) % 7 = 4, so the day is 31 - 4 = 27; -2SU gives 20.
    const int day = length - (last - rule.weekday + 7) % 7 + (rule.ordinal + 1) * 7;
    return day >= 1 ? day : 0;
}

// The latest-starting rule of the kind that runs in the year, and its
// transition there.
std::optional<Date> ruleTransition(const icsTimezone &zone, bool daylight, long long year)
{
    const IcsYearlyRule *best = nullptr;
    std::optional<Date> when;
    for (const IcsYearlyRule &rule : zone.rules) {
        if (rule.daylight != daylight)
            continue;
        const std::optional<Date> t = transitionIn(rule, year);
        // With rules starting in 1987 and 2007, both without an end, the year 2000 takes the first
        // and 2010 the second. When two start at the same instant, the one later in zone.rules
        // wins.
        if (t && (!best || rule.dtstart.TotalSeconds() >= best->dtstart.TotalSeconds())) {
            best = &rule;
            when = t;
        }
    }
    return when;
}

} // namespace

std::optional<IcsYearlyRule> parse(const QString &rrule, bool daylight, const Date &dtstart)
{
    IcsYearlyRule rule;
    rule.daylight = daylight;
    rule.dtstart = dtstart;
    bool yearly = false;
    bool hasDay = false;
    for (const QString &part : rrule.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).toUpper();
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("FREQ"))
            yearly = value.compare(QLatin1String("YEARLY"), Qt::CaseInsensitive) == 0;
        else if (key == QLatin1String("BYMONTH"))
            rule.month = value.contains(QLatin1Char(',')) ? 0 : value.toInt();
        else if (key == QLatin1String("BYDAY"))
            hasDay = parseByDay(rule, value);
        else if (key == QLatin1String("BYMONTHDAY")) {
            rule.monthday = value.contains(QLatin1Char(',')) ? 0 : value.toInt();
            hasDay = !rule.weekday && rule.monthday != 0 && rule.monthday >= -31 && rule.monthday <= 31;
        } else if (key == QLatin1String("UNTIL")) {
            rule.until = IcsValues::ics_datemake(value);
            if (!rule.until)
                return std::nullopt; // an end beyond any date: no rule to trust
        }
        else if (key == QLatin1String("INTERVAL") && value != QLatin1String("1"))
            return std::nullopt;
    }
    // Checked only after the loop because the parts of an RRULE may come in any order.
    if (!yearly || !hasDay || rule.month < 1 || rule.month > 12)
        return std::nullopt;
    return rule;
}

std::optional<Date> transitionIn(const IcsYearlyRule &rule, long long year)
{
    if (year < rule.dtstart.LongYear())
        return std::nullopt;
    const int day = dayIn(rule, year);
    if (day == 0)
        return std::nullopt;
    // The RRULE parts read by parse hold no time of day, so the observance's own start supplies
    // it.
    const Date t(year, rule.month, day, rule.dtstart.Hour(), rule.dtstart.Minute(), rule.dtstart.Second());
    // A transition exactly at until still counts.
    if (rule.until && t.TotalSeconds() > rule.until->TotalSeconds())
        return std::nullopt;
    return t;
}

std::optional<bool> daylightByRules(const icsTimezone &zone, const Date &start)
{
    if (zone.rules.empty())
        return std::nullopt;
    const long long year = start.LongYear();
    const std::optional<Date> begins = ruleTransition(zone, true, year);
    const std::optional<Date> ends = ruleTransition(zone, false, year);
    // Both transitions are needed: a zone whose only rule running that year is a standard one gets
    // no decision here.
    if (!begins || !ends)
        return std::nullopt;
    const qint64 t = start.TotalSeconds();
    const qint64 b = begins->TotalSeconds();
    const qint64 e = ends->TotalSeconds();
    // When daylight time begins in October and ends in April, b is greater than e: a start in
    // January passes t < e, one in November passes t >= b, and one in July passes neither.
    return b < e ? (t >= b && t < e) : (t >= b || t < e);
}

} // namespace IcsZoneRules
