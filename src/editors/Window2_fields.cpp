// The span editor's name, colour, category and zone fields, text dropped
// on it, its keys, its menu items, help and find.

#include "editors/Window2.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/WHelp.h"
#include "editors/DateInputCC.h"
#include "editors/EditorMenus.h"
#include "editors/addcategories.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Clipboard.h"
#include "platform/DefaultButtons.h"
#include "platform/ImageWell.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "search/Wfind.h"

#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

using namespace RecordsModule;

// ---- Name, colour, category ---------------------------------------------------------------

void Window2::EditField2_GotFocus()
{
    namegotfocus = true;
}

void Window2::EditField2_LostFocus()
{
    namegotfocus = false;
}

// The sample is refreshed whether or not the user confirmed a colour.
bool Window2::Rectangle1_MouseDown(int, int)
{
    RecordEditing::pickColour(*m_Rectangle1, this);
    refreshColourSample();
    return false;
}

void Window2::PopupMenu6_Open()
{
    fillCategoryRows();
    Scategoryhold = 0;
}

void Window2::PopupMenu6_Change()
{
    App::theErrorWindow = QStringLiteral("1h");
    if (RecordEditing::newCategoryChosen(*m_PopupMenu6, this, QStringLiteral("addSpanCategory"), Scategoryhold,
                                         SCategorys, ScategoryCount))
        return;
    m_Rectangle2->setFillColor(at(ScategoryColor, RecordEditing::categoryOfRow(m_PopupMenu6->ListIndex())));
}

// ---- Zone ---------------------------------------------------------------------------------

void Window2::IWtz_Open()
{
    m_IWtz->setHelpTag(QStringLiteral("Earth TimeZones"));
}

// The start decides: a span whose start lies before 10 AD takes no zone.
bool Window2::IWtz_MouseDown(int, int)
{
    if (RecordEditing::refuseZone(*datebox1, this))
        return true;
    openTimeZoneDrawer(2);
    return false;
}

// ---- Drops, the colour drag, keys ---------------------------------------------------------

// Above y 98 the start box, down to 188 the end box; lower, the box the
// last drop chose. Then the text is read for dates.
void Window2::Event_DropObject(const QMimeData *data, int, int y)
{
    if (!data || !data->hasText())
        return;
    if (y < 98)
        whichfocus = 1;
    else if (y < 188)
        whichfocus = 2;
    Parsethedate(data->text());
}

bool Window2::Event_MouseDown(int x, int y)
{
    return RecordEditing::inside(m_Rectangle2, x, y);
}

void Window2::Event_MouseUp(int x, int y)
{
    if (!RecordEditing::inside(m_Rectangle1, x, y))
        return;
    m_Rectangle1->setFillColor(m_Rectangle2->FillColor());
    refreshColourSample();
}

bool Window2::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        Hide();
        EditorMenus::show({&TimelineOptions}, true);
        EditorMenus::show({&RecordOptions, &EditDatePaste, &EditDatePasteSet, &Editcalendar, &Editsep1}, false);
        return true;
    }
    // With quick entry on, Shift-Tab leads from the name to the end's quick
    // field and Tab back; every other key follows the normal order.
    if (cbquick && Keyboard::AsyncKeyDown(Keyboard::KeyTab)) {
        if (Keyboard::ShiftKey()) {
            if (!namegotfocus)
                return false;
            m_EFQ2->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (!eq2gotfocus)
            return false;
        m_EditField2->setFocus(Qt::TabFocusReason);
        return true;
    }
    return DefaultButtons::pressFor(surface(), key);
}

// ---- Menus ---------------------------------------------------------------------------------

void Window2::Event_EnableMenuItems()
{
    EditorMenus::enable({&EditFind, &RecordOptionsTextInput}, true);
    const bool stepping = saveEditVisible() && Scount > 1;
    EditorMenus::enable({&RecordOptionsNextRecord, &RecordOptionsPreviousRecord}, stepping);
    EditorMenus::check(&RecordOptionsTextInput, cbquick);
    EditorMenus::enable({&MacDatestartdate, &MacDateenddate}, true);
    EditorMenus::enable({&AddIntervaltostart, &AddIntervalfromEnd}, Scount > 0);
    EditorMenus::enable({&RecordOptionsZeroSeconds, &RecordOptionsSwitchDates}, true);
    EditorMenus::show({&EditDatePaste, &EditDatePasteSet, &Editcalendar}, true);
    EditorMenus::enable({&EditDatePasteSet}, true);
    // The calendar serves only dates of the common era.
    EditorMenus::enable({&Editcalendar}, datebox1->RBad()->Value() && datebox2->RBad()->Value());
    EditorMenus::show({&Editsep1}, true);
    EditorMenus::enable({&TimeLineEventCategories, &ZORVHelpWindow}, true);
    EditorMenus::enable({&SpanCategoriesEditList}, ScategoryCount > 0);
    if (Clipboard().HasText() && !m_srecord->isHidden()) {
        EditorMenus::enable({&EditDatePaste}, true);
    } else {
        EditorMenus::show({&EditDatePasteSet}, false);
        EditorMenus::enable({&EditDatePaste}, false);
    }
}

bool Window2::_ZORVHelpWindow_Action()
{
    RecordEditing::showHelp(TZW && TZW->Visible(), QStringLiteral("Span Record Help"), HEditSpans());
    return false;
}

bool Window2::_editfind_Action()
{
    Window::Make<WSearch>()->ShowModalWithin(this);
    return false;
}

void Window2::searchdo()
{
    RecordEditing::searchFromDialog();
}

