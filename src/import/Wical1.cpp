/*
 * Builds the iCalendar import window and keeps its controls in place as it is resized. The
 * constructor sets the window's sizes, creates the controls group by group and adds the help menu
 * handler. Buttons share one path: makePB stores each in m_PB under its index and sends its clicks
 * to PB_Action with that index, and PB gives the button back to the other methods. List and popup
 * events are passed on to methods of the window through callbacks. The badrecord flag decides
 * which of two notices the bottom row shows.
 */
#include "import/Wical1.h"

#include "app/AppResources.h"
#include "app/WHelp.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <QPushButton>

namespace {

Label *makeIcalLabel(const QString &text, int size = 12)
{
    auto *label = new Label(text);
    label->setTextSize(size);
    return label;
}

} // namespace

Wical1::Wical1()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Wical1::Layout()
{
    setTitle(QStringLiteral("import iCal file:"));
    setFrame(FrameDocument);
    setResizable(true);
    // 913 is also the width given to the list and the text area at creation. At the minimum height
    // of 400, Event_Resized leaves the list 400 - 225 = 175.
    setMinimumContentSize(913, 400);
    setMaximumContentSize(32000, 32000);
    setSize(913, 552);
    setMenuBarVisible(true);
}

void Wical1::CreateControls()
{
    // Has to come before the create methods: makePB writes into these slots by plain index, so
    // each button index must be below 9. There is one slot for each of the nine buttons made here.
    m_PB.assign(9, nullptr);
    createColorAndCategoryGroups();
    createTypeGroup();
    createListAndButtons();
}

// The callers here pass zeros for the geometry and set the real position afterwards with
// placeInside or placeControl, so those are the numbers to change when moving a button.
QPushButton *Wical1::makePB(int index, const QString &caption, int left, int top, int width, int height)
{
    auto *pb = new QPushButton(caption);
    ControlEvents::setTextSize(pb, 12);
    pb->setGeometry(left, top, width, height);
    registerControl(QStringLiteral("PB"), pb, index);
    // index is captured by value, so each button keeps its own number after makePB returns. With
    // the window as context object, Qt drops the connection when the window is destroyed.
    connect(pb, &QPushButton::clicked, this, [this, index] { Application::guarded([this, index] { PB_Action(index); }); });
    m_PB[std::size_t(index)] = pb;
    if (index == PBdo)
        pb->setToolTip(QStringLiteral("events <= duration < spans"));
    return pb;
}

void Wical1::createColorAndCategoryGroups()
{
    m_GroupBox2 = new GroupBox;
    placeControl(m_GroupBox2, 257, 454, 100, 71);
    registerControl(QStringLiteral("GroupBox2"), m_GroupBox2);
    m_StaticText2 = makeIcalLabel(QStringLiteral("color record(s)"));
    m_GroupBox2->placeInside(m_StaticText2, 262, 460, 88, 20);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2);
    QPushButton *color = makePB(PBcolor, QStringLiteral("color"), 0, 0, 0, 0);
    m_GroupBox2->placeInside(color, 268, 483, 69, 20);
    // Starts disabled, as do apply, span, event and do; new cat., import and end import can be
    // used from the start.
    color->setEnabled(false);

    m_GroupBox3 = new GroupBox;
    placeControl(m_GroupBox3, 357, 454, 252, 71);
    registerControl(QStringLiteral("GroupBox3"), m_GroupBox3);
    m_StaticText3 = makeIcalLabel(QStringLiteral("record category"));
    m_StaticText3->setBold(true);
    m_StaticText3->setTextAlign(Label::AlignCenter);
    m_GroupBox3->placeInside(m_StaticText3, 362, 460, 107, 20);
    registerControl(QStringLiteral("StaticText3"), m_StaticText3);
    m_PopupMenu1 = new PopupMenu;
    m_PopupMenu1->setTextSize(12);
    // Row 0 of the popup goes with element 0 of icatcolors, since PopupMenu1_Change uses the row
    // number as the index; rows and colours must be added in the same order.
    m_PopupMenu1->AddRow(QStringLiteral("No Category"));
    // Selected before Change is assigned, because PopupMenu1_Change paints m_Rectangle1, which is
    // only created further down.
    m_PopupMenu1->setListIndex(0);
    m_GroupBox3->placeInside(m_PopupMenu1, 469, 463, 132, 20);
    registerControl(QStringLiteral("PopupMenu1"), m_PopupMenu1);
    m_PopupMenu1->Change = [this] { PopupMenu1_Change(); };
    m_GroupBox3->placeInside(makePB(PBnewcat, QStringLiteral("new cat."), 0, 0, 0, 0), 363, 494, 69, 20);
    m_Rectangle1 = new ::Rectangle;
    m_Rectangle1->setFillColor(QColor(255, 255, 255));
    m_Rectangle1->setBorderColor(QColor(0, 0, 0));
    m_Rectangle1->setBorderWidth(1);
    m_Rectangle1->MouseDown = [](int, int) { return false; };
    m_GroupBox3->placeInside(m_Rectangle1, 521, 491, 28, 24);
    registerControl(QStringLiteral("Rectangle1"), m_Rectangle1);
    QPushButton *apply = makePB(PBapply, QStringLiteral("apply"), 0, 0, 0, 0);
    m_GroupBox3->placeInside(apply, 440, 494, 69, 20);
    apply->setEnabled(false);
    m_CheckBox1 = new CheckBox(QStringLiteral("use"));
    m_CheckBox1->setToolTip(QStringLiteral("use category color for record color"));
    m_GroupBox3->placeInside(m_CheckBox1, 557, 493, 41, 20);
    registerControl(QStringLiteral("CheckBox1"), m_CheckBox1);
}

