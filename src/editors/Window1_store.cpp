// Storing events: the date string from the date box, the record itself, the
// time order, and the four buttons that end a piece of editing.

#include "editors/Window1.h"

#include "app/App.h"
#include "editors/EditorMenus.h"
#include "editors/DateInputCC.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "picture/NewGraph.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>
#include <algorithm>

using namespace RecordsModule;

// ---- The record date string ---------------------------------------------------------

void Window1::BuildTimeString(bool flag)
{
    Q_UNUSED(flag);
    App::theErrorWindow = QStringLiteral("1b");
    HoldEstring = RecordEditing::dateBoxString(*datebox);
}

// ---- Storing --------------------------------------------------------------------------

// The zone rule reads the year of HoldEstring, the date being stored, so
// that an event staged by another window (the database window) keeps its
// zone whatever date the editor's own date box shows.
void Window1::MakeRecord(int n)
{
    App::theErrorWindow = QStringLiteral("1f");
    const auto i = std::size_t(n);
    at(Estring, n) = HoldEstring;
    Ename[i] = thename.isEmpty() ? QStringLiteral("NoName") : thename;
    Etext[i] = thetext.isEmpty() ? QStringLiteral("NoText") : thetext;
    E_tz[i] = holdTZ && RecordEditing::yearTakesZone(HoldEstring) ? holdTZ->copy() : nullptr;
    Ecolor[i] = thecolor;
    ESeconds[i] = ParametersModule::GetSeconds(Estring[i]);
    if (App::File_tz && E_tz[i]) {
        const ExtFloat d = TZ_getOffset(App::File_tz, E_tz[i]);
        E_tz[i]->shift = float(d.ToDouble());
        ESeconds[i] = ESeconds[i] + d * ParametersModule::secondsPerHour;
    }
    Ecategory[i] = thecategory;
    if (Ecount == 1)
        Esorted[1] = 1;
    else
        SortEvents(n);
    if (Ecount + Scount > 1)
        RecordEditing::flagTimelineWindows();
}

// An event whose seconds equal those of events already in the order goes
// before the first of them.
void Window1::SortEvents(int n)
{
    App::theErrorWindow = QStringLiteral("1g");
    const ExtFloat &seconds = at(ESeconds, n);
    at(Esorted, Ecount);
    // The others are in order: a binary search finds the first at or after n.
    const auto first = Esorted.begin() + 1;
    const auto others = Esorted.begin() + std::max(Ecount, 1);
    const auto place = std::lower_bound(first, others, seconds, [](int k, const ExtFloat &s) {
        return ESeconds[std::size_t(k)] < s;
    });
    std::move_backward(place, others, others + 1);
    *place = n;
}

// ---- The buttons ----------------------------------------------------------------------

bool Window1::yearMissing()
{
    if (!datebox->EFyear()->Text().isEmpty())
        return false;
    Dialogs::MsgBox(QStringLiteral("No year!"), this);
    return true;
}

// True when the user wants to shift the date first (nothing is stored).
// No is the answer that stores, so a question that ends unanswered reads as
// Yes: an editor closed while it asked (File > New or Open in another
// window took its document) or hidden (Hide All) stores nothing.
bool Window1::askDuplicate(const QString &otherName)
{
    const QChar cr(u'\r');
    return Dialogs::YesNo(QStringLiteral("Duplicate date&time is ") + otherName + cr
                              + QStringLiteral("(Duplicates show green in the event List window)") + cr
                              + QStringLiteral("Do you want to shift the date?"),
                          this, true);
}

void Window1::readControlsForStore()
{
    thename = m_EditField2->Text();
    thetext = m_EditField3->Text();
    thecolor = m_Rectangle1->FillColor();
    Ecategoryhold = m_PopupMenu6->ListIndex();
    thecategory = categoryOfRow(Ecategoryhold);
}

void Window1::record_Action()
{
    if (ubound(Estring) < Ecount + 1)
        EventsRedimension(0);
    if (yearMissing())
        return;
    BuildTimeString(true);
    // Only the first event with the same date string counts, and only a
    // zone on both sides can make it the same moment.
    for (int i = 1; i <= Ecount; ++i) {
        if (Estring[std::size_t(i)] != HoldEstring)
            continue;
        const auto &tz = E_tz[std::size_t(i)];
        if (tz && holdTZ && tz->zone == holdTZ->zone && askDuplicate(Ename[std::size_t(i)]))
            return;
        break;
    }
    ++Ecount;
    readControlsForStore();
    MakeRecord(Ecount);
    ParametersModule::FindGlobalEndpoints();
    App::theFileIsChanged = true;
    m_EditField2->setText(QString());
    m_EditField3->setText(QString());
    Hide();
    Show();
}

void Window1::saveEdit_Action()
{
    const int n = TheRecordToEdit;
    if (yearMissing())
        return;
    BuildTimeString(true);
    for (int i = 1; i <= Ecount; ++i) {
        if (i == n || Estring[std::size_t(i)] != HoldEstring)
            continue;
        if (askDuplicate(Ename[std::size_t(i)]))
            return;
        break;
    }
    // Out of the time order; MakeRecord puts it back where its seconds go.
    const auto end = Esorted.begin() + Ecount + 1;
    const auto held = std::find(Esorted.begin() + 1, end, n);
    if (held == end)
        return; // not a stored event: nothing to save into
    Esorted.erase(held);
    Esorted.push_back(0);
    readControlsForStore();
    MakeRecord(n);
    if (isthisamerge) {
        EditorMenus::show({&EditDatePasteSet, &EditDatePaste, &Editsep1}, false);
        Hide();
    }
    ParametersModule::FindGlobalEndpoints();
    App::theFileIsChanged = true;
    RecordEditing::flagPictureWindows();
    Hide();
    Show();
}

// When the extent cannot be found its routine has said why; nothing more
// is shown.
void Window1::done_Action()
{
    App::theErrorWindow = QStringLiteral("1d");
    RecordEditing::showWholeTimeline();
    Hide();
    EditorMenus::show({&TimelineOptions}, true);
    EditorMenus::show({&RecordOptions}, false);
}

void Window1::cancel_Action()
{
    hideDateItems();
    EditorMenus::show({&TimelineOptions}, true);
    EditorMenus::show({&RecordOptions}, false);
    Hide();
    setNewEventMode();
}
