// The iCalendar reader on small hand-written files, without the window.

#include "import/IcsLines.h"
#include "import/IcsReader.h"
#include "import/IcsValues.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A calendar around the given lines, with CRLF line ends.
QByteArray calendar(const QString &body)
{
    // The body must be empty or end in a newline. None is added here, so an unfinished last line
    // would run straight into END:VCALENDAR.
    QString text = QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\n") + body + QStringLiteral("END:VCALENDAR\n");
    // Callers write plain LF. Text that already held CRLF would come out as CR CR LF.
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8();
}

QByteArray event(const QString &lines)
{
    return calendar(QStringLiteral("BEGIN:VEVENT\n") + lines + QStringLiteral("END:VEVENT\n"));
}

// Reads bytes that must read; the reader for its results.
IcsReader readOk(const QByteArray &bytes)
{
    IcsReader r;
    // EXPECT is used because ASSERT needs a void function. After a failed read the reader still
    // goes back to the caller, with the failing step and line in the message.
    EXPECT_TRUE(r.read(bytes)) << r.failedStep.toStdString() << " at line " << r.failedLine;
    return r;
}

// Returns a reference into the reader, so the reader must be a named object that outlives it. The
// size is 2 for one event because record 0 is a placeholder that is there even when nothing was
// read. A wrong size is reported but does not stop the test, and back() then gives whichever
// record is last.
const icsRecord &only(const IcsReader &r)
{
    EXPECT_EQ(r.icsRecords.size(), 2u);
    return r.icsRecords.back();
}

// Dates are compared as text such as "2008-03-12 09:30:00", so a failed check prints both moments
// readably.
QString sql(const Date &d)
{
    return d.SQLDateTime();
}

// Collects the unfolded lines in file order. next() has to succeed before text() is read, since it
// moves to the first line as well as to the later ones.
QStringList contentLines(const QByteArray &bytes)
{
    IcsLines lines(bytes);
    QStringList out;
    while (lines.next())
        out << lines.text();
    return out;
}

} // namespace

// All seven encodings of the same three lines must give one identical result, so a difference in
// line ends, mark or folding never reaches the code that parses properties.
TEST(IcsLines, LineEndsMarkAndFoldsGiveTheSameContentLines)
{
    const QStringList expected{"BEGIN:VCALENDAR", "SUMMARY:Übersicht der Woche", "END:VCALENDAR"};
    // The literals are split after \x9C because a hex escape takes in all hex digits that follow,
    // and the "be" of "bersicht" would join it. A fold drops exactly one blank or tab: "d", line
    // end, " er" gives "der", while "der", line end, tab, " Woche" keeps its blank. In the last
    // case the two bytes of one character lie on two physical lines, so bytes must be joined
    // before they are decoded. The CR case also has no final line end.
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"CRLF", "BEGIN:VCALENDAR\r\nSUMMARY:\xC3\x9C" "bersicht der Woche\r\nEND:VCALENDAR\r\n"},
        {"LF", "BEGIN:VCALENDAR\nSUMMARY:\xC3\x9C" "bersicht der Woche\nEND:VCALENDAR\n"},
        {"CR", "BEGIN:VCALENDAR\rSUMMARY:\xC3\x9C" "bersicht der Woche\rEND:VCALENDAR"},
        {"byte-order mark", "\xEF\xBB\xBF" "BEGIN:VCALENDAR\r\nSUMMARY:\xC3\x9C" "bersicht der Woche\r\nEND:VCALENDAR\r\n"},
        {"fold with a blank", "BEGIN:VCALENDAR\r\nSUMMARY:\xC3\x9C" "bersicht d\r\n er Woche\r\nEND:VCALENDAR\r\n"},
        {"fold with a tab, LF ends", "BEGIN:VCALENDAR\nSUMMARY:\xC3\x9C" "bersicht der\n\t Woche\nEND:VCALENDAR\n"},
        {"fold inside a character", "BEGIN:VCALENDAR\r\nSUMMARY:\xC3\r\n \x9C" "bersicht der Woche\r\nEND:VCALENDAR\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(contentLines(c.bytes), expected) << c.what;
}

TEST(IcsLines, BadBytesBecomeReplacementCharactersAndLineNumbersCountPhysicalLines)
{
    // 0xFF can never occur in UTF-8, so that one byte becomes U+FFFD and the characters around it
    // stay. The second physical line of B starts with two blanks; the fold takes one and the other
    // stays as the space in "long folded".
    IcsLines lines("A:x\xFFy\r\nB:long\r\n  folded\r\nC:z");
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.text(), QStringLiteral("A:x\uFFFDy"));
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.text(), QStringLiteral("B:long folded"));
    EXPECT_EQ(lines.lineNumber(), 2);
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.lineNumber(), 4);
    // "C:z" has no line end and was still given as a line; after it the end is reported.
    EXPECT_FALSE(lines.next());
}

