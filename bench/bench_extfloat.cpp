// Costs of the extended-precision numbers on the hot path of date handling:
// every record date is read from text and turned into seconds with a handful
// of operations on 25-digit years.

#include "platform/ExtFloat.h"
#include "platform/TextHelpers.h"

#include <benchmark/benchmark.h>

namespace {

const QString kLongYear = QStringLiteral("1234567890123456789012345");
const QString kDate = QStringLiteral("1234567890123456789012345,06,15,12,30,45");

void BM_ExtFloatFromShortText(benchmark::State &state)
{
    const QString text = QStringLiteral("2024");
    for (auto _ : state)
        benchmark::DoNotOptimize(ExtFloat(text));
}
BENCHMARK(BM_ExtFloatFromShortText);

void BM_ExtFloatFromLongText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ExtFloat(kLongYear));
}
BENCHMARK(BM_ExtFloatFromLongText);

void BM_ExtFloatFromFraction(benchmark::State &state)
{
    const QString text = QStringLiteral("12345.678");
    for (auto _ : state)
        benchmark::DoNotOptimize(ExtFloat(text));
}
BENCHMARK(BM_ExtFloatFromFraction);

void BM_ExtIntegerFromLongText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ExtInteger(kLongYear));
}
BENCHMARK(BM_ExtIntegerFromLongText);

void BM_ExtFloatAdd(benchmark::State &state)
{
    const ExtFloat a(kLongYear);
    const ExtFloat b(QStringLiteral("86399.5"));
    for (auto _ : state)
        benchmark::DoNotOptimize(a + b);
}
BENCHMARK(BM_ExtFloatAdd);

void BM_ExtFloatMultiply(benchmark::State &state)
{
    const ExtFloat a(kLongYear);
    const ExtFloat b(31536000);
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_ExtFloatMultiply);

void BM_ExtFloatDivideAndFloor(benchmark::State &state)
{
    const ExtFloat a(kLongYear);
    const ExtFloat b(400);
    for (auto _ : state)
        benchmark::DoNotOptimize(Floor(a / b));
}
BENCHMARK(BM_ExtFloatDivideAndFloor);

void BM_ExtFloatModulo(benchmark::State &state)
{
    const ExtFloat a(kLongYear);
    for (auto _ : state)
        benchmark::DoNotOptimize(Mod(a, 400));
}
BENCHMARK(BM_ExtFloatModulo);

void BM_ExtFloatToStringWhole(benchmark::State &state)
{
    const ExtFloat a = ExtFloat(kLongYear) * 31536000;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_ExtFloatToStringWhole);

void BM_ExtFloatToStringFraction(benchmark::State &state)
{
    const ExtFloat a = ExtFloat(1) / 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_ExtFloatToStringFraction);

// The shape of a date-to-seconds conversion: split the fields, read them,
// weigh them and add the leap-day correction.
void BM_DateToSecondsShape(benchmark::State &state)
{
    const ExtFloat perYear(31536000), perDay(86400), perHour(3600), sixty(60), four(4), three(3), y400(400);
    for (auto _ : state) {
        const ExtFloat y(NthField(kDate, QStringLiteral(","), 1));
        const int m = Int32(Val(NthField(kDate, QStringLiteral(","), 2)));
        const ExtFloat d(NthField(kDate, QStringLiteral(","), 3));
        const ExtFloat h(NthField(kDate, QStringLiteral(","), 4));
        const ExtFloat mi(NthField(kDate, QStringLiteral(","), 5));
        const ExtFloat s(NthField(kDate, QStringLiteral(","), 6));
        ExtFloat sum = y * perYear + (ExtFloat(m * 30) + d) * perDay + h * perHour + mi * sixty + s;
        if (Mod(y, 4) == 0)
            sum += perDay;
        sum += (Floor(y / four) - three * Floor(y / y400)) * perDay;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DateToSecondsShape);

} // namespace
