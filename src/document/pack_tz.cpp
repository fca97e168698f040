// The packed time zone: one line of five TAB-separated fields that documents
// and the timeline database store for a zone.

#include "app/App.h"
#include "model/ZORVtimezone.h"
#include "platform/TextHelpers.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

const QChar kTzTab = QLatin1Char('\t');

// A TAB inside a field would shift every later field on reading; a blank
// keeps the text readable and the fields in place.
QString withoutTabs(const QString &text)
{
    QString t = text;
    t.replace(kTzTab, QLatin1Char(' '));
    return t;
}

// The hours as the shortest plain decimal that reads back as the same single
// ("-5", "5.5", "5.75"); never an exponent, and -0 is written 0.
QString hoursText(float zone)
{
    if (zone == 0)
        return QStringLiteral("0");
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, zone, std::chars_format::fixed);
    return QString::fromLatin1(buf, static_cast<int>(result.ptr - buf));
}

// The hours a packed zone gives, when they are a plain decimal ("-5", "5.5")
// within a day of GMT; no clock is further off, and nothing else may reach
// the record seconds (a single cannot hold 1e39, and "nan" would spread).
std::optional<float> zoneHours(const QString &field)
{
    qsizetype digits = 0, points = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else if (i > 0 || (c != QLatin1Char('-') && c != QLatin1Char('+')))
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    const double hours = Val(field);
    if (!std::isfinite(hours) || std::fabs(hours) > 24)
        return std::nullopt;
    return static_cast<float>(hours);
}

} // namespace

QString App::pack_tz(const ZORVtimezone &tz)
{
    return withoutTabs(tz.code) + kTzTab + (tz.dst ? QStringLiteral("T") : QStringLiteral("F")) + kTzTab
           + QString::number(tz.mapX) + QLatin1Char(',') + QString::number(tz.mapY) + kTzTab + withoutTabs(tz.place)
           + kTzTab + hoursText(tz.zone);
}

std::shared_ptr<ZORVtimezone> App::Unpack_tz(const QString &text, bool *readable)
{
    auto tz = std::make_shared<ZORVtimezone>();
    const QStringList fields = text.split(kTzTab);
    const auto field = [&fields](int n) { return n <= fields.size() ? fields.at(n - 1) : QString(); };
    tz->code = field(1);
    tz->dst = field(2).compare(QStringLiteral("T"), Qt::CaseInsensitive) == 0;
    const QString map = field(3);
    tz->mapX = Int32(Val(NthField(map, QStringLiteral(","), 1)));
    tz->mapY = Int32(Val(NthField(map, QStringLiteral(","), 2)));
    tz->place = field(4);
    const std::optional<float> hours = zoneHours(field(5));
    tz->zone = hours.value_or(0.0f);
    if (readable)
        *readable = hours.has_value();
    return tz;
}