TEST(IcsProperty, ValueIsEverythingAfterTheFirstColonOutsideQuotes)
{
    // The first colon ends the parameters and the second belongs to the text, so "Meeting: budget"
    // stays whole.
    const IcsProperty a = parseIcsProperty(QStringLiteral("SUMMARY;LANGUAGE=en:Meeting: budget"));
    EXPECT_EQ(a.name, QStringLiteral("SUMMARY"));
    EXPECT_EQ(a.param(QStringLiteral("LANGUAGE")), QStringLiteral("en"));
    EXPECT_EQ(a.value, QStringLiteral("Meeting: budget"));

    // Inside quotes neither the colon of "+01:00" nor the semicolon before X separates anything,
    // and the quotes themselves are dropped. Property and parameter names come out in upper case,
    // which lets callers look them up in one spelling.
    const IcsProperty b = parseIcsProperty(QStringLiteral("dtstart;tzid=\"GMT+01:00 Zone;X\":20080312T093000"));
    EXPECT_EQ(b.name, QStringLiteral("DTSTART"));
    EXPECT_EQ(b.param(QStringLiteral("TZID")), QStringLiteral("GMT+01:00 Zone;X"));
    EXPECT_EQ(b.value, QStringLiteral("20080312T093000"));
}

TEST(IcsValues, DurationsOffsetsAndDateStrings)
{
    // Units add up: P1DT12H is 86400 + 43200 = 129600, and lower case p2dt1s is 2 * 86400 + 1 =
    // 172801. A number without a unit, as in PT15, adds nothing, and a bare P is 0.
    const std::pair<const char *, std::int64_t> durations[] = {
        {"P1W", 604800}, {"P1DT12H", 129600}, {"PT1H30M", 5400}, {"PT15M", 900}, {"PT0S", 0},
        {"P", 0},        {"PT15", 0},         {"PT1.5H", 18000}, {"p2dt1s", 172801},
    };
    for (const auto &[text, seconds] : durations)
        EXPECT_EQ(IcsValues::ics_getDuration(QLatin1String(text)), seconds) << text;

    // Minutes become a decimal part of the hour: 45 / 60 gives ".75" and 15 / 60 gives ".25".
    // Whole hours carry no point, the hour keeps two digits, and the sign is always written, also
    // for "+00".
    const std::pair<const char *, const char *> offsets[] = {
        {"+0545", "+05.75"}, {"-0800", "-08"}, {"+0530", "+05.5"}, {"-0330", "-03.5"},
        {"+0000", "+00"},    {"+053000", "+05.5"}, {"+0315", "+03.25"},
    };
    for (const auto &[text, hours] : offsets)
        EXPECT_EQ(IcsValues::getzone(QLatin1String(text)), QLatin1String(hours)) << text;

    // Reads the texts that getzone writes back into numbers. The sign covers the fraction too, so
    // "-03.5" is -3.5 and not -2.5. An empty text, as a zone without an offset has, counts as 0.
    const std::pair<const char *, float> zones[] = {{"+05.75", 5.75f}, {"-03.5", -3.5f}, {"-08", -8.0f}, {"", 0.0f}};
    for (const auto &[text, hours] : zones)
        EXPECT_FLOAT_EQ(IcsValues::zoneHours(QLatin1String(text)), hours) << text;

    // The year is written without padding, as 999 shows, while the other five fields have two
    // digits.
    EXPECT_EQ(IcsValues::getZORVdateString(Date(999, 12, 31, 23, 59, 59)), QStringLiteral("999,12,31,23,59,59"));
    EXPECT_EQ(IcsValues::getZORVdateString(Date(2008, 3, 9, 14, 5, 0)), QStringLiteral("2008,03,09,14,05,00"));
}

