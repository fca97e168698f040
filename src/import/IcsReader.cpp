/*
 * Turns the bytes of an iCalendar file into lists of zones and events, then ties each event to its
 * zone. readPath screens a file by its head and its size before read takes all of it. readFile
 * hands each block to readZone or readRecord; all of them draw on the same IcsLines, so a block
 * reader must consume its own END line before it returns. Damage is thrown as a Failure, which
 * read turns into the failed step, reason and line. linkEntries runs last, because an event may
 * stand before the zone it names. The lists of zones, events and daylight dates are used from
 * index 1.
 */
#include "import/IcsReader.h"

#include "platform/TextHelpers.h"

#include "import/IcsLines.h"
#include "import/IcsValues.h"
#include "import/IcsZoneRules.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QHash>

namespace {

constexpr const char *kMainStep = "reading ics file main";
constexpr const char *kRecordStep = "reading Record";
constexpr const char *kZoneStep = "reading time zone";

QString tooLongText(int line)
{
    return QStringLiteral("line %1 is longer than an iCalendar line can be").arg(line);
}

QString notACalendarText()
{
    return QStringLiteral("it is no iCalendar file: it does not begin with BEGIN:VCALENDAR");
}

// Enough of the start of a file to find its first line behind a
// byte-order mark and a few blank lines.
constexpr qint64 kHeadBytes = 4096;

// False when the head of the file shows it is no calendar: its first
// non-blank line is not BEGIN:VCALENDAR, or, where the head ends inside
// that line, does not begin like it.
bool headMayBeCalendar(const QByteArray &head, bool wholeFile)
{
    const QString begin = QStringLiteral("BEGIN:VCALENDAR");
    IcsLines lines(head);
    while (lines.next()) {
        if (lines.text().trimmed().isEmpty())
            continue;
        // A line with more bytes after it is complete and must match in full. Where the head stops
        // at or inside the line, only its beginning can be judged: "BEGIN:VCAL" passes.
        if (wholeFile || !lines.atEnd())
            return sameText(lines.text(), begin);
        return begin.startsWith(lines.text(), Qt::CaseInsensitive);
    }
    // An empty or blank head proves nothing against the file, so the full read decides.
    return true;
}

// One STANDARD or DAYLIGHT sub-block as written.
struct Observance {
    bool daylight = false;
    std::optional<Date> dtstart;
    std::optional<QString> offsetTo;   // the last TZOFFSETTO
    QString offsetFrom;                // the last TZOFFSETFROM
    // Both names are kept because the sub-blocks differ: the STANDARD one that gives the offset
    // uses its last name, the others their first.
    std::optional<QString> firstName;  // the first TZNAME
    std::optional<QString> lastName;   // the last TZNAME
    QString rrule;
};

// What a VTIMEZONE block has taken so far.
struct ZoneFlags {
    // Also set by a TZOFFSETTO that stands directly in the VTIMEZONE; no STANDARD sub-block then
    // supplies the offset.
    bool offsetTaken = false;
    bool nameTaken = false;
    bool dstNameTaken = false;
    // The sub-block applied last was a DAYLIGHT one, so the next STANDARD one can close its
    // period.
    bool afterDaylight = false;
};

// A STANDARD observance: the first one gives the standard offset and name;
// one that follows a DAYLIGHT observance ends that daylight period.
void applyStandard(icsTimezone &z, ZoneFlags &f, const Observance &o)
{
    // Only a TZOFFSETTO sets the flag, so a STANDARD sub-block without one leaves this branch open
    // to the next.
    if (!f.offsetTaken) {
        if (o.offsetTo) {
            z.gmt_offset = IcsValues::getzone(*o.offsetTo);
            z.gmt_offsetfrom = IcsValues::getzone(o.offsetFrom);
            f.offsetTaken = true;
        }
        if (o.lastName) {
            z.zoneName = *o.lastName;
            f.nameTaken = true;
        }
        f.afterDaylight = false;
        return;
    }
    // With the order STANDARD, DAYLIGHT, STANDARD, the first gives offset and name, the second
    // adds a dst_start, and the third lands here and adds the matching dst_end.
    if (f.afterDaylight) {
        f.afterDaylight = false;
        if (o.dtstart)
            z.dst_end.push_back(*o.dtstart);
        return;
    }
    if (!f.nameTaken && o.firstName) {
        z.zoneName = *o.firstName;
        f.nameTaken = true;
    }
}

void applyDaylight(icsTimezone &z, ZoneFlags &f, const Observance &o)
{
    f.afterDaylight = true;
    if (!f.dstNameTaken && o.firstName) {
        z.zoneName_dst = *o.firstName;
        f.dstNameTaken = true;
    }
    if (o.dtstart)
        z.dst_start.push_back(*o.dtstart);
}

} // namespace

