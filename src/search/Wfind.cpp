/*
 * Builds the Found window, lays out its controls and ties its behaviour to whether a search is
 * running. The results list and the record text view share one area, so one is meant to be hidden
 * while the other shows. m_running is the state most handlers consult: during a run a new search
 * is refused, a rerun is put off, and a close or quit is only noted. closeAfterRun then carries
 * out the noted close once the run has ended.
 */
#include "search/Wfind.h"

#include "app/AppResources.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "platform/Application.h"
#include "platform/EventDelivery.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/ProgressWheel.h"
#include "platform/TextArea.h"
#include "search/WSearch.h"

#include <QPushButton>
#include <QTextEdit>

#include <utility>

namespace {

// The window is the connection's context object, so Qt drops the connection when the window is
// destroyed and the captured pointer is not used after that.
QPushButton *makeButton(Wfind *w, const QString &caption, void (Wfind::*action)())
{
    auto *b = new QPushButton(caption);
    QObject::connect(b, &QPushButton::clicked, w, [w, action] { Application::guarded([w, action] { (w->*action)(); }); });
    return b;
}

} // namespace

Wfind::Wfind()
{
    setTitle(QStringLiteral("Found"));
    setResizable(true);
    setMinimumContentSize(300, 300);
    setMaximumContentSize(32000, 32000);
    setSize(300, 300);
    CreateControls();
    AddMenuHandlers();
}

Wfind::~Wfind() = default;

// Visibility and enabling change together, the same pairing CreateControls gives the controls that
// start hidden.
void Wfind::showControl(QWidget *w, bool shown)
{
    w->setVisible(shown);
    w->setEnabled(shown);
    w->update();
}

void Wfind::CreateControls()
{
    m_PushButton1 = makeButton(this, QStringLiteral("Stop"), &Wfind::PushButton1_Action);
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 20, 7, 50, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);

    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(FoundCells);
    m_ListBox1->setHasHeading(true);
    placeControl(m_ListBox1, 5, 55, 295, 245);
    registerControl(QStringLiteral("ListBox1"), m_ListBox1);
    // The list's events are forwarded to methods of this window. All are set before ListBox1_Open
    // prepares the list.
    m_ListBox1->Change = [this] { ListBox1_Change(); };
    m_ListBox1->SortColumn = [this](int c) { return ListBox1_SortColumn(c); };
    m_ListBox1->HeaderPressed = [this](int c) { return ListBox1_HeaderPressed(c); };
    m_ListBox1->CellBackgroundPaint = [this](QPainter &g, const QRect &r, int row, int c) {
        return ListBox1_CellBackgroundPaint(g, r, row, c);
    };
    m_ListBox1->CellClick = [this](int, int, int x, int y) { return ListBox1_MouseDown(x, y); };
    m_ListBox1->DoubleClick = [this](int row, int) { ListBox1_DoubleClick(row); };
    ListBox1_Open();

    m_ProgressWheel1 = new ProgressWheel;
    placeControl(m_ProgressWheel1, 256, 7, 16, 16);
    registerControl(QStringLiteral("ProgressWheel1"), m_ProgressWheel1);

    // This button lies over the progress wheel (239 to 289 across, against 256 to 272), so it
    // starts hidden and leaves the corner to the wheel.
    m_PBTEXT = makeButton(this, QStringLiteral("text"), &Wfind::PBTEXT_Action);
    placeControl(m_PBTEXT, 239, 7, 50, 20);
    registerControl(QStringLiteral("PBTEXT"), m_PBTEXT);
    m_PBTEXT->hide();
    m_PBTEXT->setEnabled(false);

    m_EFTEXT = new TextArea;
    m_EFTEXT->setReadOnly(true);
    m_EFTEXT->setAcceptRichText(false);
    m_EFTEXT->setAcceptTabs(true); // Tab steps to the next match instead of leaving the text
    m_EFTEXT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_EFTEXT->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A provisional place: Event_Open moves the text view and its header row over the list.
    placeControl(m_EFTEXT, 370, 79, 153, 51);
    registerControl(QStringLiteral("EFTEXT"), m_EFTEXT);
    m_EFTEXT->KeyDown = [this](const QString &key) { return EFTEXT_KeyDown(key); };
    m_EFTEXT->hide();
    m_EFTEXT->setEnabled(false);

    m_ListBox2 = new ListBox;
    m_ListBox2->setColumnCount(FoundCells); // nine shown columns, and cell 9 kept
    // Ten widths for ten cells, of which only columns 1 and 5 have any: they share the row 60 to
    // 40. The other cells keep their values without being seen.
    m_ListBox2->setColumnWidths(QStringLiteral("0,60%,0,0,0,40%,0,0,0,0"));
    m_ListBox2->setHasHeading(false);
    m_ListBox2->setScrollBarVertical(false);
    m_ListBox2->setScrollBarHorizontal(false);
    placeControl(m_ListBox2, 352, 189, 100, 20);
    registerControl(QStringLiteral("ListBox2"), m_ListBox2);
    ListBox2_Open();
    m_ListBox2->hide();
    m_ListBox2->setEnabled(false);

    m_StaticText2 = new Label(QStringLiteral("indexing"));
    m_StaticText2->setTextAlign(Label::AlignCenter);
    placeControl(m_StaticText2, 236, 25, 50, 11);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2);
    m_StaticText2->hide();
    m_StaticText2->setEnabled(false);

    m_StaticText1 = new Label(QStringLiteral("Untitled"));
    m_StaticText1->setTextAlign(Label::AlignCenter);
    m_StaticText1->setMultiline(true);
    // The label covers the Stop button's place at the top left, so it too starts hidden.
    placeControl(m_StaticText1, 5, 4, 226, 39);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);
    m_StaticText1->hide();
    m_StaticText1->setEnabled(false);
}