void Wical1::createTypeGroup()
{
    m_GroupBox1 = new GroupBox;
    placeControl(m_GroupBox1, 9, 454, 247, 71);
    registerControl(QStringLiteral("GroupBox1"), m_GroupBox1);
    for (const int index : {int(PBspan), int(PBevent)}) {
        QPushButton *pb = makePB(index, index == PBspan ? QStringLiteral("span") : QStringLiteral("event"), 0, 0, 0, 0);
        // Has to follow makePB, which sets the size to 12.
        ControlEvents::setTextSize(pb, 10);
        ControlEvents::setBold(pb, true);
        pb->setEnabled(false);
        m_GroupBox1->placeInside(pb, index == PBspan ? 129 : 188, 460, 45, 15);
    }
    QPushButton *doButton = makePB(PBdo, QStringLiteral("do"), 0, 0, 0, 0);
    doButton->setEnabled(false);
    m_GroupBox1->placeInside(doButton, 203, 494, 40, 20);
    m_StaticText1 = makeIcalLabel(QStringLiteral("Make record a \u2026"));
    m_GroupBox1->placeInside(m_StaticText1, 20, 460, 103, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);
    m_TimeControl1 = new TimeControl;
    m_TimeControl1->setShowSeconds(true);
    m_TimeControl1->setTimeFormat(1);
    // Together with the "0" in m_EditField2 this makes the starting duration 0 days and 1:00:00,
    // the limit between events and spans that the tooltips speak of.
    m_TimeControl1->setHours(1);
    m_TimeControl1->setMinutes(0);
    m_TimeControl1->setSeconds(0);
    m_TimeControl1->setToolTip(QStringLiteral("spans >  duration (time)"));
    m_GroupBox1->placeInside(m_TimeControl1, 84, 493, 84, 23);
    registerControl(QStringLiteral("TimeControl1"), m_TimeControl1);
    m_StaticText5 = makeIcalLabel(QStringLiteral("days"));
    m_GroupBox1->placeInside(m_StaticText5, 12, 494, 30, 20);
    registerControl(QStringLiteral("StaticText5"), m_StaticText5);
    m_EditField2 = new TextField;
    m_EditField2->setText(QStringLiteral("0"));
    // Two characters, with the key filter below, keep typed input between 0 and 99 days.
    m_EditField2->setLimitText(2);
    m_EditField2->setAlignment(Qt::AlignCenter);
    m_EditField2->setToolTip(QStringLiteral("spans > duration (day)"));
    // Digits only; editing keys (control characters, arrows) pass.
    m_EditField2->KeyDown = [](const QString &key) {
        // True holds the key back. "a" gives true, "7" gives false, and Backspace (8) and Delete
        // (127) give false through the code tests; a key text that is not exactly one character
        // long passes as well.
        return key.size() == 1 && key[0].unicode() >= 32 && key[0].unicode() != 127 && !(key[0] >= u'0' && key[0] <= u'9');
    };
    m_GroupBox1->placeInside(m_EditField2, 46, 493, 30, 22);
    registerControl(QStringLiteral("EditField2"), m_EditField2);
    m_StaticText6 = makeIcalLabel(QStringLiteral("<\u2014"), 0);
    m_GroupBox1->placeInside(m_StaticText6, 173, 493, 27, 20);
    registerControl(QStringLiteral("StaticText6"), m_StaticText6);
}

