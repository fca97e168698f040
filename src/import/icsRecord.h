#pragma once
// One calendar entry of an iCalendar file (a VEVENT block) as the import
// reads it. Plain data: the reader fills it, the staging list shows it, the
// staging commands change its colour and category, and the timeline builder
// turns it into an event or a span.

#include "platform/Color.h"
#include "platform/Date.h"

#include <QString>
#include <cstdint>

class icsRecord {
public:
    QString description;        // DESCRIPTION, escapes decoded (a line break is CR)
    QString category;           // the category the staging command "apply" gave it last
    Date startDate{1904, 1, 1}; // DTSTART as written (local to its zone)
    Date endDate{1904, 1, 1};   // DTEND, or the start plus the duration
    QString name;               // SUMMARY
    QString location;           // LOCATION
    QString timezone;           // the start's zone name: its TZID, else the calendar's zone name
    Color thecolor = RGB(0, 0, 0); // the record's colour
    bool isitaduration = false; // the end came from a DURATION line
    std::int64_t duration = 0;  // seconds from start to end
    int tzArrayNumber = 0;      // index of the start's zone in the window's zones; 0 none
    bool isdst = false;         // the start lies in a daylight-saving period of that zone
    QString tzcode;             // the zone abbreviation in force at the start
    bool isutc = false;         // the start was written in UTC ("Z"): zone 0, code "UTC"
    bool isallday = false;      // the start is a DATE (all day, no zone)
};
