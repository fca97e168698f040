// Commands of the database window whose work is built with the list display
// options and the Found window. Until then each says here what it will do.

#include "database/WDatabase.h"

#include "search/Wfind.h"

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
