#include "model/GraphicsModule_media.h"

#include "model/GraphicsModule.h"
#include "platform/Dialogs.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/Speech.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace GraphicsModule {

namespace {

// Whether a pixel of a 32-bit picture shows something other than white. In a
// premultiplied picture white at any opacity has every channel equal to its
// alpha, and a fully transparent pixel counts as content, as it would once
// unpremultiplied (black, alpha 0).
bool isContent(QRgb pixel, bool premultiplied)
{
    if (!premultiplied)
        return (pixel & 0x00ffffffu) != 0x00ffffffu;
    const QRgb alpha = pixel >> 24;
    return alpha == 0 || pixel != (alpha * 0x01010101u);
}

// The lowest point whose middle row of pixels holds a pixel that is not
// pure white, scanning each row from the right; 0 when all are white. At a
// pixel a point that is the lowest such row. At more, a point's other rows
// would count the edges of text drawn at the screen's resolution, which
// reach into a row that one pixel a point leaves white: a copy would grow
// by a row with the scale. Premultiplied pictures are read as they are:
// converting a stretched copy first cost more than the whole scan.
int lowestContentPoint(const QImage &picture)
{
    const double ratio = picture.devicePixelRatio();
    const auto middleRow = [ratio](int point) { return int(std::floor((point + 0.5) * ratio)); };
    const QImage::Format format = picture.format();
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                        || format == QImage::Format_ARGB32_Premultiplied;
    const QImage scan = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const bool premultiplied = scan.format() == QImage::Format_ARGB32_Premultiplied;
    // Most rows below the content are opaque white: one block compare passes
    // over such a row before any pixel is looked at.
    const std::vector<QRgb> opaqueWhite(static_cast<std::size_t>(scan.width()), 0xffffffffu);
    const std::size_t rowBytes = opaqueWhite.size() * sizeof(QRgb);
    for (int point = int(std::ceil(scan.height() / ratio)) - 1; point >= 0; --point) {
        const int y = middleRow(point);
        if (y >= scan.height())
            continue;
        const auto *row = reinterpret_cast<const QRgb *>(scan.constScanLine(y));
        if (std::memcmp(row, opaqueWhite.data(), rowBytes) == 0)
            continue;
        for (int x = scan.width() - 1; x >= 0; --x) {
            if (isContent(row[x], premultiplied))
                return point;
        }
    }
    return 0;
}

} // namespace

void trimpicture(QImage &picture)
{
    if (picture.isNull())
        return;
    // The lowest point with content, and nine points more.
    const double ratio = picture.devicePixelRatio();
    const int newHeight = int(std::ceil((lowestContentPoint(picture) + 10) * ratio - 1e-9));
    if (newHeight >= picture.height())
        return;
    // A cut of less than half the rows keeps the rows where they are: the
    // result reads the old buffer, held alive by the new picture, so a large
    // stretched copy is not copied again for the sake of a white margin. A
    // write to the result copies just the rows it shows.
    if (newHeight * 2 >= picture.height()) {
        auto *rows = new QImage(picture);
        QImage view(rows->constBits(), rows->width(), newHeight, rows->bytesPerLine(), rows->format(),
                    [](void *held) { delete static_cast<QImage *>(held); }, rows);
        view.setDotsPerMeterX(picture.dotsPerMeterX());
        view.setDotsPerMeterY(picture.dotsPerMeterY());
        view.setDevicePixelRatio(picture.devicePixelRatio());
        view.setColorTable(picture.colorTable());
        picture = std::move(view);
        return;
    }
    QImage trimmed = picture.copy(0, 0, picture.width(), newHeight);
    if (!trimmed.isNull()) // no memory for the copy: keep the whole picture
        picture = std::move(trimmed);
}

void Speakit(const QString &text)
{
    if (Speech::Say(text))
        return;
    Dialogs::MsgBox(QStringLiteral("no speech in extension folder"));
    // The speech item lives in the application's menu bar; until that bar
    // carries it there is nothing to uncheck.
    if (MenuBar *bar = MenuDispatcher::appMenuBar()) {
        if (MenuItem *useSpeech = bar->Lookup(QStringLiteral("Musespeech")))
            useSpeech->setChecked(false);
    }
    canitspeek = false;
}

void stopspeakingit()
{
    Speech::Stop();
}

} // namespace GraphicsModule
