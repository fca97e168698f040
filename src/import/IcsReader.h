#pragma once
// Reads an iCalendar file into staged entries and zones, without any window:
// the import window hands it the file's bytes and lists what it read.
//
// What is read:
// - the top level: VEVENT and VTIMEZONE blocks, X-WR-TIMEZONE (the calendar's
//   zone name) and X-WR-CALNAME (its name); other lines and blocks (VTODO,
//   VJOURNAL, ...) are passed over;
// - an event: SUMMARY, LOCATION, DESCRIPTION (whatever their parameters,
//   escapes decoded), DTSTART, DTEND, DURATION; blocks nested in it (VALARM)
//   are skipped. The start's zone is its TZID; a time ending in "Z" is UTC;
//   a DATE is an all-day start without a zone; without TZID the calendar's
//   zone name as read so far. Without DTEND and DURATION the end is the
//   start (a date-time) or the next day (a date).
// - a zone: TZID, the standard offset and names, the daylight periods it
//   lists one by one, and its observances' yearly rules.
// Every entry is then linked to the first zone of its name, given its
// daylight-saving decision and abbreviation, and the colour RGB(20,20,20).
//
// A file cut inside a block, a line over the size limits, a block without a
// start, or a non-empty file whose first line is not BEGIN:VCALENDAR fails
// the reading: failedStep names the step ("reading ics file main",
// "reading Record", "reading time zone") and failedLine the physical line
// where the reading stopped.

#include "import/icsRecord.h"
#include "import/icsTimezone.h"

#include <QByteArray>
#include <QString>
#include <vector>

class IcsLines;
struct IcsProperty;

class IcsReader {
public:
    // Entries and zones from index 1; element 0 of each stays empty.
    std::vector<icsRecord> icsRecords{icsRecord()};
    std::vector<icsTimezone> icsTZs{icsTimezone()};
    QString calFileTimezone; // the calendar's zone name (X-WR-TIMEZONE), as the reading goes
    QString calname;         // the calendar's name (X-WR-CALNAME)

    // Reads the bytes; false when the reading failed (see above).
    bool read(const QByteArray &bytes);
    QString failedStep;
    int failedLine = 0;

    // Whether daylight saving is in force at start in the zone: the zone's
    // yearly rules decide for a year they cover; otherwise its listed
    // periods do (a period counts only within one year, both ends included;
    // a last start without an end runs to the end of its year).
    static bool inDaylightSaving(const icsTimezone &zone, const Date &start);

private:
    struct Failure {
        QString step;
    };
    void readFile(IcsLines &lines);
    icsRecord readRecord(IcsLines &lines);
    icsTimezone readZone(IcsLines &lines);
    // The next content line of a block; a failure of step at the end of the
    // bytes or on a line over the limits.
    IcsProperty nextInBlock(IcsLines &lines, const char *step);
    // Passes over a nested block up to its END line.
    void skipBlock(IcsLines &lines, const char *step);
    void readStart(icsRecord &r, const IcsProperty &p);
    void linkEntries();
};
