/*
 * Shows the categories of one kind as list rows and routes the buttons for adding, editing and
 * deleting them. IsEvents picks the event or span tables of RecordsModule, so it has to be set
 * before the list is filled. Those tables count from 1 and list rows from 0; a click stores row +
 * 1 in WCRecordnumber and brings up the delete and edit buttons, whose actions test that number
 * again before using it. The rows are only a copy of the tables: fillTheList rebuilds them on
 * opening, activation and Restock.
 */
#include "editors/Wcategories.h"

#include "app/App.h"
#include "app/WindowPrefs.h"
#include "editors/addcategories.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/DefaultButtons.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MenuBarFit.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// The widest button row ends at 199; the buttons take the lowest 70 pixels.
constexpr int kMinimumWidth = 206;
constexpr int kMinimumHeight = 70 + 80;

} // namespace

Wcategories::Wcategories()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Wcategories::Layout()
{
    setFrame(FrameDocument);
    setResizable(true);
    // The buttons' row and a few rows of the list: a stored place never
    // makes the window smaller than that.
    setMinimumContentSize(kMinimumWidth, kMinimumHeight);
    setMaximumContentSize(32000, 32000);
    setSize(220, 370);
}

namespace {

QPushButton *categoryButton(const QString &caption)
{
    return new QPushButton(caption);
}

} // namespace

void Wcategories::CreateControls()
{
    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(2);
    m_ListBox1->setColumnWidths(QStringLiteral("85%, 15%"));
    m_ListBox1->setHasHeading(false);
    m_ListBox1->setMultipleSelection(false);
    m_ListBox1->setGridLinesHorizontal(ListBox::GridThinDotted);
    m_ListBox1->setGridLinesVertical(ListBox::GridThinDotted);
    m_ListBox1->setScrollBarVertical(true);
    m_ListBox1->setScrollBarHorizontal(false);
    m_ListBox1->setColumnsResizable(true);
    placeControl(m_ListBox1, 0, 0, 220, 300);
    registerControl(QStringLiteral("ListBox1"), m_ListBox1);

    m_PushButton1 = categoryButton(QStringLiteral("add"));
    placeControl(m_PushButton1, 130, 305, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    m_PushButton2 = categoryButton(QStringLiteral("delete"));
    m_PushButton2->setVisible(false);
    m_PushButton2->setEnabled(false);
    placeControl(m_PushButton2, 27, 305, 69, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);
    m_PushButton3 = categoryButton(QStringLiteral("edit"));
    m_PushButton3->setVisible(false);
    m_PushButton3->setEnabled(false);
    placeControl(m_PushButton3, 121, 337, 69, 20);
    registerControl(QStringLiteral("PushButton3"), m_PushButton3);
    m_PushButton4 = categoryButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_PushButton4, true);
    placeControl(m_PushButton4, 27, 337, 69, 20);
    registerControl(QStringLiteral("PushButton4"), m_PushButton4);

    m_ListBox1->CellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
        return ListBox1_CellBackgroundPaint(g, cell, row, column);
    };
    m_ListBox1->CellClick = [this](int row, int column, int, int) { return ListBox1_CellClick(row, column); };
    m_ListBox1->Change = [this] { ListBox1_Change(); };
    const std::pair<QPushButton *, void (Wcategories::*)()> actions[] = {
        {m_PushButton1, &Wcategories::PushButton1_Action},
        {m_PushButton2, &Wcategories::PushButton2_Action},
        {m_PushButton3, &Wcategories::PushButton3_Action},
        {m_PushButton4, &Wcategories::PushButton4_Action},
    };
    // Each connection keeps its own copy of the method pointer, as the actions table is gone once
    // this function returns.
    for (const auto &[button, method] : actions)
        connect(button, &QPushButton::clicked, this,
                [this, action = method] { Application::guarded([this, action] { (this->*action)(); }); });
    // IsEvents is still false here, so the first fill lists the span categories; the other kind
    // shows after a later refill.
    fillTheList();
}

void Wcategories::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("EventCategoriesEditList"), [this] { return _EventCategoriesEditList_Action(); });
    addMenuHandler(QStringLiteral("SpanCategoriesEditList"), [this] { return _SpanCategoriesEditList_Action(); });
}

// ---- Filling and placement ------------------------------------------------------

void Wcategories::fillTheList()
{
    m_ListBox1->DeleteAllRows();
    const auto &names = IsEvents ? RecordsModule::Ecategorys : RecordsModule::SCategorys;
    const int count = IsEvents ? RecordsModule::ECategoryCount : RecordsModule::ScategoryCount;
    setTitle(IsEvents ? QStringLiteral("Event Categories") : QStringLiteral("Span Categories"));
    // Entry 0 of the tables is not listed, so the highest usable index is size - 1. With a count
    // of 5 and a table of 4 entries, rows are made for 1 to 3. The size becomes an int before the
    // subtraction: an empty table gives -1 and no rows, where the unsigned size would wrap round
    // to a huge number.
    const int listed = std::min<int>(count, int(names.size()) - 1);
    for (int i = 1; i <= listed; ++i)
        m_ListBox1->AddRow(names[std::size_t(i)]);
}