TEST(IcsValues, DurationTexts)
{
    // Days are split off and the rest is shown as a clock time: 90061 = 86400 + 3600 + 60 + 1
    // gives "1 d + 01:01:01". From one day on the clock part is kept even when it is zero. A
    // negative length has a single minus in front of the whole text, and the parts after it are
    // those of the positive length.
    const std::pair<std::int64_t, const char *> cases[] = {
        {3600, "01:00:00"},  {3660, "01:01:00"}, {0, "00:00:00"}, {90061, "1 d + 01:01:01"},
        {172800, "2 d + 00:00:00"}, {-3600, "-01:00:00"}, {-90061, "-1 d + 01:01:01"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(IcsValues::formatduration(seconds), QLatin1String(text)) << seconds;
    // The smallest 64-bit number has no positive counterpart, so simply negating it would
    // overflow. The sign is checked, not the digits.
    EXPECT_TRUE(IcsValues::formatduration(INT64_MIN).startsWith(QLatin1Char('-')));
}

TEST(IcsValues, TextEscapesAreAllDecoded)
{
    // The C++ literal doubles each backslash, so the decoder sees a\, b\, c\; d\\e\nf\Ng\x. Both
    // \n and \N become a carriage return, the line break used in record texts, and an unknown
    // escape such as \x stays with its backslash.
    EXPECT_EQ(IcsValues::decodeText(QStringLiteral("a\\, b\\, c\\; d\\\\e\\nf\\Ng\\x")),
              QStringLiteral("a, b, c; d\\e\rf\rg\\x"));
}

TEST(IcsReader, StartZoneComesFromTzidWhereverItStands)
{
    // TZID must be found bare, in quotes, and behind another parameter. The entries have no line
    // end; the DTEND text joined to them below begins with one.
    const char *starts[] = {
        "DTSTART;TZID=Europe/Berlin:20080312T093000",
        "DTSTART;TZID=\"Europe/Berlin\":20080312T093000",
        "DTSTART;VALUE=DATE-TIME;TZID=Europe/Berlin:20080312T093000",
    };
    for (const char *start : starts) {
        const IcsReader r = readOk(event(QLatin1String(start) + QStringLiteral("\nDTEND;TZID=Europe/Berlin:20080312T103000\n")));
        const icsRecord &e = only(r);
        EXPECT_EQ(sql(e.startDate), QStringLiteral("2008-03-12 09:30:00")) << start;
        // The file defines no such zone, yet the identifier is kept as written.
        EXPECT_EQ(e.timezone, QStringLiteral("Europe/Berlin")) << start;
        // There is no DURATION line, so the length comes from the two ends: 10:30 minus 09:30 is
        // 3600 seconds.
        EXPECT_EQ(e.duration, 3600) << start;
        EXPECT_FALSE(e.isutc);
    }
}

TEST(IcsReader, UtcDatesAndMissingEnds)
{
    // Without an end, a timed event has length 0 and an all-day event lasts one day, 86400. A date
    // without a time means all day even when VALUE=DATE is missing. When DTEND and DURATION both
    // occur, the later line decides: 09:30 + 2 h gives 11:30 in the fifth case, and in the last
    // one DTEND leaves a negative length of -1800.
    struct Case {
        const char *lines;
        const char *start, *end;
        std::int64_t duration;
        bool utc, allDay;
        const char *zone;
    } cases[] = {
        {"DTSTART:20080312T080000Z\n", "2008-03-12 08:00:00", "2008-03-12 08:00:00", 0, true, false, "UTC"},
        {"DTSTART;VALUE=DATE:20080312\n", "2008-03-12 00:00:00", "2008-03-13 00:00:00", 86400, false, true, ""},
        {"DTSTART:20080312\nDTEND:20080314\n", "2008-03-12 00:00:00", "2008-03-14 00:00:00", 172800, false, true, ""},
        {"DTSTART:20080312T093000\nDURATION:PT1H30M\n", "2008-03-12 09:30:00", "2008-03-12 11:00:00", 5400, false,
         false, "Cal/Zone"},
        {"DTSTART:20080312T093000\nDTEND:20080312T100000\nDURATION:PT2H\n", "2008-03-12 09:30:00",
         "2008-03-12 11:30:00", 7200, false, false, "Cal/Zone"},
        {"DTSTART:20080312T093000\nDURATION:PT2H\nDTEND:20080312T090000\n", "2008-03-12 09:30:00",
         "2008-03-12 09:00:00", -1800, false, false, "Cal/Zone"},
    };
    for (const Case &c : cases) {
        // The calendar's zone stands before the event because it reaches only events that follow
        // it. It fills in for timed events without a zone of their own; UTC events show "UTC" and
        // all-day events an empty zone.
        const IcsReader r = readOk(calendar(QStringLiteral("X-WR-TIMEZONE:Cal/Zone\nBEGIN:VEVENT\n") + QLatin1String(c.lines)
                                            + QStringLiteral("END:VEVENT\n")));
        const icsRecord &e = only(r);
        EXPECT_EQ(sql(e.startDate), QLatin1String(c.start)) << c.lines;
        EXPECT_EQ(sql(e.endDate), QLatin1String(c.end)) << c.lines;
        EXPECT_EQ(e.duration, c.duration) << c.lines;
        EXPECT_EQ(e.isutc, c.utc) << c.lines;
        EXPECT_EQ(e.isallday, c.allDay) << c.lines;
        EXPECT_EQ(e.timezone, QLatin1String(c.zone)) << c.lines;
    }
}

TEST(IcsReader, TextsKeepFoldsEscapesAndParametersAndAlarmsStayOutside)
{
    // The folds sit where a mistake shows: "th" and " at" must join to "that", and the tab before
    // "once more" goes entirely, giving "foldedonce". The alarm repeats DESCRIPTION, SUMMARY and
    // DURATION, which would replace the event's own values if its lines were taken for the
    // event's. The block nested in the alarm checks that its END does not end the skipping early.
    const IcsReader r = readOk(event(QStringLiteral(
        "SUMMARY;LANGUAGE=en:Meeting: budget\n"
        "LOCATION:Room 1\\, east wing\n"
        "DESCRIPTION:First line\\nsecond line\\, with a comma and a long tail th\n"
        " at was folded\n"
        "\tonce more\n"
        "DTSTART:20080312T093000\n"
        "DTEND:20080312T103000\n"
        "BEGIN:VALARM\n"
        "ACTION:DISPLAY\n"
        "DESCRIPTION:Reminder\n"
        "SUMMARY:Alarm\n"
        "DURATION:PT5M\n"
        "BEGIN:X-NESTED\nDESCRIPTION:deeper\nEND:X-NESTED\n"
        "END:VALARM\n")));
    const icsRecord &e = only(r);
    EXPECT_EQ(e.name, QStringLiteral("Meeting: budget"));
    EXPECT_EQ(e.location, QStringLiteral("Room 1, east wing"));
    EXPECT_EQ(e.description,
              QStringLiteral("First line\rsecond line, with a comma and a long tail that was foldedonce more"));
    // The alarm's DURATION:PT5M comes after DTEND and the later line decides, so a leak would give
    // 09:35:00 and 300 seconds here.
    EXPECT_EQ(sql(e.endDate), QStringLiteral("2008-03-12 10:30:00"));
    EXPECT_EQ(e.duration, 3600);
}

TEST(IcsReader, CalendarPropertiesReachOnlyLaterLinesAndOtherBlocksAreIgnored)
{
    // The first event stands before X-WR-TIMEZONE and so gets no zone. The last event is written
    // in lower case and must still be recognised.
    const IcsReader r = readOk(calendar(QStringLiteral(
        "BEGIN:VEVENT\nDTSTART:20080101T100000\nEND:VEVENT\n"
        "X-WR-TIMEZONE:Europe/Paris\n"
        "X-WR-CALNAME:Work: Team\n"
        "BEGIN:VTODO\nSUMMARY:todo\nDTSTART:20080101T100000\nEND:VTODO\n"
        "begin:vevent\nsummary:second\nDTSTART:20080102T100000\nend:vevent\n")));
    // The placeholder and two events; the VTODO adds no record although it has a SUMMARY and a
    // DTSTART.
    ASSERT_EQ(r.icsRecords.size(), 3u);
    EXPECT_EQ(r.icsRecords[1].timezone, QString());
    EXPECT_EQ(r.icsRecords[2].timezone, QStringLiteral("Europe/Paris"));
    EXPECT_EQ(r.icsRecords[2].name, QStringLiteral("second"));
    EXPECT_EQ(r.calname, QStringLiteral("Work: Team"));
    EXPECT_EQ(r.calFileTimezone, QStringLiteral("Europe/Paris"));
    // The colour of a record that nobody has coloured yet.
    EXPECT_EQ(r.icsRecords[1].thecolor, RGB(20, 20, 20));
}

namespace {

// A zone listed by its transitions, defined after the events that use it.
const char *const kPstZone =
    "BEGIN:VTIMEZONE\nTZID:US/Pacific\n"
    "BEGIN:STANDARD\nDTSTART:20071104T020000\nTZOFFSETFROM:-0700\nTZOFFSETTO:-0800\nTZNAME:PST\nEND:STANDARD\n"
    "BEGIN:DAYLIGHT\nDTSTART:20080309T020000\nTZOFFSETFROM:-0800\nTZOFFSETTO:-0700\nTZNAME:PDT\nEND:DAYLIGHT\n"
    "BEGIN:STANDARD\nDTSTART:20081102T020000\nTZOFFSETFROM:-0700\nTZOFFSETTO:-0800\nTZNAME:PST\nEND:STANDARD\n"
    "END:VTIMEZONE\n";

// A zone given by yearly rules, as most calendar programs write it.
const char *const kCetZone =
    "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\n"
    "BEGIN:DAYLIGHT\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nTZNAME:CEST\nDTSTART:19700329T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\nEND:DAYLIGHT\n"
    "BEGIN:STANDARD\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nTZNAME:CET\nDTSTART:19701025T030000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\nEND:STANDARD\n"
    "END:VTIMEZONE\n";

// Southern hemisphere: daylight from October to April, across the new year;
// it began on the last Sunday of October until 2007, on the first since 2008.
const char *const kSydneyZone =
    "BEGIN:VTIMEZONE\nTZID:Australia/Sydney\n"
    "BEGIN:STANDARD\nTZOFFSETTO:+1000\nTZNAME:AEST\nDTSTART:19700405T030000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=4;BYDAY=1SU\nEND:STANDARD\n"
    "BEGIN:DAYLIGHT\nTZOFFSETTO:+1100\nTZNAME:AEDT\nDTSTART:19701004T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU;UNTIL=20071027T160000Z\nEND:DAYLIGHT\n"
    "BEGIN:DAYLIGHT\nTZOFFSETTO:+1100\nTZNAME:AEDT\nDTSTART:20081005T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=1SU\nEND:DAYLIGHT\n"
    "END:VTIMEZONE\n";

// Daylight saving given up after 2010.
const char *const kAbolishedZone =
    "BEGIN:VTIMEZONE\nTZID:Gave/Up\n"
    "BEGIN:DAYLIGHT\nTZOFFSETTO:+0400\nTZNAME:SUM\nDTSTART:19700329T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU;UNTIL=20100328T000000Z\nEND:DAYLIGHT\n"
    "BEGIN:STANDARD\nTZOFFSETTO:+0300\nTZNAME:STD\nDTSTART:19701025T030000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\nEND:STANDARD\n"
    "END:VTIMEZONE\n";

// Makes one event per start, so starts[i] becomes record i + 1 behind the placeholder. The events
// have no end, which is enough for reading and for the choice between standard and daylight time.
QString startsIn(const char *zone, const QStringList &starts)
{
    QString body;
    for (const QString &s : starts)
        body += QStringLiteral("BEGIN:VEVENT\nDTSTART;TZID=%1:%2\nEND:VEVENT\n").arg(QLatin1String(zone), s);
    return body;
}

} // namespace

TEST(IcsReader, ZoneListedByTransitionsDecidesDaylightSavingInclusively)
{
    const QStringList starts{"20080309T020000", "20081102T020000", "20081102T020001", "20080309T015959",
                             "20070701T120000", "20090701T120000"};
    // The zone definition follows the events that name it, so it can only be applied once the
    // whole file is read. "us/pacific" must also find "US/Pacific", whatever the case.
    const IcsReader r = readOk(calendar(startsIn("us/pacific", starts) + QLatin1String(kPstZone)));
    ASSERT_EQ(r.icsTZs.size(), 2u);
    // Entry 0 is a placeholder, as with the records, so the first zone of the file is number 1.
    const icsTimezone &z = r.icsTZs[1];
    EXPECT_EQ(z.gmt_offset, QStringLiteral("-08"));
    EXPECT_EQ(z.zoneName, QStringLiteral("PST"));
    EXPECT_EQ(z.zoneName_dst, QStringLiteral("PDT"));
    // One placeholder and one real period. The zone lists two STANDARD blocks, but the one of
    // November 2007 comes before the first daylight start and closes no period, so entry 1 is the
    // end in November 2008.
    ASSERT_EQ(z.dst_start.size(), 2u);
    ASSERT_EQ(z.dst_end.size(), 2u);
    EXPECT_EQ(sql(z.dst_start[1]), QStringLiteral("2008-03-09 02:00:00"));
    EXPECT_EQ(sql(z.dst_end[1]), QStringLiteral("2008-11-02 02:00:00"));
    // Both listed bounds count as daylight time: 02:00:00 on 9 March and on 2 November are inside,
    // one second earlier or later is outside. July 2009 lies after the last listed change, and
    // without a rule nothing carries on, so it is standard time.
    const bool daylight[] = {true, true, false, false, false, false};
    for (int i = 0; i < starts.size(); ++i) {
        const icsRecord &e = r.icsRecords[std::size_t(i + 1)];
        // The record stores the number of its zone in icsTZs.
        EXPECT_EQ(e.tzArrayNumber, 1);
        EXPECT_EQ(e.isdst, daylight[i]) << starts[i].toStdString();
        EXPECT_EQ(e.tzcode, QLatin1String(daylight[i] ? "PDT" : "PST")) << starts[i].toStdString();
    }
}

TEST(IcsReader, ZoneGivenByYearlyRulesDecidesEveryYear)
{
    // With rules the end is exclusive, unlike a listed end: 27 October 2024 at 03:00:00 is already
    // standard time. In Sydney 20 October 2007 is before the last Sunday, the 28th, so the old
    // rule has not begun yet; 10 October 2008 is after the first Sunday, the 5th, and counts only
    // under the new rule. Gave/Up has no daylight start after March 2010, so July 2015 must not
    // fall into a period that was never closed.
    struct Case {
        const char *zone, *tzid, *start;
        bool daylight;
    } cases[] = {
        {kCetZone, "Europe/Berlin", "20240701T120000", true},
        {kCetZone, "Europe/Berlin", "20240115T120000", false},
        {kCetZone, "Europe/Berlin", "20240331T020000", true},  // the last Sunday of March
        {kCetZone, "Europe/Berlin", "20240331T015959", false},
        {kCetZone, "Europe/Berlin", "20241027T030000", false}, // the last Sunday of October
        {kCetZone, "Europe/Berlin", "19991231T120000", false},
        {kSydneyZone, "Australia/Sydney", "20240115T120000", true},  // across the new year
        {kSydneyZone, "Australia/Sydney", "20240701T120000", false},
        {kSydneyZone, "Australia/Sydney", "20051201T120000", true},  // the old rule
        {kSydneyZone, "Australia/Sydney", "20071020T120000", false}, // the old rule's last year
        {kSydneyZone, "Australia/Sydney", "20081010T120000", true},  // the new one
        {kAbolishedZone, "Gave/Up", "20090701T120000", true},
        {kAbolishedZone, "Gave/Up", "20150701T120000", false},
    };
    for (const Case &c : cases) {
        // Here the zone comes before the event, the opposite of the transition test, so both
        // orders are covered.
        const IcsReader r = readOk(calendar(QLatin1String(c.zone) + startsIn(c.tzid, {QLatin1String(c.start)})));
        const icsRecord &e = only(r);
        EXPECT_EQ(e.isdst, c.daylight) << c.tzid << " " << c.start;
    }
    const IcsReader r = readOk(calendar(QLatin1String(kCetZone)));
    // The offset is that of the STANDARD block although the DAYLIGHT block is written first, so
    // the order of the blocks must not matter.
    EXPECT_EQ(r.icsTZs[1].gmt_offset, QStringLiteral("+01"));
    EXPECT_EQ(r.icsTZs[1].zoneName, QStringLiteral("CET"));
    EXPECT_EQ(r.icsTZs[1].zoneName_dst, QStringLiteral("CEST"));
}

// The physical lines of the bytes (a last line without its end counts).
int physicalLines(const QByteArray &bytes)
{
    IcsLines lines(bytes);
    // The lines themselves are not needed; the loop only brings the count to the end of the bytes.
    while (lines.next()) {
    }
    return lines.lastPhysicalLine();
}

// Every damaged file fails its step, says what is wrong and names a line
// the file has: the line at fault, or where the block that was cut begins.
TEST(IcsReader, DamagedFilesFailWithAReasonNamingALineTheFileHas)
{
    const QByteArray event = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nDTSTART:20080101T100000\r\nEND:VEVENT\r\n";
    // A block left open is reported by the line where it begins, a calendar without its end by the
    // last line, and a bad value by its own line. Blank lines count: five lines and two blank ones
    // give 7. In the last case each of the twelve pieces is kMaxPhysicalLine - 9 long with its
    // blank and so within the limit; only their sum is too long, and the number is that of the
    // line where the folding began.
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *step;
        int line;
        const char *reason;
    } cases[] = {
        {"cut inside an event", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20080101T100000\r\n", "reading Record", 2,
         "the file ends inside the event that begins on line 2"},
        {"cut inside a line of an event", event + "BEGIN:VEVENT\r\nSUMMARY:an eve", "reading Record", 6,
         "the file ends inside the event that begins on line 6"},
        {"closing line with a blank", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20080101\nEND:VEVENT \nEND:VCALENDAR\n",
         "reading Record", 2, "the file ends inside the event that begins on line 2"},
        {"cut inside an alarm", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nBEGIN:VALARM\n", "reading Record", 2,
         "the file ends inside the event that begins on line 2"},
        {"cut inside a zone", "BEGIN:VCALENDAR\nBEGIN:VTIMEZONE\nBEGIN:STANDARD\nTZOFFSETTO:+0100\n",
         "reading time zone", 2, "the file ends inside the time zone that begins on line 2"},
        {"cut after its last event", event, "reading ics file main", 5,
         "the file ends at line 5 without END:VCALENDAR: it was cut short"},
        {"cut after blank lines", event + "\r\n\r\n", "reading ics file main", 7,
         "the file ends at line 7 without END:VCALENDAR: it was cut short"},
        {"closing line misspelt", event + "END:VCALENDARD", "reading ics file main", 6,
         "the file ends at line 6 without END:VCALENDAR: it was cut short"},
        {"second calendar cut", event + "END:VCALENDAR\r\nBEGIN:VCALENDAR\r\n", "reading ics file main", 7,
         "the file ends at line 7 without END:VCALENDAR: it was cut short"},
        {"event without a start", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:x\nEND:VEVENT\nEND:VCALENDAR\n",
         "reading Record", 2, "the event that begins on line 2 has no DTSTART"},
        {"start without a colon", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART\nEND:VEVENT\nEND:VCALENDAR\n",
         "reading Record", 3, "line 3 is damaged: DTSTART has no value"},
        {"end without a colon", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20080101\nDTEND;VALUE=DATE\nEND:VEVENT\n"
                                "END:VCALENDAR\n",
         "reading Record", 4, "line 4 is damaged: DTEND has no value"},
        {"duration without a colon", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20080101\nDURATION\nEND:VEVENT\n"
                                     "END:VCALENDAR\n",
         "reading Record", 4, "line 4 is damaged: DURATION has no value"},
        {"duration beyond any date", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20080101\nDURATION:PT99999999999999999999S\n"
                                     "END:VEVENT\nEND:VCALENDAR\n",
         "reading Record", 4, "line 4 is damaged: DURATION is longer than ten thousand years"},
        {"start beyond any date", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:1e99\nEND:VEVENT\nEND:VCALENDAR\n",
         "reading Record", 3, "line 3 is damaged: 1e99 is no date"},
        {"end beyond any date", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20080101\nDTEND:-9e9\nEND:VEVENT\n"
                                "END:VCALENDAR\n",
         "reading Record", 4, "line 4 is damaged: -9e9 is no date"},
        {"zone change beyond any date", "BEGIN:VCALENDAR\nBEGIN:VTIMEZONE\nBEGIN:STANDARD\nDTSTART:9e99\n",
         "reading time zone", 4, "line 4 is damaged: 9e99 is no date"},
        {"not a calendar", "\r\n<html>\n<body>\n", "reading ics file main", 2,
         "it is no iCalendar file: it does not begin with BEGIN:VCALENDAR"},
        {"line too long", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDESCRIPTION:" + QByteArray(IcsLines::kMaxPhysicalLine, 'x') + "\n",
         "reading Record", 3, "line 3 is longer than an iCalendar line can be"},
        {"joined line too long", "BEGIN:VCALENDAR\nX-LONG:" + QByteArray(12, ' ').replace(' ', "\n " + QByteArray(IcsLines::kMaxPhysicalLine - 10, 'y')),
         "reading ics file main", 2, "line 2 is longer than an iCalendar line can be"},
    };
    // A new reader for each case, so no result of an earlier file can hide a missing one.
    for (const Case &c : cases) {
        IcsReader r;
        EXPECT_FALSE(r.read(c.bytes)) << c.what;
        EXPECT_EQ(r.failedStep, QLatin1String(c.step)) << c.what;
        EXPECT_EQ(r.failedLine, c.line) << c.what;
        EXPECT_EQ(r.failedReason, QLatin1String(c.reason)) << c.what;
        EXPECT_GE(r.failedLine, 1) << c.what;
        // Checks the number against the bytes as well as the table, since a user is sent to this
        // line and it has to exist.
        EXPECT_LE(r.failedLine, physicalLines(c.bytes)) << c.what;
    }
}

TEST(IcsReader, CalendarsFollowingOneAnotherAndLinesAfterTheLastAreRead)
{
    // Each call gives a full calendar from BEGIN to END, so joining two makes a file with two
    // calendars. The extra line end after them must not count as a file cut short.
    const QByteArray one = event(QStringLiteral("SUMMARY:a\nDTSTART:20080101\n"));
    const QByteArray two = event(QStringLiteral("SUMMARY:b\nDTSTART:20080102\n"));
    const IcsReader r = readOk(one + two + "\r\n");
    ASSERT_EQ(r.icsRecords.size(), 3u);
    EXPECT_EQ(r.icsRecords[2].name, QStringLiteral("b"));
    // A rule whose end lies beyond any date is not trusted; the zone still reads.
    const IcsReader z = readOk(calendar(QStringLiteral(
        "BEGIN:VTIMEZONE\nTZID:X\nBEGIN:DAYLIGHT\nDTSTART:19700329T020000\nTZOFFSETTO:+0200\n"
        "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU;UNTIL=9e99\nEND:DAYLIGHT\nEND:VTIMEZONE\n")));
    // The same kind of value, 9e99, fails the whole file when it is a DTSTART. As the UNTIL of a
    // rule it costs only the rule: the zone is still listed, with an empty rule list.
    ASSERT_EQ(z.icsTZs.size(), 2u);
    EXPECT_TRUE(z.icsTZs[1].rules.empty());
}

TEST(IcsReader, EmptyFilesAndCalendarsWithoutEventsListNothing)
{
    // No bytes, blank lines, a lone byte-order mark and a calendar without events all read
    // successfully, leaving just the placeholder. Success therefore does not mean there is
    // something to import; callers have to look at the number of records.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\r\n \r\n"), QByteArray("\xEF\xBB\xBF"), calendar({})}) {
        IcsReader r;
        EXPECT_TRUE(r.read(bytes));
        EXPECT_EQ(r.icsRecords.size(), 1u);
    }
}

