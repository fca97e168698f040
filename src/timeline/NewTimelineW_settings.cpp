/*
 * Hands the fonts command to Wglobalsettings, passing nothing of this window.
 */
#include "timeline/NewTimelineW.h"

#include "dialogs/Wglobalsettings.h"

bool NewTimelineW::_OptionsFonts_Action()
{
    Wglobalsettings::ShowPage(false);
    return false;
}
