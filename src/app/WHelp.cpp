/*
 * Shows a read-only text in a window with a text-size popup, a Find button and a Close button.
 * ShowText fills the window and brings it up; the title it sets later decides which menu bar the
 * window takes on activation. Searching keeps its state between clicks in SEARCHTEXT, searchstart
 * and found, so that a repeated Find moves on to the next match and wraps round at the end. The
 * button handlers, the command keys and the resize event all work on the controls that the
 * constructor creates.
 */
#include "app/WHelp.h"

#include "app/App.h"
#include "picture/MBNewGraph.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// A popup index is also an index into this array: item 2 shows "14" and sets 14 points. The first
// size must match the one CreateControls gives the text area, since the popup starts on item 0.
const int helpTextSizes[] = {10, 12, 14, 16}; // the text size popup's items

void setPointSize(QWidget *w, int size)
{
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

// The picture windows' own menu bar.
MenuBar *pictureMenuBar()
{
    // Startup::Finalise releases this shared instance, so the window does not own it.
    return MBNewGraph::Instance();
}

} // namespace

void WHelp::ShowText(const QString &title, const QString &text)
{
    WHelp *help = Instance();
    help->setTitle(title);
    help->EditField1()->setPlainText(text);
    help->Show();
}

// Layout sets the size before any control exists; Event_Resized returns early in that state. The
// menu handler comes last.
WHelp::WHelp()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void WHelp::Layout()
{
    setTitle(QStringLiteral("Untitled"));
    setFrame(FrameDocument);
    setResizable(true);
    // At the minimum width of 600 the row of controls still fits, as the Close button, its
    // rightmost one, ends at 472 + 69 = 541. The minimum height of 291 leaves 241 for the text.
    setMinimumContentSize(600, 291);
    setMaximumContentSize(32000, 32000);
    setSize(732, 302);
    setMenuBarVisible(true);
}

void WHelp::CreateControls()
{
    m_EditField1 = new QTextEdit;
    setPointSize(m_EditField1, 10);
    m_EditField1->setReadOnly(true);
    m_EditField1->setAcceptRichText(false);
    m_EditField1->setTabChangesFocus(false);
    m_EditField1->setLineWrapMode(QTextEdit::WidgetWidth);
    m_EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_EditField1->setStyleSheet(QStringLiteral("QTextEdit { color: black; background: white; }"));
    placeControl(m_EditField1, 0, 0, 732, 250);
    registerControl(QStringLiteral("EditField1"), m_EditField1);

    m_PushButton1 = new QPushButton(QStringLiteral("Close"));
    setPointSize(m_PushButton1, 12);
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 472, 262, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });

    m_PopupMenu1 = new QComboBox;
    setPointSize(m_PopupMenu1, 12);
    for (int size : helpTextSizes)
        m_PopupMenu1->addItem(QString::number(size));
    m_PopupMenu1->setCurrentIndex(0);
    placeControl(m_PopupMenu1, 75, 262, 60, 20);
    registerControl(QStringLiteral("PopupMenu1"), m_PopupMenu1);
    // Connected only after the popup is filled and set, because adding the first item already
    // changes the current index and would run PopupMenu1_Change during construction.
    connect(m_PopupMenu1, &QComboBox::currentIndexChanged, this,
            [this] { Application::guarded([this] { PopupMenu1_Change(); }); });

    m_StaticText1 = new QLabel(QStringLiteral("textsize"));
    setPointSize(m_StaticText1, 12);
    placeControl(m_StaticText1, 20, 263, 50, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_PushButton2 = new QPushButton(QStringLiteral("Find"));
    placeControl(m_PushButton2, 149, 262, 59, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });

    m_EditField2 = new QLineEdit;
    placeControl(m_EditField2, 223, 260, 202, 22);
    registerControl(QStringLiteral("EditField2"), m_EditField2);

    // The pairs are given in sequence, since each call places its second widget right after its
    // first: text, Close, size, Find, search field.
    setTabOrder(m_EditField1, m_PushButton1);
    setTabOrder(m_PushButton1, m_PopupMenu1);
    setTabOrder(m_PopupMenu1, m_PushButton2);
    setTabOrder(m_PushButton2, m_EditField2);

    EditField1_Open();
    PushButton2_Open();
}

void WHelp::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("EditCopy"), std::function<bool()>([this] { return _EditCopy_Action(); }));
}

void WHelp::EditField1_Open()
{
    App::theErrorWindow = QStringLiteral("13c");
}

void WHelp::PushButton2_Open()
{
    m_PushButton2->setToolTip(QStringLiteral("command-F"));
}

void WHelp::PushButton1_Action()
{
    Hide();
}

void WHelp::PopupMenu1_Change()
{
    const int index = m_PopupMenu1->currentIndex();
    // A combo box reports -1 when nothing is selected, which must not reach the array.
    if (index < 0 || index >= int(std::size(helpTextSizes)))
        return;
    setPointSize(m_EditField1, helpTextSizes[index]);
    m_EditField1->repaint();
}

void WHelp::PushButton2_Action()
{
    const QString text = m_EditField2->text();
    // A different search text starts again from the top; the same text, in any letter case, goes
    // on from the last match. The comparison has to come before SEARCHTEXT is overwritten.
    if (text.compare(SEARCHTEXT, Qt::CaseInsensitive) != 0) {
        searchstart = 0;
        found = false;
    }
    SEARCHTEXT = text;
    findthetext();
}