// A file is judged from its first bytes and its length before it is read:
// special files are never waited on, a huge file is never read.
TEST(IcsReader, FilesAreCheckedBeforeTheyAreRead)
{
    const QDir dir(TestSupport::scratchFolder());
    // A negative length leaves the file as long as its bytes; otherwise it is stretched to the
    // given length. The file is closed when f goes out of scope, so the reader finds the contents
    // on disk.
    const auto write = [&](const QString &name, const QByteArray &bytes, qint64 length = -1) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        if (length >= 0) {
            EXPECT_TRUE(f.resize(length)); // sparse: no block is written
        }
        return f.fileName();
    };
    const QString fifo = dir.filePath(QStringLiteral("pipe.ics"));
    // mkfifo fails when the name exists, so a pipe left by an earlier run has to go first. Nobody
    // writes to this pipe: a plain blocking open for reading would wait forever, and the test
    // would hang instead of failing.
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.ics"));
    QFile::remove(zero);
    // /dev/zero never ends, so reading it to the end could not finish. QFile::link also refuses an
    // existing name, hence the removal above, which takes away the link and not the device.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    // 2 * 2^30 = 2147483648 bytes, the 2048 MB of the message. One operand is qint64 because the
    // result is one more than a 32-bit int can hold.
    const qint64 huge = qint64(2) << 30;
    // The two huge files differ in their first bytes: zeros are refused as no calendar, and only
    // the one that begins like a calendar is refused for its size.
    struct Case {
        const char *what;
        QString path;
        const char *reason; // the start of the reason
    } cases[] = {
        {"a named pipe", fifo, "cannot read"},
        {"a link to a device", zero, "cannot read"},
        {"a folder", dir.path(), "cannot read"},
        {"a missing file", dir.filePath(QStringLiteral("gone.ics")), "cannot read"},
        {"a huge file of zeros", write(QStringLiteral("zeros.ics"), QByteArray(), huge), "it is no iCalendar file"},
        {"a huge calendar", write(QStringLiteral("huge.ics"), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", huge),
         "the file is 2048 MB, larger than any calendar"},
        {"no calendar behind blank lines", write(QStringLiteral("blank.ics"), "\r\n\r\n  \r\nPK\x03\x04"),
         "it is no iCalendar file"},
        {"a calendar cut short", write(QStringLiteral("cut.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTA"),
         "the file ends inside the event that begins on line 2"},
    };
    for (const Case &c : cases) {
        IcsReader r;
        EXPECT_FALSE(r.readPath(c.path)) << c.what;
        EXPECT_TRUE(r.failedReason.startsWith(QLatin1String(c.reason))) << c.what << ": " << r.failedReason.toStdString();
        // After any failure just the placeholder is left, also for the cut file, where an event
        // had already been started.
        EXPECT_EQ(r.icsRecords.size(), 1u) << c.what;
    }
    IcsReader r;
    // A byte-order mark followed by a blank line may stand before BEGIN:VCALENDAR, so the check of
    // the first bytes has to skip both.
    EXPECT_TRUE(r.readPath(write(QStringLiteral("ok.ics"), "\xEF\xBB\xBF\r\n" + event(QStringLiteral("DTSTART:20080101\n")))));
    EXPECT_EQ(r.icsRecords.size(), 2u);
}
