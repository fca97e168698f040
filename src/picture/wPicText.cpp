#include "picture/wPicText.h"

wPicText::wPicText()
{
    setFrame(FrameDocument);
    setTitle(QStringLiteral("Picture Text"));
    setSize(520, 200);
}

void wPicText::wakemeup(bool show, int index)
{
    sourceW = index;
    shown = show;
    ++wakeups;
}
