#include "media/WshowMedia.h"

#include "media/WgetMedia.h"
#include "model/GraphicsModule_media.h"

WshowMedia::WshowMedia()
{
    setTitle(QStringLiteral("Media"));
    setFrame(FrameDocument);
}

void WshowMedia::wakeup(bool isdb)
{
    wakeups.push_back({thesentkey, isdb});
}

namespace GraphicsModule {

void mediamapclose()
{
    mediamapcloseOf<WgetMedia, WshowMedia>();
}

} // namespace GraphicsModule