bool IcsReader::read(const QByteArray &bytes)
{
    IcsLines lines(bytes);
    try {
        readFile(lines);
    } catch (const Failure &f) {
        failedStep = QLatin1String(f.step);
        failedReason = f.reason;
        failedLine = f.line;
        return false;
    }
    // Reached only when the whole file was read. After a failure the entries read so far stay in
    // the lists, but unlinked.
    linkEntries();
    return true;
}

bool IcsReader::readPath(const QString &path)
{
    const auto fail = [this](const QString &reason) {
        failedStep = QLatin1String(kMainStep);
        failedReason = reason;
        failedLine = 0;
        return false;
    };
    QString error;
    QByteArray bytes;
    // Reading the head first refuses a large file of another kind without loading it, and with the
    // reason that it is no calendar rather than that it is too large.
    if (!readRegularFile(path, bytes, kHeadBytes, &error))
        return fail(error);
    const qint64 length = QFileInfo(path).size();
    if (!headMayBeCalendar(bytes, length <= bytes.size()))
        return fail(notACalendarText());
    if (length > kMaxFileBytes)
        return fail(QStringLiteral("the file is %1 MB, larger than any calendar (at most %2 MB are read)")
                        .arg(length >> 20)
                        .arg(kMaxFileBytes >> 20));
    // The length is taken again at the open: a file grown meanwhile is
    // still refused.
    if (!readRegularFile(path, bytes, kMaxFileBytes + 1, &error))
        return fail(error);
    // The read above asked for one byte more than the limit, so a file over it shows here instead
    // of being cut to a size that fits.
    if (bytes.size() > kMaxFileBytes)
        return fail(QStringLiteral("the file is larger than any calendar (at most %1 MB are read)").arg(kMaxFileBytes >> 20));
    return read(bytes);
}

// Calendars may follow one another in a file; the file must not end inside
// one, or it was cut short.
void IcsReader::readFile(IcsLines &lines)
{
    bool first = true;
    bool open = false;
    while (lines.next()) {
        if (lines.tooLong())
            throw Failure{kMainStep, tooLongText(lines.lineNumber()), lines.lineNumber()};
        const QString &line = lines.text();
        if (first) {
            // Blank lines are passed over only before the first BEGIN:VCALENDAR; first stays true
            // until that line is found.
            if (line.trimmed().isEmpty())
                continue;
            if (!sameText(line, QStringLiteral("BEGIN:VCALENDAR")))
                throw Failure{kMainStep, notACalendarText(), lines.lineNumber()};
            first = false;
            open = true;
            continue;
        }
        if (sameText(line, QStringLiteral("END:VCALENDAR"))) {
            open = false;
        } else if (sameText(line, QStringLiteral("BEGIN:VCALENDAR"))) {
            open = true;
        } else if (sameText(line, QStringLiteral("BEGIN:VTIMEZONE"))) {
            // The BEGIN line is already consumed here. The call returns with END:VTIMEZONE
            // consumed too, so the loop goes on with the line after the block; readRecord works
            // the same way.
            icsTZs.push_back(readZone(lines));
        } else if (sameText(line, QStringLiteral("BEGIN:VEVENT"))) {
            icsRecords.push_back(readRecord(lines));
        } else {
            const IcsProperty p = parseIcsProperty(line);
            // Only the plain "NAME:value" form is taken. Lines of other components, such as a
            // VTODO, also come through here one by one, as they are not skipped as blocks.
            if (p.hasParams())
                continue;
            if (p.name == QLatin1String("X-WR-TIMEZONE"))
                calFileTimezone = IcsValues::decodeText(p.value);
            else if (p.name == QLatin1String("X-WR-CALNAME"))
                calname = IcsValues::decodeText(p.value);
        }
    }
    if (open)
        throw Failure{kMainStep,
                      QStringLiteral("the file ends at line %1 without END:VCALENDAR: it was cut short")
                          .arg(lines.lastPhysicalLine()),
                      lines.lastPhysicalLine()};
}

