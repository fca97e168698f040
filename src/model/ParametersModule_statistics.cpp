#include "model/ParametersModule_statistics.h"

#include "model/DateFields.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Arrays.h"
#include "platform/ExtFloat.h"
#include "timeline/NewTimelineW.h"

#include <array>

namespace ParametersModule {

namespace {

using DateFields::field;

// "1999, Jun 05 @ 08:03:00": the year grouped, the month by name, the other
// fields as stored. A month outside the table keeps its number.
QString dateForm(const QString &date)
{
    const int m = DateFields::fieldValue(date, 2);
    const QString month = m >= 0 && m <= ubound(RecordsModule::monthstr)
                            ? RecordsModule::monthstr[static_cast<std::size_t>(m)]
                            : field(date, 2);
    return RecordsModule::CommatheNumber(field(date, 1)) + QStringLiteral(", ") + month + QLatin1Char(' ')
         + field(date, 3) + QStringLiteral(" @ ") + field(date, 4) + QLatin1Char(':') + field(date, 5)
         + QLatin1Char(':') + field(date, 6);
}

// "10 years, 05 months, 14 days, 12 hours, 30 min., 00 sec. " from a
// duration in the record date string form.
QString lengthForm(const QString &difference)
{
    return RecordsModule::CommatheNumber(field(difference, 1)) + QStringLiteral(" years, ") + field(difference, 2)
         + QStringLiteral(" months, ") + field(difference, 3) + QStringLiteral(" days, ") + field(difference, 4)
         + QStringLiteral(" hours, ") + field(difference, 5) + QStringLiteral(" min., ") + field(difference, 6)
         + QStringLiteral(" sec. ");
}

// v rounded to the decimals of the scale (1,000 keeps three).
ExtFloat roundedTo(const ExtFloat &v, const ExtFloat &scale)
{
    return (v * scale).Round() / scale;
}

QString roundedForm(const ExtFloat &v)
{
    return RecordsModule::CommatheNumber(roundedTo(v, ExtFloat(1000000.0)).ToString());
}

// Whole units of `unit` seconds taken off w.
ExtFloat takeUnits(ExtFloat &w, const ExtFloat &unit)
{
    const ExtFloat count = (w / unit).Floor();
    w = w - count * unit;
    return count;
}

// The seconds broken into fixed years, months, days, hours and minutes, and
// seconds to three decimals; only the years are grouped.
QString unitBreakdown(const ExtFloat &seconds)
{
    ExtFloat w = seconds;
    const ExtFloat years = takeUnits(w, secondsPerYear);
    const ExtFloat months = takeUnits(w, secondspermonth);
    const ExtFloat days = takeUnits(w, secondsPerDay);
    const ExtFloat hours = takeUnits(w, secondsPerHour);
    const ExtFloat minutes = takeUnits(w, ExtFloat(60.0));
    const ExtFloat rest = roundedTo(w, ExtFloat(1000.0));
    return RecordsModule::CommatheNumber(years.ToString()) + QStringLiteral(" years, ") + months.ToString()
         + QStringLiteral(" months, ") + days.ToString() + QStringLiteral(" days, ") + hours.ToString()
         + QStringLiteral(" hours, ") + minutes.ToString() + QStringLiteral(" min., ") + rest.ToString()
         + QStringLiteral(" sec. ");
}

// The axis unit's name for unit codes 1 to 6; empty for any other code.
QString unitName(int code)
{
    static const std::array<const char *, 6> names{"YEARS", "MONTHS", "DAYS", "HOURS", "MINUTES", "SECONDS"};
    return code >= 1 && code <= 6 ? QLatin1String(names[static_cast<std::size_t>(code - 1)]) : QString();
}

} // namespace

QString getstatistics(int n)
{
    const NewTimelineW &w = deref(at(RecordsModule::w_timeline, n));
    const QChar cr(13);
    QString text;
    text += QStringLiteral("First record start = ") + dateForm(w.W_tlstart) + cr;
    text += QStringLiteral("Last record  end  = ") + dateForm(w.W_tlend) + cr;
    text += QStringLiteral("Length  =  ") + lengthForm(RecordsModule::SubtractDates(w.W_tlend, w.W_tlstart)) + cr;
    text += QStringLiteral("TimePerPixel = ") + roundedForm(w.z1SecondsPerPixel) + QStringLiteral(" seconds (rounded)")
          + cr;
    text += QStringLiteral("TimePerPixel = ") + unitBreakdown(w.z1SecondsPerPixel) + cr;
    text += QStringLiteral("TimePerDegree(circle) = ") + roundedForm(w.z1secondsPerDegree)
          + QStringLiteral("  seconds (rounded)") + cr;
    text += QStringLiteral("TimePerDegree = ") + unitBreakdown(w.z1secondsPerDegree) + cr;
    text += QStringLiteral("number of overlaping spans = ") + QString::number(w.levelstodraw) + cr;
    text += QStringLiteral("Axis Hash Marks are in units of ") + unitName(w.z1lineEndPointsAtNearest);
    return text;
}

} // namespace ParametersModule
