// The font and size menus show each choice at once in their samples; the
// document's values change only when the settings are applied.

#include "dialogs/Wglobalsettings.h"

#include "model/GraphicsModule.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"

namespace {

// The size a size menu shows: its row + 8, or stored when no row is chosen.
int sizeShown(const PopupMenu *menu, int stored)
{
    return menu->ListIndex() < 0 ? stored : menu->ListIndex() + 8;
}

} // namespace

void Wglobalsettings::FontMenuAxis_Change()
{
    if (FontMenuAxis()->ListIndex() < 0)
        return;
    SAxis()->setTextFont(FontMenuAxis()->Text());
    SAxis()->update();
}

void Wglobalsettings::FontMenuRecords_Change()
{
    if (FontMenuRecords()->ListIndex() < 0)
        return;
    const QString font = FontMenuRecords()->Text();
    Sevent()->setTextFont(font);
    Sspan()->setTextFont(font);
    Sevent()->update();
    Sspan()->update();
    thesampletext()->setTextFont(font);
    sampleRefresh();
}

void Wglobalsettings::FontMenuboxes_Change()
{
    if (FontMenuboxes()->ListIndex() < 0)
        return;
    Sbox()->setTextFont(FontMenuboxes()->Text());
    Sbox()->update();
}

void Wglobalsettings::PMeSize_Change()
{
    Sevent()->setTextSize(sizeShown(PMeSize(), GraphicsModule::fontEventsize));
    Sevent()->update();
}

void Wglobalsettings::PMsSize_Change()
{
    Sspan()->setTextSize(sizeShown(PMsSize(), GraphicsModule::FontSpanSize));
    Sspan()->update();
}

void Wglobalsettings::PMboxsize_Change()
{
    Sbox()->setTextSize(sizeShown(PMboxsize(), GraphicsModule::fontboxsize));
    Sbox()->update();
}

void Wglobalsettings::Sevent_Open()
{
    Sevent()->setTextSize(GraphicsModule::fontEventsize);
}

void Wglobalsettings::Sspan_Open()
{
    Sspan()->setTextSize(GraphicsModule::FontSpanSize);
}
