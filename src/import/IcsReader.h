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
// A file cut inside a block or before its END:VCALENDAR, a line over the
// size limits, an event without a start, a date line without a value or
// with a number beyond any date, or a non-empty file whose first line is
// not BEGIN:VCALENDAR fails the reading: failedStep names the step
// ("reading ics file main", "reading Record", "reading time zone"),
// failedReason says what is wrong and failedLine names a line the file has
// (the line at fault, or where the block that was cut begins).
//
// Files are read as calendar programs write them (RFC 5545): "Z" times are UTC
// (zone 0, code "UTC", shifted into the document's zone); offsets keep their
// minutes (sign x (hh + mm/60)); negative durations are written "-" and the
// size. readPath takes a regular file only, judged by its first bytes
// (BEGIN:VCALENDAR) and its length (at most 128 MB) before it is read.
// IcsZoneRules expands yearly RRULEs (BYMONTH with BYDAY or BYMONTHDAY,
// UNTIL), the listed transitions deciding for years no rule covers; IcsValues
// holds the conversions and IcsTimeOrder the build's time orders.

#include "import/icsRecord.h"
#include "import/icsTimezone.h"

#include <QByteArray>
#include <QString>
#include <vector>

class IcsLines;
struct IcsProperty;

class IcsReader {
public:
    // No calendar comes near this; the reader holds the whole file.
    static constexpr qint64 kMaxFileBytes = qint64(128) << 20;

    // Entries and zones from index 1; element 0 of each stays empty.
    std::vector<icsRecord> icsRecords{icsRecord()};
    std::vector<icsTimezone> icsTZs{icsTimezone()};
    QString calFileTimezone; // the calendar's zone name (X-WR-TIMEZONE), as the reading goes
    QString calname;         // the calendar's name (X-WR-CALNAME)

    // Reads the bytes; false when the reading failed (see above).
    bool read(const QByteArray &bytes);
    // Reads the file at path: only a regular file, refused from its first
    // bytes when it is no calendar and from its length when it is larger
    // than kMaxFileBytes, before the rest is read. False as read() is, or
    // with the reason the file could not be read (failedLine 0).
    bool readPath(const QString &path);
    QString failedStep;
    QString failedReason;
    int failedLine = 0;

    // Whether daylight saving is in force at start in the zone: the zone's
    // yearly rules decide for a year they cover; otherwise its listed
    // periods do (a period counts only within one year, both ends included;
    // a last start without an end runs to the end of its year).
    static bool inDaylightSaving(const icsTimezone &zone, const Date &start);

private:
    struct Failure {
        const char *step;
        QString reason;
        int line;
    };
    // The block being read: its step, what it is and its BEGIN line.
    struct Block {
        const char *step;
        const char *what;
        int beginLine;
    };
    void readFile(IcsLines &lines);
    icsRecord readRecord(IcsLines &lines);
    icsTimezone readZone(IcsLines &lines);
    // The next content line of a block; a failure at the end of the bytes
    // or on a line over the limits.
    IcsProperty nextInBlock(IcsLines &lines, const Block &block);
    // Passes over a nested block up to its END line.
    void skipBlock(IcsLines &lines, const Block &block);
    // The date of a date line; a failure when it has no value or a number
    // beyond any date.
    static Date dateOf(const IcsLines &lines, const Block &block, const IcsProperty &p);
    void readStart(icsRecord &r, const IcsProperty &p, const Date &start);
    void linkEntries();
};
