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

// Whether a pixel, over white, is at least half way to black in a channel:
// the solid edge of a box or line, not the faint edge of a glyph.
bool isStrongContent(QRgb pixel, bool premultiplied)
{
    const int alpha = qAlpha(pixel);
    if (alpha == 0)
        return true; // black once unpremultiplied
    const auto overWhite = [&](int c) { return (premultiplied ? c : c * alpha / 255) + 255 - alpha; };
    return std::min({overWhite(qRed(pixel)), overWhite(qGreen(pixel)), overWhite(qBlue(pixel))}) <= 127;
}

// Whether row y holds a pixel that is content (strong content only, when
// strong), scanning from the right.
bool rowHasContent(const QImage &scan, int y, bool premultiplied, bool strong, const std::vector<QRgb> &opaqueWhite)
{
    const auto *row = reinterpret_cast<const QRgb *>(scan.constScanLine(y));
    // Most rows below the content are opaque white: one block compare passes
    // over such a row before any pixel is looked at.
    if (std::memcmp(row, opaqueWhite.data(), opaqueWhite.size() * sizeof(QRgb)) == 0)
        return false;
    for (int x = scan.width() - 1; x >= 0; --x) {
        if (strong ? isStrongContent(row[x], premultiplied) : isContent(row[x], premultiplied))
            return true;
    }
    return false;
}

// The lowest point drawn where one pixel a point draws it; 0 when all is
// white. At a pixel a point that is the lowest row not pure white. At
// more, a point counts as drawn where the row holding its middle is not
// pure white: its other rows take the edges of text drawn at the screen's
// resolution, which one pixel a point leaves white, and a copy would grow by
// a row with the scale. Where the middle falls between two rows (an even
// ratio), the row above counts too with solid ink: a box's or a line's edge
// that a pixel a point rounds into the point. Premultiplied pictures are
// read as they are: converting a stretched copy first cost more than the
// whole scan.
int lowestContentPoint(const QImage &picture)
{
    const double ratio = picture.devicePixelRatio();
    const QImage::Format format = picture.format();
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                        || format == QImage::Format_ARGB32_Premultiplied;
    const QImage scan = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const bool premultiplied = scan.format() == QImage::Format_ARGB32_Premultiplied;
    const std::vector<QRgb> opaqueWhite(static_cast<std::size_t>(scan.width()), 0xffffffffu);
    for (int point = int(std::ceil(scan.height() / ratio)) - 1; point >= 0; --point) {
        const double middle = (point + 0.5) * ratio;
        const int y = int(std::floor(middle));
        if (y < scan.height() && rowHasContent(scan, y, premultiplied, false, opaqueWhite))
            return point;
        if (ratio != 1 && middle == y && y > 0 && y - 1 < scan.height() &&
            rowHasContent(scan, y - 1, premultiplied, true, opaqueWhite))
            return point;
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
