#pragma once
// The yearly rules of a VTIMEZONE's observances ("RRULE:FREQ=YEARLY;
// BYMONTH=3;BYDAY=-1SU"), which most calendar programs write in place of a
// list of transitions: the rule taken apart, its transition in a given year,
// and the daylight-saving decision the rules give for an instant.

#include "import/icsTimezone.h"

#include <optional>

namespace IcsZoneRules {

// The rule of an observance starting at dtstart; nothing when the text is
// not a yearly rule with a month and a day that this reader understands.
std::optional<IcsYearlyRule> parse(const QString &rrule, bool daylight, const Date &dtstart);

// The rule's transition in the year, at its time of day; nothing when the
// rule does not run that year (before its start, after its end, or no such
// day in the month).
std::optional<Date> transitionIn(const IcsYearlyRule &rule, long long year);

// Daylight saving at start by the zone's rules: for the start's year, the
// latest-starting daylight rule and standard rule that run that year give
// the two transitions; daylight runs from the first (included) to the second
// (excluded), across the new year when the second comes first in the year.
// Nothing when the rules do not cover that year.
std::optional<bool> daylightByRules(const icsTimezone &zone, const Date &start);

} // namespace IcsZoneRules
