// Commands of the database window whose work lives with other windows: the
// list display options and the Found window.

#include "database/WDatabase.h"

#include "lists/WListsDisplay.h"
#include "search/Wfind.h"

// The list display options, shown as a sheet over this window; returns
// once the sheet has closed.
void WDatabase::showListsDisplay()
{
    WListsDisplay::Instance()->ShowModalWithin(this);
}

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
