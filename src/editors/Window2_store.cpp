// Storing spans: the two date strings and the date boxes, the record
// itself, the start order, the auto-update list, and the four buttons that
// end a piece of editing.

#include "editors/Window2.h"

#include "app/App.h"
#include "editors/DateInputCC.h"
#include "editors/EditorMenus.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "model/testwindow.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QPushButton>
#include <algorithm>

using namespace RecordsModule;

// ---- The date strings ------------------------------------------------------------------

void Window2::BuildTimeString()
{
    App::theErrorWindow = QStringLiteral("2b");
    HoldSstring1 = RecordEditing::dateBoxString(*datebox1);
    HoldSstring2 = RecordEditing::dateBoxString(*datebox2);
}

// A month or day of 0 shows as the first row, so a stored date with "00"
// comes back as January 1.
void Window2::Sfilldatafields()
{
    App::theErrorWindow = QStringLiteral("bbze");
    RecordEditing::fillDateBox(*datebox1, HoldSstring1, true);
    RecordEditing::fillDateBox(*datebox2, HoldSstring2, true);
}

void Window2::takeCalendarDates(const QString &start, const QString &end)
{
    HoldSstring1 = start;
    HoldSstring2 = end;
    Sfilldatafields();
}

// ---- Storing --------------------------------------------------------------------------

// The zone rule reads the year of HoldSstring1, the start being stored, so
// that a span staged by another window (the database window) keeps its
// zone whatever date the editor's own start box shows.
void Window2::MakeTheSpanRecord(int n)
{
    App::theErrorWindow = QStringLiteral("2d");
    const auto i = std::size_t(n);
    at(Sstring, n) = {QString(), HoldSstring1, HoldSstring2};
    Sname[i] = thename.isEmpty() ? QStringLiteral("No Name") : thename;
    Stext[i] = thetext.isEmpty() ? QStringLiteral("NoText") : thetext;
    Scolor[i] = thecolor;
    scolorinv[i] = getinvertcolor(thecolor);
    S_tz[i] = holdTZ && RecordEditing::yearTakesZone(HoldSstring1) ? holdTZ->copy() : nullptr;
    Sseconds1[i] = ParametersModule::GetSeconds(HoldSstring1);
    Sseconds2[i] = ParametersModule::GetSeconds(HoldSstring2);
    if (App::File_tz && S_tz[i]) {
        const ExtFloat d = TZ_getOffset(App::File_tz, S_tz[i]);
        S_tz[i]->shift = float(d.ToDouble());
        const ExtFloat moved = d * ParametersModule::secondsPerHour;
        Sseconds1[i] = Sseconds1[i] + moved;
        Sseconds2[i] = Sseconds2[i] + moved;
    }
    Scategory[i] = thecategory;
    if (Scount == 1)
        Ssorted[1] = Ssorted[0] = 1;
    else
        SSortEvents(n);
    if (Ecount + Scount > 1)
        RecordEditing::flagTimelineWindows();
}

// The first position whose span starts at or after n (a binary search over
// the others, which are in order), so n goes before spans with its start.
void Window2::SSortEvents(int n)
{
    App::theErrorWindow = QStringLiteral("2e");
    const ExtFloat &start = at(Sseconds1, n);
    const auto first = Ssorted.begin() + 1;
    const auto others = Ssorted.begin() + std::max(Scount, 1);
    const auto place = std::lower_bound(first, others, start, [](int k, const ExtFloat &s) {
        return Sseconds1[std::size_t(k)] < s;
    });
    std::move_backward(place, others, others + 1);
    *place = n;
    Ssorted[0] = latestEndingSpan();
}

// ---- The auto-update list -------------------------------------------------------------

void Window2::flagForUpdate(int n)
{
    D_updateString += u',' + Str(n);
    D_update.SetValue(Str(n), n);
}

// The other flagged spans keep their order.
void Window2::unflagForUpdate(int n)
{
    const QString key = Str(n);
    QString kept = QStringLiteral("0");
    const int fields = CountFields(D_updateString, QStringLiteral(","));
    for (int f = 2; f <= fields; ++f) {
        const QString field = NthField(D_updateString, QStringLiteral(","), f);
        if (field != key)
            kept += u',' + field;
    }
    D_updateString = kept;
    if (D_update.HasKey(key))
        D_update.Remove(key);
}

// ---- The buttons ----------------------------------------------------------------------

// The two date strings, when both years are there and the span ends after
// it starts; says what is wrong otherwise.
bool Window2::readDatesForStore()
{
    if (datebox1->EFyear()->Text().isEmpty() || datebox2->EFyear()->Text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("No year."), this);
        return false;
    }
    BuildTimeString();
    if (!(ParametersModule::GetSeconds(HoldSstring2) > ParametersModule::GetSeconds(HoldSstring1))) {
        Dialogs::MsgBox(QStringLiteral("Hi <= Lo"), this);
        return false;
    }
    return true;
}

void Window2::readControlsForStore()
{
    thename = m_EditField2->Text();
    thetext = m_EditField3->Text();
    thecolor = m_Rectangle1->FillColor();
    Scategoryhold = m_PopupMenu6->ListIndex();
    thecategory = RecordEditing::categoryOfRow(Scategoryhold);
}

namespace {

// The duration list's remembered picks name spans by their old order.
void forgetDurationPicks()
{
    if (testwindow *list = testwindow::Find()) {
        list->TheAddListNumber = -1;
        list->theSubtractListNumber = -1;
    }
}

// Takes n out of the start order, the array keeping its size; false when
// the order does not hold it.
bool takeOutOfStartOrder(int n)
{
    const auto end = Ssorted.begin() + Scount + 1;
    const auto held = std::find(Ssorted.begin() + 1, end, n);
    if (held == end)
        return false;
    Ssorted.erase(held);
    Ssorted.push_back(0);
    return true;
}

} // namespace

void Window2::srecord_Action()
{
    if (!readDatesForStore())
        return;
    if (ubound(Sstring) < Scount + 1)
        SpansRedimension(0);
    const int n = ++Scount;
    if (m_CBupdate->Value()) {
        flagForUpdate(n);
        m_CBupdate->setValue(false);
    }
    readControlsForStore();
    MakeTheSpanRecord(n);
    ParametersModule::FindGlobalEndpoints();
    forgetDurationPicks();
    m_EditField3->setText(QString());
    m_EditField2->setText(QString());
    Hide();
    Show();
    App::theFileIsChanged = true;
}

// The box keeps showing the flag as it stands, so a second save keeps it.
void Window2::ssaveedit_Action()
{
    const int n = therecordtoedit;
    if (n < 1 || n > Scount)
        return; // no stored span to save into
    if (!readDatesForStore())
        return;
    if (!takeOutOfStartOrder(n)) {
        rebuildStartOrder();
        takeOutOfStartOrder(n);
    }
    const bool flagged = D_update.HasKey(Str(n));
    if (m_CBupdate->Value() && !flagged)
        flagForUpdate(n);
    else if (!m_CBupdate->Value() && flagged)
        unflagForUpdate(n);
    readControlsForStore();
    MakeTheSpanRecord(n);
    forgetDurationPicks();
    ParametersModule::FindGlobalEndpoints();
    RecordEditing::flagPictureWindows();
    App::theFileIsChanged = true;
}

void Window2::scancel_Action()
{
    hideDateItems();
    giveMenusBack();
    Hide();
    m_CBupdate->setValue(false);
    setNewSpanMode();
}

void Window2::sdone_Action()
{
    RecordEditing::showWholeTimeline();
    Hide();
    giveMenusBack();
}
