// Loading a stored span into the editor, moving to the next or previous
// span in start order, and deleting a span with everything keyed by span
// index renumbered.

#include "editors/Window2.h"
#include "model/RecordsModule_batchDelete.h"

#include "app/App.h"
#include "editors/DateInputCC.h"
#include "editors/addcategories.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QPushButton>
#include <algorithm>
#include <numeric>

using namespace RecordsModule;

// ---- Loading ----------------------------------------------------------------------------

// A month or day of "00" leaves its menu without a row, so saving writes
// the stored "00" back.
void Window2::loadtheeditvalues()
{
    const int n = therecordtoedit;
    RecordEditing::fillDateBox(*datebox1, at(Sstring, n)[1], false);
    RecordEditing::fillDateBox(*datebox2, Sstring[std::size_t(n)][2], false);
    m_EditField2->setText(Sname[std::size_t(n)]);
    m_EditField3->setText(Stext[std::size_t(n)]);
    m_Rectangle1->setFillColor(Scolor[std::size_t(n)]);
    const int k = Scategory[std::size_t(n)];
    m_Rectangle2->setFillColor(at(ScategoryColor, k >= 0 && k <= ScategoryCount ? k : 0));
    const auto &tz = S_tz[std::size_t(n)];
    holdTZ = tz ? tz->copy() : nullptr;
    showHeldZone();
    reopenVisibleTimeZoneDrawer(2);
    m_CBupdate->setValue(D_update.HasKey(Str(n)));
    setEditMode();
    // A category dialog on screen belongs to the span shown before.
    if (addcategories *dialog = addcategories::Find(); dialog && dialog->Visible())
        dialog->shouldiclose = true;
}

// ---- Next and previous ----------------------------------------------------------------

bool Window2::_RecordOptionsNextRecord_Action()
{
    therecordtoedit = RecordEditing::nextInOrder(Ssorted, Scount, therecordtoedit);
    loadSteppedSpan(therecordtoedit);
    return false;
}

bool Window2::_RecordOptionsPreviousRecord_Action()
{
    therecordtoedit = RecordEditing::previousInOrder(Ssorted, Scount, therecordtoedit);
    loadSteppedSpan(therecordtoedit);
    return false;
}

// The buttons stay as they are; the zone label follows the loaded zone.
void Window2::loadSteppedSpan(int n)
{
    if (n < 1 || n > Scount)
        return;
    HoldSstring1 = Sstring[std::size_t(n)][1];
    HoldSstring2 = Sstring[std::size_t(n)][2];
    Sfilldatafields();
    m_CBupdate->setValue(D_update.HasKey(Str(n)));
    m_EditField2->setText(Sname[std::size_t(n)]);
    m_EditField3->setText(Stext[std::size_t(n)]);
    showEditedSpan(n);
    const auto &tz = S_tz[std::size_t(n)];
    holdTZ = tz ? tz->copy() : nullptr;
    showHeldZone();
    reopenVisibleTimeZoneDrawer(2);
}

// ---- The start order ----------------------------------------------------------------------

// Every span by its start; among equal starts the higher index (the one
// placed later) first, as inserting one by one would leave them.
void Window2::rebuildStartOrder()
{
    std::vector<int> order(std::size_t(std::max(Scount, 0)));
    std::iota(order.rbegin(), order.rend(), 1);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return Sseconds1[std::size_t(a)] < Sseconds1[std::size_t(b)];
    });
    std::copy(order.begin(), order.end(), Ssorted.begin() + 1);
    Ssorted[0] = latestEndingSpan();
}

// ---- Deleting --------------------------------------------------------------------------

void Window2::sdelete_Action()
{
    deletethespan(therecordtoedit);
    hideDateItems();
    Hide();
    setNewSpanMode();
    App::theFileIsChanged = true;
}

// Whoever holds a span index is told: the editor moves with its span, and
// an editor whose span went returns to a new span.
void Window2::deletethespan(int n)
{
    App::theErrorWindow = QStringLiteral("2c");
    if (n < 1 || n > Scount)
        return;
    const int oldCount = Scount;
    const std::vector<int> newIndex = RecordsModule::indexMapAfterDeleting({n}, oldCount);
    int p = 0;
    for (int j = 1; j <= Scount; ++j) {
        int &s = Ssorted[std::size_t(j)];
        if (s > n)
            --s;
        else if (s == n)
            p = j;
    }
    --Scount;
    if (p > 0)
        std::move(Ssorted.begin() + p + 1, Ssorted.begin() + oldCount + 1, Ssorted.begin() + p);

    RecordEditing::renumberMedia(true, n);
    RecordsModule::renumberAutoUpdateList(newIndex, oldCount);
    if (n <= DatabaseScount)
        --DatabaseScount;

    using RecordEditing::removeElement;
    removeElement(Sstring, n, std::array<QString, 3>());
    removeElement(Sname, n, QString());
    removeElement(Stext, n, QString());
    removeElement(Scolor, n, Color(0, 0, 0));
    removeElement(scolorinv, n, Color(0, 0, 0));
    removeElement(Sseconds1, n, ExtFloat(0));
    removeElement(Sseconds2, n, ExtFloat(0));
    removeElement(Scategory, n, 0);
    removeElement(S_tz, n, std::shared_ptr<ZORVtimezone>());

    if (p == 0)
        rebuildStartOrder(); // the order did not hold n: make it whole again
    else
        Ssorted[0] = latestEndingSpan();
    RecordEditing::followDeletion(true, newIndex);
    RecordEditing::flagPictureWindows();
    // The end order holds span indices too; it is rebuilt even when no
    // extent can be found.
    if (!ParametersModule::FindGlobalEndpoints())
        S_findLeastUpperBounds();
    RecordEditing::flagTimelineWindows();
    RecordEditing::flagFoundWindows(true);

    if (therecordtoedit > n) {
        --therecordtoedit;
    } else if (therecordtoedit == n && !newSpanMode()) {
        setNewSpanMode();
        Hide();
    }
}