void Wical1::createListAndButtons()
{
    m_iLB = new ListBox;
    m_iLB->setColumnCount(12);
    // The eight visible shares add up to 100, so widening one column means taking from another.
    // Columns 8 to 11 start with no width, so their cells do not show.
    m_iLB->setColumnWidths(QStringLiteral("20%, 17%, 17%, 11%, 6%, 13%, 5%, 11%, 0, 0, 0, 0"));
    // Headings, dates, zones, kinds and durations whole, and the first
    // characters of names and categories: the window opens wide enough.
    m_iLB->setColumnsFitHeadings(true);
    for (int c : {1, 2, 3, 4, 5})
        m_iLB->setColumnShowsChars(c, ListBox::WholeCells);
    // Column 6 is in neither loop and gets no such setting.
    for (int c : {0, 7})
        m_iLB->setColumnShowsChars(c, ListBox::NameChars);
    m_iLB->setMultipleSelection(true);
    m_iLB->setColumnsResizable(true);
    m_iLB->setGridLinesHorizontal(ListBox::GridThinSolid);
    m_iLB->setGridLinesVertical(ListBox::GridThinSolid);
    placeControl(m_iLB, 0, 0, 913, 346);
    registerControl(QStringLiteral("iLB"), m_iLB);
    m_iLB->CellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
        return iLB_CellBackgroundPaint(g, cell, row, column);
    };
    m_iLB->CellClick = [this](int row, int column, int, int) { return iLB_CellClick(row, column); };
    m_iLB->Change = [this] { iLB_Change(); };
    m_iLB->SortColumn = [this](int column) { return iLB_SortColumn(column); };
    // Runs after the callbacks are assigned, so they are in place for whatever it does to the
    // list. The text area, the import, end import and Bad Records buttons and m_StaticText4 do not
    // exist yet at this point, so code reached from here cannot use them.
    iLB_Open();

    m_EditField1 = new TextArea;
    m_EditField1->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(255,241,176); }"));
    placeControl(m_EditField1, 0, 337, 913, 118);
    registerControl(QStringLiteral("EditField1"), m_EditField1);

    QPushButton *end = makePB(PBendimport, QStringLiteral("end import"), 0, 0, 0, 0);
    // The mark is set through DefaultButtons, the same helper to which Event_KeyDown hands the
    // window's keys.
    DefaultButtons::setCancel(end, true);
    placeControl(end, 635, 501, 88, 20);
    QPushButton *import = makePB(PBimport, QStringLiteral("import"), 0, 0, 0, 0);
    import->setDefault(true);
    placeControl(import, 635, 467, 88, 20);
    QPushButton *bad = makePB(PBbadrecords, QStringLiteral("Bad Records"), 0, 0, 0, 0);
    placeControl(bad, 318, 532, 132, 20);
    m_StaticText4 = makeIcalLabel(QStringLiteral("All of this iCal file's records can be imported."));
    // Shares its row with the Bad Records button and overlaps it: the text spans 250 to 627 and
    // the button 318 to 450. Event_Activate therefore shows one and hides the other.
    placeControl(m_StaticText4, 250, 532, 377, 20);
    registerControl(QStringLiteral("StaticText4"), m_StaticText4);
}

void Wical1::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("ZORVHelpWindow"), std::function<bool()>([this] { return _ZORVHelpWindow_Action(); }));
}

QPushButton *Wical1::PB(int index) const
{
    return at(m_PB, index);
}

void Wical1::PopupMenu1_Change()
{
    const int row = m_PopupMenu1->ListIndex();
    // Without a selected row, or with a row that has no colour in icatcolors, the rectangle keeps
    // the colour it had.
    if (row >= 0 && std::size_t(row) < icatcolors.size())
        m_Rectangle1->setFillColor(icatcolors[std::size_t(row)]);
}

bool Wical1::Event_KeyDown(const QString &key)
{
    return DefaultButtons::pressFor(surface(), key);
}

void Wical1::Event_Activate()
{
    // badrecord is read only when the window is activated, so a change to it shows at the next
    // activation.
    QPushButton *bad = PB(PBbadrecords);
    bad->setEnabled(badrecord);
    bad->setVisible(badrecord);
    m_StaticText4->setVisible(!badrecord);
}

// The list and the text area take the width; the list takes the height the
// bottom panel leaves; the panel keeps its distance from the bottom edge.
void Wical1::Event_Resized()
{
    // Layout sets the size before CreateControls runs; a null list stands for controls that are
    // not there yet.
    if (!m_iLB)
        return;
    const int W = Width();
    const int H = Height();
    m_iLB->setGeometry(0, 0, W, H - 225);
    // The text area keeps its height and only moves, starting 2 pixels below the list.
    m_EditField1->setGeometry(0, H - 225 + 2, W, m_EditField1->height());
    // The offsets from the bottom are 560 less the tops given at creation: 560 - 454 = 106 for the
    // boxes, 560 - 467 = 93 for import, 560 - 501 = 59 for end import and 560 - 532 = 28 for the
    // last row. A new top at creation needs its offset changed here too, or the next resize undoes
    // it. The left edges are kept as created.
    for (GroupBox *box : {m_GroupBox1, m_GroupBox2, m_GroupBox3})
        box->move(box->x(), H - 106);
    for (const int index : {int(PBimport), int(PBendimport)})
        PB(index)->move(PB(index)->x(), index == PBimport ? H - 93 : H - 59);
    PB(PBbadrecords)->move(PB(PBbadrecords)->x(), H - 28);
    m_StaticText4->move(m_StaticText4->x(), H - 28);
    surface()->update();
}

void Wical1::Event_EnableMenuItems()
{
    if (MenuBar *bar = MenuDispatcher::appMenuBar())
        if (MenuItem *item = bar->Lookup(QStringLiteral("ZORVHelpWindow")))
            item->Enable();
}

bool Wical1::_ZORVHelpWindow_Action()
{
    WHelp *help = WHelp::Instance();
    // Title and text are set on every call and before Show, so the help window does not come up
    // with the contents of an earlier use.
    help->setTitle(QStringLiteral("Import iCal Help"));
    help->EditField1()->setPlainText(Hical());
    help->Show();
    return false;
}
