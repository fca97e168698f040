#include "import/IcsReader.h"

#include "import/IcsLines.h"
#include "import/IcsValues.h"
#include "import/IcsZoneRules.h"

#include <QHash>

namespace {

constexpr const char *kMainStep = "reading ics file main";
constexpr const char *kRecordStep = "reading Record";
constexpr const char *kZoneStep = "reading time zone";

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One STANDARD or DAYLIGHT sub-block as written.
struct Observance {
    bool daylight = false;
    std::optional<Date> dtstart;
    std::optional<QString> offsetTo;   // the last TZOFFSETTO
    QString offsetFrom;                // the last TZOFFSETFROM
    std::optional<QString> firstName;  // the first TZNAME
    std::optional<QString> lastName;   // the last TZNAME
    QString rrule;
};

// What a VTIMEZONE block has taken so far.
struct ZoneFlags {
    bool offsetTaken = false;
    bool nameTaken = false;
    bool dstNameTaken = false;
    bool afterDaylight = false;
};

// A STANDARD observance: the first one gives the standard offset and name;
// one that follows a DAYLIGHT observance ends that daylight period.
void applyStandard(icsTimezone &z, ZoneFlags &f, const Observance &o)
{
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
        failedStep = f.step;
        failedLine = lines.lineNumber();
        return false;
    }
    linkEntries();
    return true;
}

void IcsReader::readFile(IcsLines &lines)
{
    bool first = true;
    while (lines.next()) {
        if (lines.tooLong())
            throw Failure{QLatin1String(kMainStep)};
        const QString &line = lines.text();
        if (first) {
            if (line.trimmed().isEmpty())
                continue;
            if (!sameText(line, QStringLiteral("BEGIN:VCALENDAR")))
                throw Failure{QLatin1String(kMainStep)};
            first = false;
            continue;
        }
        if (sameText(line, QStringLiteral("BEGIN:VTIMEZONE"))) {
            icsTZs.push_back(readZone(lines));
        } else if (sameText(line, QStringLiteral("BEGIN:VEVENT"))) {
            icsRecords.push_back(readRecord(lines));
        } else {
            const IcsProperty p = parseIcsProperty(line);
            if (p.hasParams())
                continue;
            if (p.name == QLatin1String("X-WR-TIMEZONE"))
                calFileTimezone = IcsValues::decodeText(p.value);
            else if (p.name == QLatin1String("X-WR-CALNAME"))
                calname = IcsValues::decodeText(p.value);
        }
    }
}

IcsProperty IcsReader::nextInBlock(IcsLines &lines, const char *step)
{
    if (!lines.next() || lines.tooLong())
        throw Failure{QLatin1String(step)};
    return parseIcsProperty(lines.text());
}

void IcsReader::skipBlock(IcsLines &lines, const char *step)
{
    int depth = 1;
    while (depth > 0) {
        const IcsProperty p = nextInBlock(lines, step);
        if (p.name == QLatin1String("BEGIN"))
            ++depth;
        else if (p.name == QLatin1String("END"))
            --depth;
    }
}

icsRecord IcsReader::readRecord(IcsLines &lines)
{
    icsRecord r;
    bool hasStart = false;
    bool hasEnd = false;
    for (;;) {
        const IcsProperty p = nextInBlock(lines, kRecordStep);
        if (p.is("END", "VEVENT"))
            break;
        if (p.name == QLatin1String("BEGIN")) {
            skipBlock(lines, kRecordStep);
        } else if (p.name == QLatin1String("SUMMARY")) {
            r.name = IcsValues::decodeText(p.value);
        } else if (p.name == QLatin1String("LOCATION")) {
            r.location = IcsValues::decodeText(p.value);
        } else if (p.name == QLatin1String("DESCRIPTION")) {
            r.description = IcsValues::decodeText(p.value);
        } else if (p.name == QLatin1String("DTSTART")) {
            readStart(r, p);
            hasStart = true;
        } else if (p.name == QLatin1String("DTEND")) {
            r.endDate = IcsValues::ics_datemake(p.value);
            r.isitaduration = false;
            hasEnd = true;
        } else if (p.name == QLatin1String("DURATION")) {
            r.duration = IcsValues::ics_getDuration(p.value);
            r.isitaduration = true;
            hasEnd = true;
        }
    }
    if (!hasStart)
        throw Failure{QLatin1String(kRecordStep)};
    if (!hasEnd) {
        r.isitaduration = true;
        r.duration = r.isallday ? 86400 : 0;
    }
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
void IcsReader::readStart(icsRecord &r, const IcsProperty &p)
{
    r.startDate = IcsValues::ics_datemake(p.value);
    r.isallday = sameText(p.param(QStringLiteral("VALUE")), QStringLiteral("DATE")) || IcsValues::isDateValue(p.value);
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
    icsTimezone z;
    ZoneFlags flags;
    for (;;) {
        const IcsProperty p = nextInBlock(lines, kZoneStep);
        if (p.is("END", "VTIMEZONE"))
            break;
        if (p.name == QLatin1String("TZID")) {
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
            for (IcsProperty q = nextInBlock(lines, kZoneStep); !q.is("END", end); q = nextInBlock(lines, kZoneStep)) {
                if (q.name == QLatin1String("BEGIN"))
                    skipBlock(lines, kZoneStep);
                else if (q.name == QLatin1String("DTSTART"))
                    o.dtstart = IcsValues::ics_datemake(q.value);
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
            if (o.daylight)
                applyDaylight(z, flags, o);
            else
                applyStandard(z, flags, o);
            if (o.dtstart && !o.rrule.isEmpty())
                if (auto rule = IcsZoneRules::parse(o.rrule, o.daylight, *o.dtstart))
                    z.rules.push_back(*rule);
        } else if (p.name == QLatin1String("BEGIN")) {
            skipBlock(lines, kZoneStep);
        }
    }
    return z;
}

bool IcsReader::inDaylightSaving(const icsTimezone &zone, const Date &start)
{
    if (const std::optional<bool> byRules = IcsZoneRules::daylightByRules(zone, start))
        return *byRules;
    const long long year = start.LongYear();
    const qint64 t = start.TotalSeconds();
    const std::size_t starts = zone.dst_start.size() - 1;
    const std::size_t n = std::min(starts, zone.dst_end.size() - 1);
    for (std::size_t k = 1; k <= n; ++k) {
        const Date &s = zone.dst_start[k];
        const Date &e = zone.dst_end[k];
        if (s.LongYear() == year && e.LongYear() == year && s.TotalSeconds() <= t && t <= e.TotalSeconds())
            return true;
    }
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
        r.tzArrayNumber = byName.value(r.timezone.toCaseFolded(), 0);
        if (r.tzArrayNumber == 0)
            continue;
        const icsTimezone &z = icsTZs[std::size_t(r.tzArrayNumber)];
        r.isdst = inDaylightSaving(z, r.startDate);
        r.tzcode = r.isdst ? z.zoneName_dst : z.zoneName;
    }
}
