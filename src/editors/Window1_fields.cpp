// The name, colour and category fields, and loading a stored event or a
// date into the editor.

#include "editors/Window1.h"

#include "app/App.h"
#include "editors/DateInputCC.h"
#include "editors/addcategories.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"

#include <algorithm>

using namespace RecordsModule;

// ---- Name, colour, category -------------------------------------------------------------

void Window1::EditField2_GotFocus()
{
    namegotfocus = true;
}

void Window1::EditField2_LostFocus()
{
    namegotfocus = false;
}

// A cancelled picker leaves the starting colour.
bool Window1::Rectangle1_MouseDown(int, int)
{
    RecordEditing::pickColour(*m_Rectangle1, this);
    return false;
}

void Window1::PopupMenu6_Open()
{
    // Rows are rebuilt from the category tables, and the kept row goes back to the first one.
    fillCategoryRows();
    Ecategoryhold = 0;
}

void Window1::PopupMenu6_Change()
{
    App::theErrorWindow = QStringLiteral("1h");
    // The "New Category" row stands for no stored category, so the handler stops before painting a
    // colour for it. Ecategoryhold names the row to return to if the dialog is given up.
    if (RecordEditing::newCategoryChosen(*m_PopupMenu6, this, QStringLiteral("addEventCategory"), Ecategoryhold,
                                         Ecategorys, ECategoryCount))
        return;
    // Popup rows and category numbers differ, hence the conversion before the colour lookup.
    m_Rectangle2->setFillColor(at(EcategoryColor, categoryOfRow(m_PopupMenu6->ListIndex())));
}

// ---- Loading ----------------------------------------------------------------------------

void Window1::setEventDate(const QString &date, bool zeroIsFirstRow)
{
    RecordEditing::fillDateBox(*datebox, date, zeroIsFirstRow);
}

void Window1::filltheeditevent()
{
    // Must be a stored event's index: the subscripts below are unchecked, and a negative value
    // would turn into a huge one.
    const int n = TheRecordToEdit;
    // A category dialog on screen belongs to the event shown before.
    if (addcategories *dialog = addcategories::Find(); dialog && dialog->Visible())
        dialog->shouldiclose = true;
    setEditMode();
    m_EditField2->setText(at(Ename, n));
    m_EditField3->setText(Etext[std::size_t(n)]);
    m_Rectangle1->setFillColor(Ecolor[std::size_t(n)]);
    setEventDate(Estring[std::size_t(n)], false);
    const int k = Ecategory[std::size_t(n)];
    // A number outside the tables falls back to entry 0: with three categories, 3 is used as it is
    // and 5 becomes 0. Only the swatch is painted here; Event_Activate selects the popup row after
    // a load.
    m_Rectangle2->setFillColor(at(EcategoryColor, k >= 0 && k <= ECategoryCount ? k : 0));
    const auto &tz = E_tz[std::size_t(n)];
    // A copy keeps zone changes in the editor away from the stored event. showHeldZone reads
    // holdTZ, so it has to follow; a null zone shows as "?".
    holdTZ = tz ? tz->copy() : nullptr;
    showHeldZone();
    replaceVisibleZoneWindow();
}

void Window1::Filldatafields()
{
    App::theErrorWindow = QStringLiteral("1e");
    setEventDate(holdstring, true);
    // Clearing "EditList" stops the next activation from showing the stored category over the
    // user's choice.
    messagefrom = QStringLiteral("no body");
}

void Window1::takeCalendarDates(const QString &start, const QString &end)
{
    Q_UNUSED(end);
    // Filldatafields takes its date from holdstring, so this comes first. An event has one date,
    // so the end is ignored.
    holdstring = start;
    Filldatafields();
}
