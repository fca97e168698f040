#pragma once
// One time-zone definition of an iCalendar file (a VTIMEZONE block) as the
// import reads it: its name, its standard offset and abbreviations, the
// daylight-saving periods it lists one by one, and the yearly rules its
// observances give.

#include "platform/Date.h"

#include <QString>
#include <optional>
#include <vector>

// A yearly transition rule of one observance: "RRULE:FREQ=YEARLY" with
// BYMONTH and either BYDAY ("-1SU", "2SU", "SU") or BYMONTHDAY, starting
// at the observance's DTSTART (whose time of day the transition keeps) and
// ending at UNTIL when it has one.
struct IcsYearlyRule {
    bool daylight = false;       // the observance begins daylight saving (else it ends it)
    Date dtstart{1970, 1, 1};    // the first transition, in the zone's local time
    int month = 0;               // BYMONTH, 1..12
    int weekday = 0;             // BYDAY weekday, 1 Sunday .. 7 Saturday; 0 when the rule uses BYMONTHDAY
    int ordinal = 0;             // BYDAY's nth weekday of the month (negative from the end); 0 = the first
    int monthday = 0;            // BYMONTHDAY, 1..31 (negative from the end); used when weekday is 0
    std::optional<Date> until;   // no transition after this instant
};

class icsTimezone {
public:
    QString name;                         // the TZID; records find their zone by it (letter case ignored)
    QString gmt_offset;                   // standard offset as decimal-hour text ("+05.5", "-08")
    std::vector<Date> dst_start{Date()};  // starts of listed daylight periods, from index 1
    std::vector<Date> dst_end{Date()};    // their ends, from index 1; period k needs both
    QString zoneName;                     // abbreviation of standard time
    QString zoneName_dst;                 // abbreviation of daylight-saving time
    QString gmt_offsetfrom;               // a TZOFFSETFROM value; nothing reads it
    std::vector<IcsYearlyRule> rules;     // the observances' yearly rules, in file order
};
