#pragma once
// The value conversions of the iCalendar import: iCalendar date, duration,
// offset and text values into the program's forms, and the staged values
// into record values (date strings, zones, duration texts).

#include "platform/Date.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class icsRecord;
class icsTimezone;
class ZORVtimezone;

namespace IcsValues {

// The date of an iCalendar DATE or DATE-TIME value, cut by position
// ("YYYYMMDD" then "THHMMSS"); a trailing "Z" is the caller's business.
// Fields that are not numbers read as 0 and out-of-range fields carry over;
// nothing when a field reads as a number beyond any date ("1e99").
std::optional<Date> ics_datemake(const QString &value);

// True for a DATE value: eight characters and no time part.
bool isDateValue(const QString &value);

// The seconds of an iCalendar duration ("P1W", "P1DT12H", "PT1H30M"): each
// number counts by the unit letter after it (W, D, H, M, S, either case);
// the first character (the "P" or a sign) is passed over, a number without
// a unit letter after it counts nothing.
std::int64_t ics_getDuration(const QString &value);

// The decimal-hour text of an offset "+HHMM" or "+HHMMSS": the sign and
// hour digits, then "." and the fraction digits of minutes / 60 when there
// are minutes ("+0545" gives "+05.75", "-0800" "-08"); seconds are dropped.
QString getzone(const QString &offset);

// The hours of a decimal-hour text, fraction included: sign x (hh + mm/60).
// An empty text is 0.
float zoneHours(const QString &decimalHours);

// Days, then hours, minutes and seconds of the rest ("01:30:00",
// "1 d + 01:01:01"); a negative length is "-" and the text of its size.
QString formatduration(std::int64_t seconds);

// The record date string of the date's fields: the year as plain decimal,
// then month, day, hour, minute and second as two digits, joined by ",".
QString getZORVdateString(const Date &date);

// The zone an entry's record gets: made from its matched zone (code and
// daylight saving from the entry, place from the zone's name, hours from
// its standard offset), UTC for an entry written in UTC, none otherwise.
std::shared_ptr<ZORVtimezone> getZORVtimezone(const icsTimezone *zone, const icsRecord &entry);

// A TEXT value with its escapes decoded: "\\" "\;" "\," and "\n"/"\N"
// (a line break, written CR as the program's texts have it). A backslash
// before anything else stays as written.
QString decodeText(const QString &value);

} // namespace IcsValues
