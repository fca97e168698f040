// The packed time zone: one line of five TAB-separated fields that documents
// and the timeline database store for a zone.

#include "app/App.h"
#include "model/ZORVtimezone.h"
#include "platform/TextHelpers.h"

#include <QStringList>

#include <charconv>

namespace {

const QChar kTab = QLatin1Char('\t');

// A TAB inside a field would shift every later field on reading; a blank
// keeps the text readable and the fields in place.
QString withoutTabs(const QString &text)
{
    QString t = text;
    t.replace(kTab, QLatin1Char(' '));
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

} // namespace

QString App::pack_tz(const ZORVtimezone &tz)
{
    return withoutTabs(tz.code) + kTab + (tz.dst ? QStringLiteral("T") : QStringLiteral("F")) + kTab
           + QString::number(tz.mapX) + QLatin1Char(',') + QString::number(tz.mapY) + kTab + withoutTabs(tz.place)
           + kTab + hoursText(tz.zone);
}

std::shared_ptr<ZORVtimezone> App::Unpack_tz(const QString &text)
{
    auto tz = std::make_shared<ZORVtimezone>();
    const QStringList fields = text.split(kTab);
    const auto field = [&fields](int n) { return n <= fields.size() ? fields.at(n - 1) : QString(); };
    tz->code = field(1);
    tz->dst = field(2).compare(QStringLiteral("T"), Qt::CaseInsensitive) == 0;
    const QString map = field(3);
    tz->mapX = Int32(Val(NthField(map, QStringLiteral(","), 1)));
    tz->mapY = Int32(Val(NthField(map, QStringLiteral(","), 2)));
    tz->place = field(4);
    tz->zone = static_cast<float>(Val(field(5)));
    return tz;
}
