/*
 * Cuts iCalendar texts apart by position or character by character and builds the program's values
 * from them, keeping no state between calls. Number fields of dates and offsets go through
 * fieldAt, whose empty result makes ics_datemake refuse the whole date, while getzone takes it as
 * 0 minutes. An offset travels in two steps: getzone writes it as decimal-hour text, and
 * getZORVtimezone later turns a zone's gmt_offset into a number with zoneHours.
 */
#include "import/IcsValues.h"

#include "import/icsRecord.h"
#include "import/icsTimezone.h"
#include "model/ZORVtimezone.h"
#include "platform/Date.h"
#include "platform/TextHelpers.h"

#include <limits>

namespace IcsValues {

namespace {

// The number of a date field; nothing when it lies beyond int (a field of
// four characters can read "9e99"), which no cast may be asked to convert.
std::optional<int> fieldAt(const QString &text, int from, int length)
{
    // mid gives an empty view when the field starts past the end of the text, so a missing field
    // is read like one without a number, as 0.
    const double v = Val(QStringView(text).mid(from, length));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return static_cast<int>(v);
}

} // namespace

std::optional<Date> ics_datemake(const QString &value)
{
    const qsizetype t = value.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive);
    const QString date = t < 0 ? value : value.left(t);
    // For "20240310T020000Z" this is "020000Z"; the three time fields take characters 0 to 5 and
    // never reach the "Z".
    const QString time = t < 0 ? QString() : value.mid(t + 1);
    const std::optional<int> fields[] = {fieldAt(date, 0, 4), fieldAt(date, 4, 2), fieldAt(date, 6, 2),
                                         fieldAt(time, 0, 2), fieldAt(time, 2, 2), fieldAt(time, 4, 2)};
    for (const std::optional<int> &f : fields)
        if (!f)
            return std::nullopt;
    // A date text this short has no month or day to read, so its number is taken as the year, on 1
    // January.
    if (date.size() < 4)
        return Date(*fields[0], 1, 1);
    return Date(*fields[0], *fields[1], *fields[2], *fields[3], *fields[4], *fields[5]);
}

bool isDateValue(const QString &value)
{
    return value.size() == 8 && !value.contains(QLatin1Char('T'), Qt::CaseInsensitive);
}

std::int64_t ics_getDuration(const QString &value)
{
    std::int64_t total = 0;
    std::int64_t number = 0;
    bool pending = false;
    // Only the character right after a number can give it a unit; any other character drops it.
    // "PT1H30M" passes over T with nothing pending, adds 1 x 3600 at H and 30 x 60 at M, and
    // returns 5400. M is minutes with or without a T before it.
    for (qsizetype p = 1; p < value.size(); ++p) {
        const QChar c = value[p];
        if (c.isDigit() && c.unicode() < 128) {
            // Saturate rather than overflow on absurdly long digit runs.
            number = number > (INT64_MAX - 9) / 10 ? INT64_MAX / 10 : number * 10 + (c.unicode() - u'0');
            pending = true;
            continue;
        }
        if (pending) {
            double unit = 0;
            switch (c.toUpper().unicode()) {
            case u'W': unit = 604800; break;
            case u'D': unit = 86400; break;
            case u'H': unit = 3600; break;
            case u'M': unit = 60; break;
            case u'S': unit = 1; break;
            default: break;
            }
            // The product is formed in double because a saturated number times 604800 would
            // overflow 64-bit integers. Whole seconds stay exact up to 2^53.
            total = Int64(double(total) + double(number) * unit);
        }
        number = 0;
        pending = false;
    }
    return total;
}

QString getzone(const QString &offset)
{
    const QString hours = offset.left(3);
    const int minutes = fieldAt(offset, 3, 2).value_or(0);
    const float fraction = float(minutes) / 60.0f;
    if (fraction == 0.0f)
        return hours;
    // The fraction is appended as text so that the sign covers it: "-0330" gives "-03" and ".5",
    // which zoneHours reads as -3.5, whereas adding 0.5 to -3 would give -2.5.
    const QString digits = Str(double(fraction));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    return hours + QLatin1Char('.') + (point < 0 ? QString() : digits.mid(point + 1));
}

float zoneHours(const QString &decimalHours)
{
    return float(Val(decimalHours));
}

QString formatduration(std::int64_t seconds)
{
    // The size as unsigned, so that the most negative count has one too.
    const std::uint64_t size = seconds < 0 ? 0 - std::uint64_t(seconds) : std::uint64_t(seconds);
    // 90061 seconds split into 1 day and a rest of 3661, which is one hour, one minute and one
    // second.
    const std::uint64_t days = size / 86400;
    const std::uint64_t rest = size % 86400;
    QString text = twoDigits(int(rest / 3600)) + QLatin1Char(':') + twoDigits(int(rest % 3600 / 60)) + QLatin1Char(':')
                   + twoDigits(int(rest % 60));
    if (days != 0)
        text = QString::number(days) + QStringLiteral(" d + ") + text;
    return seconds < 0 ? QLatin1Char('-') + text : text;
}

QString getZORVdateString(const Date &date)
{
    return QString::number(date.LongYear()) + QLatin1Char(',') + twoDigits(date.Month()) + QLatin1Char(',')
           + twoDigits(date.Day()) + QLatin1Char(',') + twoDigits(date.Hour()) + QLatin1Char(',')
           + twoDigits(date.Minute()) + QLatin1Char(',') + twoDigits(date.Second());
}

std::shared_ptr<ZORVtimezone> getZORVtimezone(const icsTimezone *zone, const icsRecord &entry)
{
    // Tested before the zone, so an entry in UTC gets its zone even when zone is null, and a
    // matched zone is ignored for it.
    if (entry.isutc) {
        auto tz = std::make_shared<ZORVtimezone>();
        tz->code = QStringLiteral("UTC");
        tz->place = QStringLiteral("UTC");
        return tz;
    }
    if (!zone)
        return nullptr;
    auto tz = std::make_shared<ZORVtimezone>();
    tz->zone = zoneHours(zone->gmt_offset);
    tz->code = entry.tzcode;
    tz->dst = entry.isdst;
    tz->place = zone->name;
    return tz;
}

QString decodeText(const QString &value)
{
    if (!value.contains(QLatin1Char('\\')))
        return value;
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value[i + 1];
        if (next == QLatin1Char('\\') || next == QLatin1Char(';') || next == QLatin1Char(','))
            text += next;
        else if (next == QLatin1Char('n') || next == QLatin1Char('N'))
            text += QChar(u'\r');
        else {
            // Only the backslash is written here; the character after it is handled by the next
            // round as ordinary text.
            text += c;
            continue;
        }
        // Steps over the escaped character. Without this, two backslashes followed by n would have
        // the second one read again as the start of a line break, instead of giving one backslash
        // and an n.
        ++i;
    }
    return text;
}

} // namespace IcsValues