IcsProperty IcsReader::nextInBlock(IcsLines &lines, const Block &block)
{
    // A file that ends too early is reported at the line where the block begins, which shows the
    // reader which entry was cut; an overlong line is reported at its own number.
    if (!lines.next())
        throw Failure{block.step,
                      QStringLiteral("the file ends inside the %1 that begins on line %2").arg(QLatin1String(block.what)).arg(block.beginLine),
                      block.beginLine};
    if (lines.tooLong())
        throw Failure{block.step, tooLongText(lines.lineNumber()), lines.lineNumber()};
    return parseIcsProperty(lines.text());
}

void IcsReader::skipBlock(IcsLines &lines, const Block &block)
{
    // The caller has consumed the BEGIN line, hence 1. Names are not compared: each nested BEGIN
    // adds one and each END takes one away, so a block within the block is skipped with it.
    int depth = 1;
    while (depth > 0) {
        const IcsProperty p = nextInBlock(lines, block);
        if (p.name == QLatin1String("BEGIN"))
            ++depth;
        else if (p.name == QLatin1String("END"))
            --depth;
    }
}

// No calendar date lies more than ten thousand years from another: a longer
// duration is damage, and would run the end past the seconds a date holds.
constexpr std::int64_t kMaxDurationSeconds = 10'000LL * 366 * 86'400;

Date IcsReader::dateOf(const IcsLines &lines, const Block &block, const IcsProperty &p)
{
    const int line = lines.lineNumber();
    if (!p.hasColon)
        throw Failure{block.step, QStringLiteral("line %1 is damaged: %2 has no value").arg(line).arg(p.name), line};
    const std::optional<Date> date = IcsValues::ics_datemake(p.value);
    // The value is cut to 40 characters to keep the message short however long the damaged line
    // is.
    if (!date)
        throw Failure{block.step, QStringLiteral("line %1 is damaged: %2 is no date").arg(line).arg(p.value.left(40)),
                      line};
    return *date;
}

