// The event editor's window events: what it does when it is made, each
// time it comes to the front or leaves it, and when it is resized or moved.

#include "editors/Window1.h"

#include "app/App.h"
#include "editors/EditorMenus.h"
#include "app/WindowPrefs.h"
#include "editors/DateInputCC.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QPushButton>

void Window1::Event_Open()
{
    thewindow();
    AcceptTextDrop();
    EditorMenus::show({&TimeLineEndPoints}, false);
    datebox = new DateInputCC;
    datebox->EmbedWithin(this, 1, 1);
    // The quick entry lies over the date box and shows above it.
    m_EFQ1->raise();
    m_StaticText10->raise();
    EditorMenus::show({&partcopy, &Editsep1, &CheckResizing, &sep4, &EditPopUpBox, &EditStamps}, false);
    fillCategoryRows();
    ecategorycounthold = m_PopupMenu6->ListCount();
    if (RecordsModule::Ecount == 0) {
        m_PopupMenu6->setListIndex(0);
        Ecategoryhold = 0;
        m_Rectangle2->setFillColor(QColor(45, 45, 45));
    } else {
        const int k = RecordsModule::Ecategory[std::size_t(RecordsModule::Ecount)];
        showCategory(k);
        Ecategoryhold = categoryRow(k);
    }
    datebox->EFyear()->setSelStart(0);
    datebox->EFyear()->setSelLength(4);
}

void Window1::Event_Activate()
{
    EditorMenus::show({&DatabaseMenu, &TimelineOptions, &MSpansCompair}, false);
    EditorMenus::show({&RecordOptions}, true);
    EditorMenus::show({&TimeLineEndPoints, &Editsep1, &CheckResizing}, false);
    setTitle(QStringLiteral("event record"));
    EditorMenus::show({&partcopy, &sep4, &EditPopUpBox, &EditStamps}, false);
    EditorMenus::show({&EditDatePaste, &EditDatePasteSet, &Editcalendar}, true);

    // The zone: an event being edited keeps the zone it was loaded with
    // until the user changes it, so only a new event starts without one.
    if (!isSearch && m_record->isEnabled())
        holdTZ.reset();
    showHeldZone();

    thewindow();
    m_EditField2->setLimitText(RecordsModule::NameTextLength);
    App::theErrorWindow = QStringLiteral("1dd");
    if (isSearch) {
        isSearch = false;
        return;
    }
    // An event just loaded shows its stored colour and category; otherwise
    // the editor keeps what the user chose and has not saved yet.
    const bool loaded = isanedit || messagefrom == QLatin1String("EditList");
    if (isanedit) {
        isanedit = false;
        filltheeditevent();
    }

    Ecategoryhold = m_PopupMenu6->ListIndex();
    ecategorycounthold = m_PopupMenu6->ListCount();
    const int kept = RecordEditing::refillKeepingCategory(*m_PopupMenu6, RecordsModule::Ecategorys,
                                                          RecordsModule::ECategoryCount);
    const int n = RecordsModule::TheRecordToEdit;
    if (m_record->isEnabled()) {
        m_record->setDefault(true);
        if (RecordsModule::ECategoryCount == 0)
            showCategory(0);
        else if (m_PopupMenu6->ListCount() == ecategorycounthold)
            showCategory(categoryOfRow(Ecategoryhold));
        else
            showCategory(RecordsModule::Ecategory[std::size_t(RecordsModule::Ecount)]);
    } else {
        setTitle(QStringLiteral("event record: ") + RecordsModule::Ename[std::size_t(n)]);
        if (loaded) {
            m_Rectangle1->setFillColor(RecordsModule::Ecolor[std::size_t(n)]);
            showCategory(RecordsModule::Ecategory[std::size_t(n)]);
        } else {
            showCategory(kept);
        }
    }
    App::theErrorWindow = QStringLiteral("1a");
    if (messagefrom == QLatin1String("EditList"))
        showCategory(RecordsModule::Ecategory[std::size_t(n)]);
    // "New Category" given up goes back to the row this activation shows,
    // also when the rows changed since the last fill.
    Ecategoryhold = m_PopupMenu6->ListIndex();
    messagefrom = QStringLiteral("no body");
    m_StaticText10->setText(RecordsModule::parse_abbSeting ? QStringLiteral("m/d/y h:m:s")
                                                           : QStringLiteral("d/m/y h:m:s"));
    update();
}

void Window1::hideDateItems()
{
    EditorMenus::show({&EditDatePaste, &EditDatePasteSet, &Editsep1, &Editcalendar}, false);
}

void Window1::Event_Deactivate()
{
    hideDateItems();
    EditorMenus::show({&TimelineOptions}, true);
    EditorMenus::show({&RecordOptions}, false);
}

void Window1::Event_Resized()
{
    const int h = Height();
    for (QPushButton *b : {m_delete, m_record, m_cancel, m_done, m_saveEdit})
        b->move(b->x(), h - 37);
    const int top = m_EditField3->y();
    m_EditField3->resize(m_EditField3->width(), h - top - 57);
    update();
}

void Window1::thewindow()
{
    WindowPrefs::applyPlacement(*this, WindowPrefs::EventEditor, App::window1isnewfile, true);
}

// ---- Category rows ---------------------------------------------------------------

void Window1::fillCategoryRows()
{
    RecordEditing::fillCategoryRows(*m_PopupMenu6, RecordsModule::Ecategorys, RecordsModule::ECategoryCount);
}

// A category number the tables do not hold shows as "No Category".
void Window1::showCategory(int k)
{
    k = RecordEditing::selectCategoryRow(*m_PopupMenu6, RecordsModule::Ecategorys, RecordsModule::ECategoryCount, k);
    m_Rectangle2->setFillColor(at(RecordsModule::EcategoryColor, k));
}

void Window1::showHeldZone()
{
    showZoneCode(holdTZ ? holdTZ->code : QStringLiteral("?"));
}