void Wfind::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("editfind"), std::function<bool()>([this] { return _editfind_Action(); }));
    addMenuHandler(QStringLiteral("ZORVHelpWindow"), std::function<bool()>([this] { return _ZORVHelpWindow_Action(); }));
}

// The record text view stands where the list stands: the header row on
// top, the text down to the bottom edge. Drops of documents and folders.
void Wfind::Event_Open()
{
    // The header row is placed first because the top of the text is measured from it. With the
    // list at 55, the header takes 55 to 75 and, in a window 300 high, the text gets the remaining
    // 225.
    placeControl(m_ListBox2, m_ListBox1->x(), m_ListBox1->y(), m_ListBox1->width(), 20);
    const int top = m_ListBox2->y() + m_ListBox2->height();
    placeControl(m_EFTEXT, 5, top, Width() - 5, Height() - top);
    AcceptFileDrop(QStringLiteral("ZORVdocument"));
    AcceptFileDrop(QStringLiteral("FOLDER"));
    m_widenAfterRun = true;
}

// Keeps the margins set at creation. At a width of 300 the list gets 295 and the heading label
// 226, as CreateControls placed them.
void Wfind::Event_Resized()
{
    const int w = Width(), h = Height();
    placeControl(m_ListBox1, m_ListBox1->x(), 55, w - 5, h - 55);
    placeControl(m_ListBox2, m_ListBox2->x(), m_ListBox2->y(), w - 5, m_ListBox2->height());
    const int top = m_ListBox2->y() + m_ListBox2->height();
    placeControl(m_EFTEXT, m_EFTEXT->x(), top, w - 5, h - top);
    // The button moves before the "indexing" label, which takes its position from the button's new
    // one. At a width of 400 the button goes to 341 and the label to 338; the heading ends at 331,
    // clear of both.
    placeControl(m_PBTEXT, w - 59, m_PBTEXT->y(), m_PBTEXT->width(), m_PBTEXT->height());
    placeControl(m_StaticText1, m_StaticText1->x(), m_StaticText1->y(), w - 74, m_StaticText1->height());
    placeControl(m_StaticText2, m_PBTEXT->x() - 3, m_StaticText2->y(), m_StaticText2->width(),
                 m_StaticText2->height());
}

// Records of the open timeline were deleted: the rows point at records by
// index, so the search runs again. During a run that waits for its end.
// The run pumps events: it starts after the activation, not inside it.
void Wfind::Event_Activate()
{
    if (m_running || !(eventschanged || spanschanged))
        return;
    EventDelivery::later(this, [this] {
        // Tested again on delivery: since the call was queued another run may have started, or an
        // earlier queued call may already have dealt with the deletions.
        if (!m_running && (eventschanged || spanschanged))
            wakeup(true);
    });
}

