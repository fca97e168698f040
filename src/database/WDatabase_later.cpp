// Commands and helpers of the database window whose work is built with the
// records' own windows (the record editor and text window, the subset, the
// time-zone window, the list display options, media, the Found window).
// Until then each does nothing and says here what it will do.

#include "database/WDatabase.h"

#include "platform/Window.h"
#include "search/Wfind.h"
#include "search/WSearch.h"

// Sets the Database menu's "Add ... to db" wording for the open document.
void WDatabase::filecheck() {}

// Shows the media of the record being edited.
bool WDatabase::_databaseMedia_Action()
{
    return false;
}

// Lists the media of the selected records; the application's own command
// does not follow.
bool WDatabase::_ZORVwindowsMediaList_Action()
{
    return true;
}

// Adds the selected records to the subset, or takes them out of it.
bool WDatabase::_DatabaseAddtoSubset_Action()
{
    return false;
}

// Lists the subset in the second pane.
bool WDatabase::_DatabaseShowSubset_Action()
{
    return false;
}

// Shows the selected record's text in the record text window.
bool WDatabase::_DatabaseShowText_Action()
{
    return false;
}

// Puts the open timeline's records into the database.
bool WDatabase::_DatabaseADDXtoDB_Action()
{
    return false;
}

// Whether records added to the timeline bring their media.
bool WDatabase::_AddtoTimeLineIncludeMedia_Action()
{
    return false;
}

// Adds the selected records to the open timeline.
bool WDatabase::_AddtoTimeLineAddSelection_Action()
{
    return false;
}

// Switches speaking of the selected record's text on or off.
bool WDatabase::_DatabaseSpeak_Action()
{
    return false;
}

// Opens a search dialog of its own as a sheet over this window; its search
// button comes back through searchdo.
bool WDatabase::_editfind_Action()
{
    Window::Make<WSearch>()->ShowModalWithin(this);
    return false;
}

// Opens the time-zone window for the selected record; nothing else follows.
bool WDatabase::_DB_time_zoneMenu_Action()
{
    return true;
}

// Shows a record's text when one row is selected.
void WDatabase::showthetext0(int, int) {}

// Loads the record of a row into the edit placard.
void WDatabase::edittherecord(int) {}

// Shows the selected record's zone in the time-zone window.
void WDatabase::showtimezone() {}

// The record text window, when one is open.
Window *WDatabase::recordTextWindow() const
{
    return nullptr;
}

// The list display options, shown as a sheet over this window.
void WDatabase::showListsDisplay() {}

// Hands the search dialog's search to the Found window, which closes the
// dialog in front and runs the search of the stored settings.
void WDatabase::SearchDo()
{
    Wfind::Instance()->wakeup(false);
}

void WDatabase::searchdo()
{
    SearchDo();
}