icsRecord IcsReader::readRecord(IcsLines &lines)
{
    // Taken before any further line is read, since lineNumber() moves on with each one.
    const Block block{kRecordStep, "event", lines.lineNumber()};
    icsRecord r;
    bool hasStart = false;
    bool hasEnd = false;
    for (;;) {
        const IcsProperty p = nextInBlock(lines, block);
        if (p.is("END", "VEVENT"))
            break;
        if (p.name == QLatin1String("BEGIN")) {
            // Skipping matters for the fields below: the DESCRIPTION of a VALARM inside the event
            // would otherwise replace the event's own.
            skipBlock(lines, block);
        } else if (p.name == QLatin1String("SUMMARY")) {
            r.name = IcsValues::decodeText(p.value);
        } else if (p.name == QLatin1String("LOCATION")) {
            r.location = IcsValues::decodeText(p.value);
        } else if (p.name == QLatin1String("DESCRIPTION")) {
            r.description = IcsValues::decodeText(p.value);
        } else if (p.name == QLatin1String("DTSTART")) {
            readStart(r, p, dateOf(lines, block, p));
            hasStart = true;
        } else if (p.name == QLatin1String("DTEND")) {
            // DTEND and DURATION each set isitaduration, so if an event holds both, the later line
            // decides how the end is worked out.
            r.endDate = dateOf(lines, block, p);
            r.isitaduration = false;
            hasEnd = true;
        } else if (p.name == QLatin1String("DURATION")) {
            if (!p.hasColon)
                throw Failure{kRecordStep,
                              QStringLiteral("line %1 is damaged: DURATION has no value").arg(lines.lineNumber()),
                              lines.lineNumber()};
            r.duration = IcsValues::ics_getDuration(p.value);
            // Checked before the sum below the loop. The limit is 316,224,000,000 seconds, which
            // needs 64 bits.
            if (r.duration > kMaxDurationSeconds)
                throw Failure{kRecordStep,
                              QStringLiteral("line %1 is damaged: DURATION is longer than ten thousand years")
                                  .arg(lines.lineNumber()),
                              lines.lineNumber()};
            r.isitaduration = true;
            hasEnd = true;
        }
    }
    // Tested after the loop because properties may come in any order. From here on startDate and
    // isallday are known to be set.
    if (!hasStart)
        throw Failure{kRecordStep, QStringLiteral("the event that begins on line %1 has no DTSTART").arg(block.beginLine),
                      block.beginLine};
    // Without DTEND or DURATION an all-day event lasts one day, 86400 seconds, and a timed one has
    // no length.
    if (!hasEnd) {
        r.isitaduration = true;
        r.duration = r.isallday ? 86400 : 0;
    }
    // Afterwards endDate and duration are both filled and agree, whichever of them the file gave:
    // 09:00 with 3600 seconds ends at 10:00, and 09:00 to 10:00 gives 3600.
    if (r.isitaduration) {
        r.endDate = r.startDate;
        r.endDate.SetTotalSeconds(r.startDate.TotalSeconds() + r.duration);
    } else {
        r.duration = r.endDate.TotalSeconds() - r.startDate.TotalSeconds();
    }
    return r;
}

// The start and its zone: a DATE has none (all day), a time ending in "Z"
// is UTC, else the TZID, else the calendar's zone name as read so far.
void IcsReader::readStart(icsRecord &r, const IcsProperty &p, const Date &start)
{
    r.startDate = start;
    // Either sign is enough: the VALUE=DATE parameter, or a value that has the form of a date by
    // itself.
    r.isallday = sameText(p.param(QStringLiteral("VALUE")), QStringLiteral("DATE")) || IcsValues::isDateValue(p.value);
    // Tested before the TZID, so a value such as "20240701T090000Z" is UTC even when the line
    // names a zone.
    r.isutc = !r.isallday && p.value.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive);
    if (r.isallday)
        r.timezone.clear();
    else if (r.isutc)
        r.timezone = QStringLiteral("UTC");
    else if (const QString tzid = p.param(QStringLiteral("TZID")); !tzid.isEmpty())
        r.timezone = tzid;
    else
        r.timezone = calFileTimezone;
}

