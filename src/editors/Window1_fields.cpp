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

namespace {

// The number field n of a record date string begins with, 0 when none;
// 64-bit, so a long year is not cut.
long long dateField(const QString &date, int n)
{
    return Int64(Val(NthField(date, QStringLiteral(","), n)));
}

// A popup row for a 1-based month or day number: -1 for 0 unless the first
// row stands for it, and never past the last row (a record from a damaged
// or imported file may name day 31 of April).
int rowFor(long long number, int rows, bool zeroIsFirstRow)
{
    if (number <= 0)
        return zeroIsFirstRow || rows == 0 ? std::min(0, rows - 1) : -1;
    return int(std::min<long long>(number, rows) - 1);
}

} // namespace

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
    Color c = m_Rectangle1->FillColor();
    Dialogs::SelectColor(c, QStringLiteral("select a color"), this);
    m_Rectangle1->setFillColor(c);
    return false;
}

void Window1::PopupMenu6_Open()
{
    fillCategoryRows();
    Ecategoryhold = 0;
}

void Window1::PopupMenu6_Change()
{
    App::theErrorWindow = QStringLiteral("1h");
    const int row = m_PopupMenu6->ListIndex();
    const int last = m_PopupMenu6->ListCount() - 1;
    if (row >= 0 && row == last) {
        addcategories *dialog = addcategories::Instance();
        dialog->IsAnEdit = false;
        dialog->shouldiclose = false;
        dialog->STcue()->setText(QStringLiteral("addEventCategory"));
        dialog->ShowModalWithin(this);
        // The added category joins the rows at the next activation.
        m_PopupMenu6->setListIndex(Ecategoryhold >= 0 && Ecategoryhold < last ? Ecategoryhold : 0);
        return;
    }
    m_Rectangle2->setFillColor(at(EcategoryColor, categoryOfRow(row)));
}

// ---- Loading ----------------------------------------------------------------------------

// Year and era, then month (so the day rows fit it), day and time.
void Window1::setEventDate(const QString &date, bool zeroIsFirstRow)
{
    const QString year = NthField(date, QStringLiteral(","), 1);
    const bool bc = year.startsWith(QLatin1Char('-'));
    datebox->EFyear()->setText(bc ? year.mid(1) : year);
    datebox->RBad()->setValue(!bc);
    datebox->RBbc()->setValue(bc);
    PopupMenu *months = datebox->PMmonths();
    months->setListIndex(rowFor(dateField(date, 2), months->ListCount(), zeroIsFirstRow));
    PopupMenu *days = datebox->PMday();
    days->setListIndex(rowFor(dateField(date, 3), days->ListCount(), zeroIsFirstRow));
    TimeControl *t = datebox->TC1();
    t->setHours(Int32(dateField(date, 4)));
    t->setMinutes(Int32(dateField(date, 5)));
    t->setSeconds(Int32(dateField(date, 6)));
}

void Window1::filltheeditevent()
{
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
    m_Rectangle2->setFillColor(at(EcategoryColor, k >= 0 && k <= ECategoryCount ? k : 0));
    const auto &tz = E_tz[std::size_t(n)];
    holdTZ = tz ? tz->copy() : nullptr;
    showHeldZone();
    replaceVisibleZoneWindow();
}

void Window1::Filldatafields()
{
    App::theErrorWindow = QStringLiteral("1e");
    setEventDate(holdstring, true);
    messagefrom = QStringLiteral("no body");
}

void Window1::takeCalendarDates(const QString &start, const QString &end)
{
    Q_UNUSED(end);
    holdstring = start;
    Filldatafields();
}