bool Wfind::Event_KeyDown(const QString &key)
{
    // Ignoring case lets the shortcut work with Caps Lock on. The result stays false, so the key
    // is not claimed even when it closes the window.
    if (Keyboard::AsyncCommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
        Close();
    return false;
}

// Closing mid-run stops the run; the window closes once it has unwound, so
// that no step goes on in a window that is gone.
bool Wfind::Event_CancelClose(bool appQuitting)
{
    // False lets the close proceed; the true below refuses it for now.
    if (!m_running)
        return false;
    // Only a request: the run has to notice the flag and unwind before closeAfterRun can act.
    StopSearch = true;
    m_closeAfterRun = true;
    // A quit once asked for is kept, even if a plain close of this window follows during the same
    // run.
    m_quitAfterRun = m_quitAfterRun || appQuitting;
    return true;
}

// A quit asked during the run goes on once the run has stopped: the quit
// never leaves the user with some windows closed and the program running.
void Wfind::closeAfterRun()
{
    // Call this only when m_running is already false, or Event_CancelClose would refuse the close
    // and note it again. Both flags are read and cleared before Close, after which the window may
    // be gone; the queued quit therefore captures nothing from it.
    m_closeAfterRun = false;
    const bool quit = std::exchange(m_quitAfterRun, false);
    Close();
    if (quit)
        EventDelivery::later(nullptr, [] { Application::Quit(); });
}

// Shows the second-sort cursor while Option or Shift is held and a second sort is possible. The
// mouse handlers call it on entering and on moving, so a key pressed over a still pointer shows at
// the next movement.
void Wfind::applyPointer()
{
    const bool second = enablesecondsort && (Keyboard::AsyncOptionKey() || Keyboard::AsyncShiftKey());
    if (second) {
        // The cursor may be unavailable; the plain arrow is then used.
        if (auto cursor = subsortcursor()) {
            setCursor(*cursor);
            return;
        }
    }
    setCursor(Qt::ArrowCursor);
}

void Wfind::Event_MouseEnter()
{
    applyPointer();
}

void Wfind::Event_MouseMove(int, int)
{
    applyPointer();
}

void Wfind::Event_MouseExit()
{
    setCursor(Qt::ArrowCursor);
}

void Wfind::Event_EnableMenuItems()
{
    if (MenuItem *help = ZORVHelpWindow())
        help->setEnabled(true);
    if (MenuItem *find = EditFind())
        find->setEnabled(!m_running);
}

bool Wfind::_editfind_Action()
{
    // The menu item is disabled during a run, but the command is checked here as well, and true
    // ends it without opening a dialog.
    if (m_running)
        return true;
    // Making this window the owner is what lets the sheet recognise it (windowtype -1) and call
    // wakeup(false) on it.
    Window::Make<WSearch>()->ShowModalWithin(this);
    return false;
}

QString Wfind::helpText()
{
    const QStringList lines{
        QStringLiteral("Listbox legend: "),
        QStringLiteral("N = Name, D = descriptive text;"),
        QStringLiteral("E = Event,  S = Span."),
        QStringLiteral("Right-click selected item for options."),
        QStringLiteral("Tab through descriptive text (when showing) for next match."),
        QStringLiteral("Drag and Drop ZORV file or Folder to search (drop on top part of window)."),
        QStringLiteral("If memory record deleted, this window reindexes (search is done again)."),
        QStringLiteral("During search, press stop button to quit searching."),
        QStringLiteral("After sorting by a column, Alt-click or Shift-click another heading to sort within "
                       "each group of equal values."),
    };
    return lines.join(QLatin1Char('\r'));
}

bool Wfind::_ZORVHelpWindow_Action()
{
    // The help window is a shared instance, so title and text are set afresh each time before it
    // is shown.
    WHelp *help = WHelp::Instance();
    help->setTitle(QStringLiteral("search Help"));
    QString text = helpText();
    // helpText joins its lines with carriage returns; they become line feeds here, in a local
    // copy.
    help->EditField1()->setPlainText(text.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    help->Show();
    return false;
}

// The Found list's menu is the window's contextual menu: a right-click on
// the shown list opens it.
bool Wfind::Event_ConstructContextualMenu(MenuItem *base, int x, int y)
{
    // While the text view replaces the list there is no menu, even though a click may fall within
    // the hidden list's bounds.
    if (m_ListBox1->isHidden() || !m_ListBox1->geometry().contains(x, y))
        return false;
    // The list's method expects positions measured from its own corner: with the list at 5, 55 a
    // click at 25, 95 is passed on as 20, 40.
    return ListBox1_ConstructContextualMenu(base, x - m_ListBox1->x(), y - m_ListBox1->y());
}

bool Wfind::Event_ContextualMenuAction(MenuItem *hitItem)
{
    return ListBox1_ContextualMenuAction(hitItem);
}
