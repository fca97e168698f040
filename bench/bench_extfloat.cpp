// Costs of the extended-precision numbers on the hot path of date handling:
// every record date is read from text and turned into seconds with a handful
// of operations on 25-digit years. The conversion itself is timed by
// bench_getseconds.

#include "platform/ExtFloat.h"

#include <benchmark/benchmark.h>

namespace {

// A signed 64-bit integer holds 19 digits at most, so a value read from these 25 digits cannot fit
// a native integer.
const QString kLongYear = QStringLiteral("1234567890123456789012345");

void BM_ExtFloatFromShortText(benchmark::State &state)
{
    // Made before the loop, so that only the conversion is timed; DoNotOptimize keeps the unused
    // result from being dropped.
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
    // The exact sum, 1234567890123456789098744.5, needs 26 significant digits.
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
    // The exact quotient is 3086419725308641972530.8625, so Floor has a fraction to remove; the
    // one time covers both operations.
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
    // Multiplied before the loop: the time is that of writing a whole number of 32 digits, about
    // 3.9e31.
    const ExtFloat a = ExtFloat(kLongYear) * 31536000;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_ExtFloatToStringWhole);

void BM_ExtFloatToStringFraction(benchmark::State &state)
{
    // ExtFloat(1) makes this an extended division, where the ints 1 / 3 would give 0. A third has
    // no finite decimal form, so its text has to be cut somewhere.
    const ExtFloat a = ExtFloat(1) / 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_ExtFloatToStringFraction);

} // namespace
