// Record seconds of date strings as the document reader and the lists make
// them: typical years of up to 9 digits, and 25-digit years.

#include "model/ParametersModule.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <random>

namespace {

// Up to 9 yearDigits, each year has a random length from 1 to yearDigits; above 9, every year has
// exactly yearDigits digits, so a list of 25-digit years holds no short ones.
QStringList makeDates(int yearDigits, int count)
{
    // The fixed seed gives the same dates on each call with the same arguments, so runs can be
    // compared.
    std::mt19937_64 rng(42);
    // Days stop at 28 to be valid in every month; a first digit from 1 to 9 keeps the year at its
    // full length and never zero.
    std::uniform_int_distribution<int> digit(0, 9), first(1, 9), month(1, 12), day(1, 28), hour(0, 23), sixty(0, 59);
    std::uniform_int_distribution<int> length(1, yearDigits);
    QStringList dates;
    for (int i = 0; i < count; ++i) {
        const int n = yearDigits > 9 ? yearDigits : length(rng);
        QString year = rng() % 4 == 0 ? QStringLiteral("-") : QString();
        year += QChar(u'0' + first(rng));
        for (int k = 1; k < n; ++k)
            year += QChar(u'0' + digit(rng));
        dates << QStringLiteral("%1,%2,%3,%4,%5,%6")
                     .arg(year)
                     .arg(month(rng), 2, 10, QLatin1Char('0'))
                     .arg(day(rng), 2, 10, QLatin1Char('0'))
                     .arg(hour(rng), 2, 10, QLatin1Char('0'))
                     .arg(sixty(rng), 2, 10, QLatin1Char('0'))
                     .arg(sixty(rng), 2, 10, QLatin1Char('0'));
    }
    return dates;
}

void runGetSeconds(benchmark::State &state, const QStringList &dates)
{
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParametersModule::GetSeconds(dates[i]));
        // Starts over at the end of the list, which must not be empty.
        if (++i == dates.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetSecondsTypicalYears(benchmark::State &state)
{
    // Static, since the library may call this function several times while it settles the number
    // of iterations.
    static const QStringList dates = makeDates(9, 4096);
    runGetSeconds(state, dates);
}

void BM_GetSeconds25DigitYears(benchmark::State &state)
{
    static const QStringList dates = makeDates(25, 4096);
    runGetSeconds(state, dates);
}

// The extended-precision way alone, for comparison.
void BM_GetSecondsExtendedTypicalYears(benchmark::State &state)
{
    // The same arguments as in BM_GetSecondsTypicalYears, hence the same dates: the two times
    // compare directly.
    static const QStringList dates = makeDates(9, 4096);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParametersModule::getSecondsExtended(dates[i]));
        if (++i == dates.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_GetSecondsTypicalYears);
BENCHMARK(BM_GetSeconds25DigitYears);
BENCHMARK(BM_GetSecondsExtendedTypicalYears);
