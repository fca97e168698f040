#include "model/GraphicsModule_media.h"

#include "model/GraphicsModule.h"
#include "platform/Dialogs.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/Speech.h"

namespace GraphicsModule {

namespace {

// The lowest row holding a pixel that is not pure white, scanning each row
// from the right; 0 when the picture is all white.
int lowestContentRow(const QImage &picture)
{
    const QImage scan = (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = scan.height() - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(scan.constScanLine(y));
        for (int x = scan.width() - 1; x >= 0; --x) {
            if ((row[x] & 0x00ffffffu) != 0x00ffffffu)
                return y;
        }
    }
    return 0;
}

} // namespace

void trimpicture(QImage &picture)
{
    if (picture.isNull())
        return;
    const int newHeight = lowestContentRow(picture) + 10;
    if (newHeight >= picture.height())
        return;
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
