// The span editor's window events: what it does when it is made, each time
// it comes to the front or leaves it, and when it is resized or moved.

#include "editors/Window2.h"

#include "app/App.h"
#include "app/WindowPrefs.h"
#include "editors/DateInputCC.h"
#include "editors/EditorMenus.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QPushButton>

using namespace RecordsModule;

void Window2::Event_Open()
{
    thewindow();
    EditorMenus::show({&TimeLineEndPoints}, false);
    datebox1 = new DateInputCC;
    datebox2 = new DateInputCC;
    datebox1->EmbedWithin(this, 1, 1);
    datebox2->EmbedWithin(this, 1, 70);
    // The captions stand at the boxes' corners and the quick entry lies
    // over the end box: both show above them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_StaticText1[6], m_StaticText1[7], m_EFQ1, m_EFQ2, m_StaticText13})
        w->raise();
    EditorMenus::show({&partcopy, &Editsep1, &sep4, &EditPopUpBox, &EditStamps, &CheckResizing}, false);
    EditorMenus::show({&EditDatePaste, &EditDatePasteSet, &Editcalendar}, true);
    AcceptTextDrop();
    whichfocus = 1;
    fillCategoryRows();
    scategorycounthold = m_PopupMenu6->ListCount();
    if (newSpanMode()) {
        if (Scount == 0) {
            m_PopupMenu6->setListIndex(0);
            Scategoryhold = 0;
            m_Rectangle2->setFillColor(QColor(95, 95, 95));
        } else {
            const int k = at(Scategory, Scount);
            showCategory(k);
            Scategoryhold = m_PopupMenu6->ListIndex();
        }
    } else {
        const int s = therecordtoedit;
        m_Rectangle1->setFillColor(at(Scolor, s));
        refreshColourSample();
        showCategory(Scategory[std::size_t(s)]);
    }
}

void Window2::Event_Activate()
{
    // The zone: a span being edited keeps the zone it was loaded with until
    // the user changes it, so only a new span starts without one.
    if (!isSearch && newSpanMode())
        holdTZ.reset();
    showHeldZone();
    EditorMenus::show({&TimelineOptions, &DatabaseMenu, &MSpansCompair}, false);
    EditorMenus::show({&RecordOptions}, true);
    App::theErrorWindow = QStringLiteral("2a");
    EditorMenus::show({&EditDatePaste, &EditDatePasteSet, &Editsep1, &Editcalendar}, true);
    m_EditField2->setLimitText(NameTextLength);
    setTitle(QStringLiteral("span record"));
    thewindow();
    if (isSearch) {
        isSearch = false;
        return;
    }
    // A span just loaded shows its stored colour, category and update flag;
    // otherwise the editor keeps what the user chose and has not saved yet.
    const bool loaded = messagefrom;
    if (messagefrom) {
        loadtheeditvalues();
        messagefrom = false;
    }

    Scategoryhold = m_PopupMenu6->ListIndex();
    scategorycounthold = m_PopupMenu6->ListCount();
    const int kept = RecordEditing::refillKeepingCategory(*m_PopupMenu6, SCategorys, ScategoryCount);
    refreshColourSample();
    if (newSpanMode()) {
        m_srecord->setDefault(true);
        if (ScategoryCount == 0)
            showCategory(0);
        else if (m_PopupMenu6->ListCount() == scategorycounthold)
            showCategory(RecordEditing::categoryOfRow(Scategoryhold));
        else
            showCategory(at(Scategory, Scount));
    } else if (loaded) {
        showEditedSpan(therecordtoedit);
        m_CBupdate->setValue(D_update.HasKey(Str(therecordtoedit)));
    } else {
        setTitle(QStringLiteral("span record:  ") + at(Sname, therecordtoedit));
        showCategory(kept);
    }
    // "New Category" given up goes back to the row this activation shows,
    // also when the rows changed since the last fill.
    Scategoryhold = m_PopupMenu6->ListIndex();
    update();
    m_StaticText13->setText(parse_abbSeting ? QStringLiteral("m/d/y h:m:s") : QStringLiteral("d/m/y h:m:s"));
}

// Title, colour, caption bar and category of span n, as the activation and
// a step show them.
void Window2::showEditedSpan(int n)
{
    setTitle(QStringLiteral("span record:  ") + at(Sname, n));
    m_Rectangle1->setFillColor(at(Scolor, n));
    refreshColourSample();
    showCategory(at(Scategory, n));
}

void Window2::hideDateItems()
{
    EditorMenus::show({&EditDatePaste, &EditDatePasteSet, &Editsep1, &Editcalendar}, false);
}

void Window2::giveMenusBack()
{
    EditorMenus::show({&TimelineOptions}, true);
    EditorMenus::show({&RecordOptions}, false);
}

void Window2::Event_Deactivate()
{
    hideDateItems();
    giveMenusBack();
}

void Window2::Event_Resized()
{
    const int h = Height();
    for (QPushButton *b : {m_srecord, m_scancel, m_sdone, m_ssaveedit, m_sdelete})
        b->move(b->x(), h - 35);
    m_EditField3->resize(m_EditField3->width(), h - m_EditField3->y() - 58);
    update();
}

void Window2::Event_Moved()
{
    followHostMove();
}

void Window2::thewindow()
{
    WindowPrefs::applyPlacement(*this, WindowPrefs::SpanEditor, App::window2isnewfile, true);
}

// ---- Category rows and the colour sample --------------------------------------------

void Window2::fillCategoryRows()
{
    RecordEditing::fillCategoryRows(*m_PopupMenu6, SCategorys, ScategoryCount);
}

// A category number the tables do not hold shows as "No Category".
void Window2::showCategory(int k)
{
    if (k < 0 || k > ScategoryCount)
        k = 0;
    m_PopupMenu6->setListIndex(RecordEditing::categoryRow(k));
    m_Rectangle2->setFillColor(at(ScategoryColor, k));
}

// The bar behind "Descriptive Text :" repeats the span's colour, its
// caption in the colour text is drawn in on it.
void Window2::refreshColourSample()
{
    const QColor c = m_Rectangle1->FillColor();
    m_Rectangle3->setFillColor(c);
    m_StaticText8->setTextColor(getinvertcolor(c));
    m_StaticText8->setTextFont(GraphicsModule::fontnames);
    m_Rectangle3->update();
    m_StaticText8->update();
}

void Window2::showHeldZone()
{
    showZoneCode(holdTZ ? holdTZ->code : QStringLiteral("?"));
}