// searchstart counts from 1, with 0 meaning the beginning, while Qt's offsets count from 0.
// Searching "abcabc" for "abc" first matches at 0 and sets searchstart to 4; the next search
// begins at offset 3, matches there and gives 7. That is past the length of 6, so searchstart
// returns to 0 and a third search selects the first match again.
void WHelp::findthetext()
{
    const QString help = m_EditField1->toPlainText();
    const qsizetype n = help.size();
    // An empty search text is never found: there is nothing to select.
    const qsizetype at = SEARCHTEXT.isEmpty()
        ? -1
        : help.indexOf(SEARCHTEXT, std::max(searchstart - 1, 0), Qt::CaseInsensitive);
    if (at >= 0) {
        const int p = int(at) + 1;
        found = true;
        QTextCursor c = m_EditField1->textCursor();
        c.setPosition(p - 1);
        c.setPosition(p - 1 + int(SEARCHTEXT.size()), QTextCursor::KeepAnchor);
        m_EditField1->setTextCursor(c);
        // Must follow setTextCursor, which scrolls only as far as needed to make the cursor
        // visible and would otherwise decide the final position.
        scrollLineToTop(p - 1);
        m_EditField1->setFocus();
        searchstart = p + int(SEARCHTEXT.size());
        if (searchstart > n)
            searchstart = 0;
        return;
    }
    if (found) { // wrap round once to the beginning
        // Clearing found first limits the wrap to one extra pass: if that pass also fails, the
        // message appears instead of another call. A text that has had no match yet skips the
        // wrap, its search having begun at the top.
        found = false;
        searchstart = 0;
        findthetext();
        return;
    }
    Dialogs::MsgBox(QStringLiteral("\"") + SEARCHTEXT + QStringLiteral("\"\r could not be found."), this);
}

// Takes an offset counted from 0. A paragraph may wrap over several lines, so the line's position
// within its block is added to the block's top: a block at 200 with the match on a line at 28
// scrolls to 228. The scroll bar limits the value to its range, so a match near the end may stay
// below the top.
void WHelp::scrollLineToTop(int offset)
{
    QTextDocument *doc = m_EditField1->document();
    const QTextBlock block = doc->findBlock(offset);
    if (!block.isValid())
        return;
    qreal top = doc->documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout *layout = block.layout()) {
        const QTextLine line = layout->lineForTextPosition(offset - block.position());
        if (line.isValid())
            top += line.y();
    }
    m_EditField1->verticalScrollBar()->setValue(int(top));
}

bool WHelp::_EditCopy_Action()
{
    Clipboard c;
    // Copies the whole text, whatever is selected.
    c.setText(m_EditField1->toPlainText());
    c.Close();
    return false;
}

bool WHelp::wantsPictureMenuBar() const
{
    return Title().compare(pictureHelpTitle, Qt::CaseInsensitive) == 0;
}

// Setting the text again drops the selection and puts the cursor at the start, on each activation.
// Once the tabs are gone, later activations leave the wording as it is. The menu bar is chosen
// here too, because ShowText may have changed the title since the last time.
void WHelp::Event_Activate()
{
    // Tabs would show at the text area's own width; seven spaces keep the
    // columns of the help texts.
    m_EditField1->setPlainText(m_EditField1->toPlainText().replace(QLatin1Char('\t'), QString(7, QLatin1Char(' '))));
    m_EditField1->repaint();
    setMenuBar(wantsPictureMenuBar() ? pictureMenuBar() : nullptr);
}

void WHelp::Event_EnableMenuItems()
{
    if (MenuBar *bar = MenuDispatcher::appMenuBar()) {
        if (MenuItem *copy = bar->Lookup(QStringLiteral("EditCopy")))
            copy->Enable();
    }
    // Under the picture windows' bar, whose edit items are all on by
    // default: the text cannot be changed, so Copy alone acts.
    if (MenuBar *bar = menuBar()) {
        for (const char *name : {"EditCut", "EditPaste", "EditClear"}) {
            if (MenuItem *item = bar->Lookup(QString::fromLatin1(name)))
                item->setEnabled(false);
        }
    }
}

// The text area takes all extra space, while the controls keep their sizes and left edges and
// follow the bottom. At a height of 400 the text gets 350, the row sits at 363 and the search
// field, being slightly taller, at 361.
void WHelp::Event_Resized()
{
    if (!m_EditField1) // a resize while the window is still being made
        return;
    const int w = Width();
    const int h = Height();
    placeControl(m_EditField1, 0, 0, w, h - 50);
    const int bottom = h - 37;
    placeControl(m_PushButton1, 472, bottom, 69, 20);
    placeControl(m_PushButton2, 149, bottom, 59, 20);
    placeControl(m_EditField2, 223, bottom - 2, 202, 22);
    placeControl(m_StaticText1, 20, bottom, 50, 20);
    placeControl(m_PopupMenu1, 75, bottom, 60, 20);
}

bool WHelp::Event_KeyDown(const QString &key)
{
    if (!Keyboard::CommandKey())
        return false;
    if (key.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0) {
        // Going through click() runs the same guarded handler as the mouse does, so key and button
        // cannot drift apart.
        m_PushButton2->click();
        return false;
    }
    if (key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        Hide();
        return true;
    }
    return false;
}
