/*
 * Builds the start and step texts for an axis's hash marks from its unit and interval, and
 * separately shortens long year labels in place.
 */
#include "model/GraphicsModule_axis.h"

#include "model/RecordsModule_dates.h"
#include "platform/TextHelpers.h"

#include <array>

namespace GraphicsModule {

// With interval 15, unit 3 and date "2000,03,17,08,30,00", start becomes "2000,03,17,00,00,00" and
// step "00,00,15,00,00,00". Both get six fields with no trailing comma, for units 1 to 6.
void getaxiscounters(const ExtInteger &interval, int unit, const QString &date, QString &start, QString &step)
{
    const QString comma = QStringLiteral(",");
    start.clear();
    for (int i = 1; i <= unit; ++i) {
        start += NthField(date, comma, i);
        if (i < 6)
            start += comma;
    }
    for (int j = unit + 1; j <= 6; ++j) {
        start += QStringLiteral("00");
        if (j < 6)
            start += comma;
    }

    step.clear();
    for (int j = 1; j < unit; ++j)
        step += QStringLiteral("00,");
    step += RecordsModule::addzero(interval.ToString());
    if (unit < 6) {
        step += comma;
        for (int i = unit + 1; i <= 6; ++i) {
            step += QStringLiteral("00");
            if (i < 6)
                step += comma;
        }
    }
}

namespace {

// Divisor and suffix of the labels of 7 to 11 digits, by length.
struct Magnitude {
    double divisor;
    const char *suffix;
};
constexpr std::array<Magnitude, 5> kMagnitudes{{
    {1e6, "M"},  // millions
    {1e7, "T"},  // ten millions
    {1e8, "H"},  // hundred millions
    {1e9, "B"},  // billions
    {1e10, "X"}, // ten billions
}};

} // namespace

void formatlongyeardate(QString &year, bool &beforeYear0)
{
    beforeYear0 = year.startsWith(QLatin1Char('-'));
    // The sign must go before the length is taken, so that only digits count: "-12345" has length
    // 5 and becomes "123c".
    if (beforeYear0)
        year.remove(0, 1);
    const qsizetype length = year.size();
    if (length == 5) {
        year = year.left(3) + QLatin1Char('c'); // centuries
    } else if (length == 6) {
        year = year.left(3) + QLatin1Char('m'); // millennia
    } else if (length >= 7 && length <= 11) {
        // The length check above keeps the index within 0 to 4: "12345678" has 8 digits, picks
        // entry 1 and gives "1.23T".
        const Magnitude &m = kMagnitudes[static_cast<std::size_t>(length - 7)];
        year = Format(Val(year) / m.divisor, QStringLiteral("##.##")) + QLatin1String(m.suffix);
    }
}

} // namespace GraphicsModule