void Wcategories::applyStoredPlacement()
{
    WindowPrefs::applyPlacement(*this, WindowPrefs::Categories, App::wcategoriesisnewfile);
}

void Wcategories::Event_Open()
{
    applyStoredPlacement();
    fillTheList();
}

void Wcategories::Event_Activate()
{
    App::theErrorWindow = QStringLiteral("11a");
    // Before the stored place is fitted, which keeps the window's minimum.
    keepMenuBarWhole(*this, kMinimumWidth, kMinimumHeight);
    applyStoredPlacement();
    fillTheList();
}

void Wcategories::Restock()
{
    App::theErrorWindow = QStringLiteral("11e");
    fillTheList();
}

bool Wcategories::Event_Close()
{
    WindowPrefs::storePlacement(*this, WindowPrefs::Categories, App::wcategoriesisnewfile);
    return false;
}

// The list takes what the buttons leave, never less than nothing.
void Wcategories::Event_Resized()
{
    if (!m_ListBox1)
        return; // sized while being made
    const int h = Height();
    const int w = Width();
    // The list gives up 70 pixels to the two button rows, which sit 65 and 33 above the bottom. At
    // height 370 that makes a list of 300 and buttons at 305 and 337, the places CreateControls
    // uses; change both together.
    m_ListBox1->setGeometry(m_ListBox1->x(), m_ListBox1->y(), w, std::max(0, h - 70));
    for (QPushButton *b : {m_PushButton1, m_PushButton2})
        b->move(b->x(), h - 65);
    for (QPushButton *b : {m_PushButton3, m_PushButton4})
        b->move(b->x(), h - 33);
}

bool Wcategories::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        // Goes through the cancel button so that Cmd-W and a click take the same path.
        m_PushButton4->click();
        return true;
    }
    return DefaultButtons::pressFor(surface(), key);
}

// ---- The list ---------------------------------------------------------------------

bool Wcategories::ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column)
{
    if (column != 1)
        return false;
    const auto &colors = IsEvents ? RecordsModule::EcategoryColor : RecordsModule::ScategoryColor;
    // Row 0 shows colour 1. The test keeps the index inside the table, as the vector's operator
    // does no checking; a row without a colour gets no swatch.
    if (row + 1 < int(colors.size()))
        g.fillRect(cell, colors[std::size_t(row + 1)]);
    return false;
}

bool Wcategories::ListBox1_CellClick(int row, int)
{
    showRowButtons(true);
    WCRecordnumber = row + 1;
    return false;
}

void Wcategories::ListBox1_Change()
{
    // Only hides the buttons; showing them is left to ListBox1_CellClick, which also sets the
    // number they act on.
    if (m_ListBox1->ListIndex() < 0)
        showRowButtons(false);
}

void Wcategories::showRowButtons(bool shown)
{
    for (QPushButton *b : {m_PushButton2, m_PushButton3}) {
        b->setVisible(shown);
        b->setEnabled(shown);
    }
}

bool Wcategories::clickedCategoryExists() const
{
    const int count = IsEvents ? RecordsModule::ECategoryCount : RecordsModule::ScategoryCount;
    // Deleting number 4 of 4 leaves WCRecordnumber at 4 with a count of 3, so a further edit or
    // delete does nothing until another row is clicked. The initial 0 fails as well.
    return WCRecordnumber >= 1 && WCRecordnumber <= count;
}

// ---- Buttons and menu commands ----------------------------------------------------

void Wcategories::PushButton1_Action()
{
    addcategories *dialog = addcategories::Instance();
    // The dialog instance may still hold the settings of an earlier edit, so mode, kind and cue
    // are set afresh before Show.
    dialog->IsAnEdit = false;
    dialog->isEvents = IsEvents;
    deref(dialog->STcue()).setText(IsEvents ? QStringLiteral("addEventCategory") : QStringLiteral("AddSpanCategory"));
    dialog->shouldiclose = false;
    dialog->Show();
}

// A number left from a click made before the tables or the kind changed
// must not reach the dialog or the deletion.
void Wcategories::PushButton3_Action()
{
    if (!clickedCategoryExists())
        return;
    addcategories *dialog = addcategories::Instance();
    dialog->IsAnEdit = true;
    deref(dialog->STcue()).setText(QStringLiteral("Edit Category"));
    dialog->isEvents = IsEvents;
    dialog->ACtherecord = WCRecordnumber;
    dialog->shouldiclose = false;
    dialog->Show();
}

void Wcategories::PushButton2_Action()
{
    // deleteCategory informs the user but offers no choice, so this test is the last one before
    // records are renumbered.
    if (clickedCategoryExists())
        deleteCategory(WCRecordnumber);
}

void Wcategories::PushButton4_Action()
{
    // Closes the window and undoes nothing: deletions have already been made in the tables.
    Close();
}

bool Wcategories::_EventCategoriesEditList_Action()
{
    // Set before Restock, since fillTheList chooses title, names and count by it.
    IsEvents = true;
    Restock();
    return false;
}

bool Wcategories::_SpanCategoriesEditList_Action()
{
    IsEvents = false;
    Restock();
    return false;
}
