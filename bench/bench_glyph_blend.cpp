// Names blended straight into a picture's pixels from kept glyph masks, as
// a timeline draws its names: 20,000 distinct names of 10 points, turned a
// quarter as the line view's and upright, on a 654 x 291 point picture at
// pixel ratio 1, 2 and 3 (ratio), blending as wide as the processor can
// (eight:0) or eight pixels at a time (eight:1). The two widths are timed
// in one run, paired: --benchmark_enable_random_interleaving=true mixes
// their repetitions. Budget: the widest blending no slower than eight at a
// time at any ratio.
//
// And the memory of text drawn in many fonts: a name blended (/0) or only
// measured (/1) in each of 1,008 fonts (families, sizes and styles); the
// process's peak (peakMB), its growth (grewMB), and what the allocator
// still holds (keptMB) once the texts have gone, with the fonts and glyph
// masks the program keeps (textFonts, maskFonts). Budget: keptMB drawn
// within 15 MB (9 MB where it was written, 4 MB only measured; 32 MB
// drawn when the glyph masks of every font were kept).

#include "BenchSupport.h"

#include "platform/GlyphMasks.h"
#include "platform/ImageBlit.h"
#include "platform/TextWidths.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int names = 20000;

// The process's resident memory, in MB.
double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::vector<TextWidths::KeptText> keptNames()
{
    std::vector<TextWidths::KeptText> kept;
    kept.reserve(names);
    for (int k = 0; k < names; ++k)
        kept.push_back(TextWidths::keep(QString(), 10, false, false,
                                        QStringLiteral("Event number %1 of the big document").arg(k * 7919 % 100000)));
    return kept;
}

void BM_BlendNames(benchmark::State &state)
{
    BenchSupport::startApplication();
    const int ratio = int(state.range(1));
    ImageBlit::setWidestBlending(state.range(0) == 0 ? ImageBlit::Blending::Widest : ImageBlit::Blending::Eight);
    const std::vector<TextWidths::KeptText> kept = keptNames();
    QImage image(654 * ratio, 291 * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        state.PauseTiming();
        image.fill(Qt::white);
        QPainter painter(&image);
        std::optional<ImageBlit> target = ImageBlit::of(painter);
        if (!target) {
            state.SkipWithError("no direct target");
            break;
        }
        state.ResumeTiming();
        for (int k = 0; k < names; ++k) {
            const double x = k * 37 % 654, y = k * 13 % 291;
            const QTransform m = k % 2 == 0 ? QTransform(0, -ratio, ratio, 0, x * ratio, y * ratio)
                                            : QTransform(ratio, 0, 0, ratio, x * ratio, y * ratio);
            TextWidths::blitCentred(*target, kept[std::size_t(k)], m, 0xff000000u);
        }
    }
    ImageBlit::setWidestBlending(ImageBlit::Blending::Widest);
}
BENCHMARK(BM_BlendNames)
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->ArgNames({"eight", "ratio"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BlendANameInEachOfAThousandFonts(benchmark::State &state)
{
    BenchSupport::startApplication();
    QStringList families;
    for (const QString &f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f) && families.size() < 6)
            families << f;
    QImage image(300, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const double before = BenchSupport::allocatedMegabytes(), residentBefore = residentMegabytes();
    int fonts = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        std::optional<ImageBlit> target = ImageBlit::of(painter);
        for (int size = 1; size < 48 && fonts < 1008; ++size)
            for (int style = 0; style < 4 && fonts < 1008; ++style)
                for (const QString &family : families) {
                    if (fonts == 1008)
                        break;
                    ++fonts;
                    const QString text = QStringLiteral("Stamp %1 of the view").arg(fonts);
                    if (state.range(0) == 1) {
                        TextWidths::width(family, size, style & 1, style & 2, false, text);
                        continue;
                    }
                    const TextWidths::KeptText kept = TextWidths::keep(family, size, style & 1, style & 2, text);
                    TextWidths::blitCentred(*target, kept, QTransform::fromTranslate(150, 40), 0xff000000u);
                }
    }
    // The texts go, as a closed document's stamps go, with the block the
    // next kept texts would be made in; and the font engines nothing of the
    // program holds go, as Qt's font cache lets them go in the event loop
    // (removing an application font empties it): what stays is what the
    // program's caches keep.
    TextWidths::forgetMeasuredTexts();
    const bool emptied =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) >= 0 &&
        QFontDatabase::removeAllApplicationFonts();
    state.counters["qtCacheEmptied"] = emptied;
    state.counters["fonts"] = fonts;
    state.counters["maskFonts"] = double(GlyphMasks::heldFonts());
    state.counters["textFonts"] = double(TextWidths::held().fonts);
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
    state.counters["keptMB"] = BenchSupport::allocatedMegabytes() - before;
    state.counters["residentMB"] = residentMegabytes();
    state.counters["grewMB"] = residentMegabytes() - residentBefore;
}
BENCHMARK(BM_BlendANameInEachOfAThousandFonts)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