icsTimezone IcsReader::readZone(IcsLines &lines)
{
    const Block block{kZoneStep, "time zone", lines.lineNumber()};
    icsTimezone z;
    ZoneFlags flags;
    for (;;) {
        const IcsProperty p = nextInBlock(lines, block);
        if (p.is("END", "VTIMEZONE"))
            break;
        if (p.name == QLatin1String("TZID")) {
            // Kept as written, without decodeText, like the TZID parameter of a DTSTART that
            // linkEntries compares it with.
            z.name = p.value;
        } else if (p.name == QLatin1String("TZOFFSETTO")) {
            if (!flags.offsetTaken) {
                z.gmt_offset = IcsValues::getzone(p.value);
                flags.offsetTaken = true;
            }
        } else if (p.name == QLatin1String("TZNAME")) {
            if (!flags.nameTaken) {
                z.zoneName = p.value;
                flags.nameTaken = true;
            }
        } else if (p.is("BEGIN", "STANDARD") || p.is("BEGIN", "DAYLIGHT")) {
            Observance o;
            o.daylight = p.is("BEGIN", "DAYLIGHT");
            const char *end = o.daylight ? "DAYLIGHT" : "STANDARD";
            // The enclosing zone's block is passed on, so a file that ends in a sub-block is
            // reported at the BEGIN:VTIMEZONE line.
            for (IcsProperty q = nextInBlock(lines, block); !q.is("END", end); q = nextInBlock(lines, block)) {
                if (q.name == QLatin1String("BEGIN"))
                    skipBlock(lines, block);
                else if (q.name == QLatin1String("DTSTART"))
                    o.dtstart = dateOf(lines, block, q);
                else if (q.name == QLatin1String("TZOFFSETTO"))
                    o.offsetTo = q.value;
                else if (q.name == QLatin1String("TZOFFSETFROM"))
                    o.offsetFrom = q.value;
                else if (q.name == QLatin1String("TZNAME")) {
                    if (!o.firstName)
                        o.firstName = q.value;
                    o.lastName = q.value;
                } else if (q.name == QLatin1String("RRULE"))
                    o.rrule = q.value;
            }
            // Applied only once the sub-block is complete, as its offset, name and DTSTART may
            // come in any order. The order of the sub-blocks themselves does count, because it
            // pairs daylight starts with ends.
            if (o.daylight)
                applyDaylight(z, flags, o);
            else
                applyStandard(z, flags, o);
            // A rule needs the date it starts from. If parse returns none, the zone still has the
            // plain dates taken above.
            if (o.dtstart && !o.rrule.isEmpty())
                if (auto rule = IcsZoneRules::parse(o.rrule, o.daylight, *o.dtstart))
                    z.rules.push_back(*rule);
        } else if (p.name == QLatin1String("BEGIN")) {
            skipBlock(lines, block);
        }
    }
    return z;
}

bool IcsReader::inDaylightSaving(const icsTimezone &zone, const Date &start)
{
    // The recurrence rules go first; the listed dates are used only when the rules give no answer.
    if (const std::optional<bool> byRules = IcsZoneRules::daylightByRules(zone, start))
        return *byRules;
    const long long year = start.LongYear();
    const qint64 t = start.TotalSeconds();
    // Element 0 is not a date, so size() - 1 is the number of starts. The list must hold that
    // element, or the unsigned subtraction wraps round.
    const std::size_t starts = zone.dst_start.size() - 1;
    const std::size_t n = std::min(starts, zone.dst_end.size() - 1);
    for (std::size_t k = 1; k <= n; ++k) {
        const Date &s = zone.dst_start[k];
        const Date &e = zone.dst_end[k];
        // Both ends count as daylight time. A pair from 31 March to 27 October 2024 covers 1 July
        // 2024, but says nothing about July 2025.
        if (s.LongYear() == year && e.LongYear() == year && s.TotalSeconds() <= t && t <= e.TotalSeconds())
            return true;
    }
    // The first start without an end holds from its date to the end of that year.
    if (starts > n) {
        const Date &s = zone.dst_start[n + 1];
        return s.LongYear() == year && t >= s.TotalSeconds();
    }
    return false;
}

void IcsReader::linkEntries()
{
    // The first zone of each name, letter case ignored.
    QHash<QString, int> byName;
    // Runs backwards because insert replaces an earlier entry: if zones 1 and 3 share a name, 3
    // goes in first and 1 then takes its place.
    for (std::size_t j = icsTZs.size() - 1; j >= 1; --j)
        byName.insert(icsTZs[j].name.toCaseFolded(), int(j));
    for (std::size_t i = 1; i < icsRecords.size(); ++i) {
        icsRecord &r = icsRecords[i];
        r.thecolor = RGB(20, 20, 20);
        if (r.isutc) {
            r.tzcode = QStringLiteral("UTC");
            continue;
        }
        if (r.isallday)
            continue;
        // 0 means that no zone was found, which is unambiguous because real zones start at 1. Such
        // an event keeps its zone name but gets no code here.
        r.tzArrayNumber = byName.value(r.timezone.toCaseFolded(), 0);
        if (r.tzArrayNumber == 0)
            continue;
        const icsTimezone &z = icsTZs[std::size_t(r.tzArrayNumber)];
        // Must come before the code is chosen, since the flag picks between the zone's two names.
        r.isdst = inDaylightSaving(z, r.startDate);
        r.tzcode = r.isdst ? z.zoneName_dst : z.zoneName;
    }
}
