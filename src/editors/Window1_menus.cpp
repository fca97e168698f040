// The editor's menu items, its keys, the colour drag from the category
// swatch onto the event swatch, help and find.

#include "editors/Window1.h"

#include "app/AppResources.h"
#include "app/WHelp.h"
#include "editors/DateInputCC.h"
#include "editors/EditorMenus.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/DefaultButtons.h"
#include "platform/Keyboard.h"
#include "platform/RadioButton.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

using RecordEditing::inside;

void Window1::Event_EnableMenuItems()
{
    using RecordsModule::Ecount;
    EditorMenus::enable({&EditFind, &RecordOptionsTextInput}, true);
    const bool stepping = saveEditVisible() && Ecount > 1;
    EditorMenus::enable({&RecordOptionsNextRecord, &RecordOptionsPreviousRecord}, stepping);
    EditorMenus::check(&RecordOptionsTextInput, cbquick);
    EditorMenus::enable({&MacDatestartdate}, true);
    EditorMenus::enable({&MacDateenddate}, false);
    EditorMenus::enable({&RecordOptionsZeroSeconds}, true);
    EditorMenus::show({&EditDatePaste, &EditDatePasteSet, &Editcalendar}, true);
    // The calendar serves only dates of the common era.
    EditorMenus::enable({&Editcalendar}, datebox->RBad()->Value());
    EditorMenus::show({&Editsep1}, true);
    EditorMenus::enable({&EditDatePasteSet}, true);
    if (Clipboard().HasText() && !m_record->isHidden()) {
        EditorMenus::enable({&EditDatePaste}, true);
    } else {
        EditorMenus::show({&EditDatePasteSet}, false);
        EditorMenus::enable({&EditDatePaste}, false);
    }
    EditorMenus::enable({&TimeLineEventCategories, &ZORVHelpWindow}, true);
    EditorMenus::enable({&EventCategoriesEditList}, RecordsModule::ECategoryCount > 0);
}

// With quick entry on, Tab leads from the quick field to the name and
// Shift-Tab back; every other key follows the normal order.
bool Window1::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        Hide();
        EditorMenus::show({&TimelineOptions}, true);
        EditorMenus::show({&RecordOptions, &Editcalendar, &EditDatePaste, &EditDatePasteSet, &Editsep1}, false);
        return true;
    }
    if (cbquick && Keyboard::AsyncKeyDown(Keyboard::KeyTab)) {
        if (Keyboard::ShiftKey()) {
            if (!namegotfocus)
                return false;
            m_EFQ1->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (!efq1gotfocus)
            return false;
        m_EditField2->setFocus(Qt::TabFocusReason);
        return true;
    }
    return DefaultButtons::pressFor(surface(), key);
}

// Tab never reaches a window through Qt's focus chain, so the two fields
// of the quick-entry order hand it to the key handler first.
bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    if (RecordEditing::tabToKeyHandler(watched, event, {m_EFQ1, m_EditField2},
                                       [this](const QString &key) { return Event_KeyDown(key); }))
        return true;
    return Window::eventFilter(watched, event);
}

bool Window1::Event_MouseDown(int x, int y)
{
    return inside(m_Rectangle2, x, y);
}

void Window1::Event_MouseUp(int x, int y)
{
    if (inside(m_Rectangle1, x, y))
        m_Rectangle1->setFillColor(m_Rectangle2->FillColor());
}

bool Window1::_ZORVHelpWindow_Action()
{
    RecordEditing::showHelp(zoneWindowVisible(), QStringLiteral("Event Record Help"), HEditEvents());
    return false;
}

bool Window1::_editfind_Action()
{
    Window::Make<WSearch>()->ShowModalWithin(this);
    return false;
}

void Window1::searchdo()
{
    RecordEditing::searchFromDialog();
}
