/*
 * Keeps a floating text editor and the database window in step. Text flows out: typing, loss of
 * focus and deactivation each copy the whole text into theedittext. Settings flow in: opening and
 * activation read the read-only state, and activation the font as well. The database window is
 * looked up afresh in each handler, and the copying is skipped when there is none.
 */
#include "database/wDbEdit.h"

#include "database/WDatabase.h"
#include "model/GraphicsModule_media.h"
#include "platform/Application.h"
#include "platform/Keyboard.h"
#include "platform/MenuItem.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QEvent>

wDbEdit::wDbEdit()
{
    Layout();
    CreateControls();
}

void wDbEdit::Layout()
{
    setTitle(QStringLiteral("text"));
    setFrame(FrameFloating);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(300, 200);
}

void wDbEdit::CreateControls()
{
    m_EditField2 = new TextField;
    placeControl(m_EditField2, 116, 31, 80, 22);
    registerControl(QStringLiteral("EditField2"), m_EditField2);
    m_EditField2->GotFocus = [this] { EditField2_GotFocus(); };

    m_EditField1 = new TextArea;
    m_EditField1->setText(QStringLiteral("     "));
    m_EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The placement menu is the window's own, not the text area's.
    m_EditField1->setContextMenuPolicy(Qt::NoContextMenu);
    // The viewport is a widget of its own inside the text area and meets the right click first.
    // With NoContextMenu on both, Qt hands the request on to the parent; setting only one would
    // stop it short of the window.
    m_EditField1->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    placeControl(m_EditField1, 5, 5, 290, 190);
    registerControl(QStringLiteral("EditField1"), m_EditField1);
    m_EditField1->installEventFilter(this);
    // Connected after the starting spaces are set, so building the window does not overwrite
    // theedittext with them.
    connect(m_EditField1, &QTextEdit::textChanged, this,
            [this] { Application::guarded([this] { EditField1_TextChange(); }); });
    setTabOrder(m_EditField2, m_EditField1);
    EditField1_Open();
}

WDatabase *wDbEdit::database()
{
    return WDatabase::Find();
}

void wDbEdit::fitText()
{
    // A margin of 5 on each side: a 300 by 200 window gives a text area of 290 by 190. The max
    // keeps a window narrower than 10 from asking for a negative size.
    m_EditField1->setGeometry(5, 5, std::max(0, Width() - 10), std::max(0, Height() - 10));
}

void wDbEdit::Event_Open()
{
    fitText();
    m_EditField1->setFocus();
}

void wDbEdit::Event_Resized()
{
    fitText();
}

void wDbEdit::Event_Activate()
{
    WDatabase *db = database();
    if (!db)
        return;
    // Read again at each activation, since the state may have changed while another window was in
    // front.
    m_EditField1->setReadOnly(db->readonly);
    if (db->FontForTextBox) {
        // Starts from the current font, so only the family changes, and the size when thetextsize
        // is above 0.
        QFont f = m_EditField1->font();
        f.setFamily(db->thetextfont);
        if (db->thetextsize > 0)
            f.setPointSize(db->thetextsize);
        m_EditField1->setFont(f);
    }
    m_EditField1->setFocus();
}

void wDbEdit::Event_Deactivate()
{
    if (WDatabase *db = database())
        db->theedittext = m_EditField1->Text();
}

bool wDbEdit::Event_Close()
{
    GraphicsModule::stopspeakingit();
    return false;
}

bool wDbEdit::Event_KeyDown(const QString &key)
{
    // Letter case is ignored, so the shortcut also works with Shift or Caps Lock.
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
        Close();
    return false;
}

bool wDbEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The focus change is only observed: the event still goes on to the base class, and the text
    // area does its own focus handling.
    if (watched == m_EditField1 && event->type() == QEvent::FocusOut)
        Application::guarded([this] { EditField1_LostFocus(); });
    return Window::eventFilter(watched, event);
}

void wDbEdit::EditField1_Open()
{
    if (WDatabase *db = database())
        m_EditField1->setReadOnly(db->readonly);
}

void wDbEdit::EditField1_TextChange()
{
    if (WDatabase *db = database())
        db->theedittext = m_EditField1->Text();
}

void wDbEdit::EditField1_LostFocus()
{
    // Read-only text holds no typing to save.
    if (m_EditField1->isReadOnly())
        return;
    if (WDatabase *db = database())
        db->theedittext = m_EditField1->Text();
}

// Tab out of the text lands here: the database window comes to the front
// and the text keeps the keys, also once the window system has brought the
// database window's own focus.
void wDbEdit::EditField2_GotFocus()
{
    if (WDatabase *db = database())
        db->Show();
    m_EditField1->setFocus();
    takeKeys();
}

bool wDbEdit::Event_ConstructContextualMenu(MenuItem *base, int, int)
{
    // Event_ContextualMenuAction recognises the items by these captions, so the two lists must
    // change together.
    for (const char *text : {"Left", "Right", "Below"})
        base->Append(new MenuItem(QString::fromLatin1(text)));
    return true;
}

bool wDbEdit::Event_ContextualMenuAction(MenuItem *hitItem)
{
    const QString text = hitItem ? hitItem->Text() : QString();
    // 0 stands for no known item. A null hitItem gives an empty text, matches nothing and leaves
    // before the window is hidden.
    int edge = 0;
    if (text.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0)
        edge = EdgeLeft;
    else if (text.compare(QLatin1String("Right"), Qt::CaseInsensitive) == 0)
        edge = EdgeRight;
    else if (text.compare(QLatin1String("Below"), Qt::CaseInsensitive) == 0)
        edge = EdgeBottom;
    WDatabase *db = database();
    if (edge == 0 || !db)
        return true;
    // Asked before Hide, because a hidden window no longer holds the keyboard; afterwards the keys
    // are taken back only if they were here.
    const bool keys = holdsKeys();
    Hide();
    db->TextReposition(edge);
    Show();
    if (keys)
        takeKeys();
    return true;
}
