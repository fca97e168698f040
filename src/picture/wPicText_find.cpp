// The editing aids of the picture text: the find box and its search, the
// one-step undo of a removed or typed-over selection, and the text size
// chosen from the text area's contextual menu.

#include "picture/wPicText.h"

#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/ListingArea.h"
#include "platform/MenuItem.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The menu's labels are made from this list and the chosen label is looked up in it again, so a
// size added here works in both places.
const int textSizes[] = {10, 12, 14, 16}; // the contextual menu's sizes

} // namespace

// ---- Find ---------------------------------------------------------------------------------

void wPicText::findopen()
{
    // Enabling comes before the focus is set, because Qt gives no focus to a disabled widget.
    for (QWidget *w : std::initializer_list<QWidget *>{FindRect, FindEditfield, FindButton}) {
        w->setEnabled(true);
        w->show();
    }
    FindButton->setDefault(true);
    FindEditfield->setFocus();
    FindEditfield->setSelection(0, int(FindEditfield->Text().size()));
}

void wPicText::findclose()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FindEditfield, FindRect, FindButton}) {
        w->setEnabled(false);
        w->hide();
    }
    FindButton->setDefault(false);
}

// A changed search text must be looked for from the top, not from behind the last match of the old
// one.
void wPicText::FindEditfield_TextChange()
{
    searchstart = 0;
}

bool wPicText::FindEditfield_KeyDown(const QString &key)
{
    if (key != QString(QChar(13)))
        return false;
    FindButton->click();
    return true;
}

void wPicText::FindButton_Action()
{
    searchtext = FindEditfield->Text();
    // Each press searches from the top again, and the box closes whether or not a match was found.
    searchstart = 0;
    Findthetext();
    findclose();
}

// Positions in searchstart and m count from 1, those of the cursor from 0, and m is 0 when nothing
// matches. With "abcabc" and "bc", the first search gives m = 2, selects 1 to 3 and leaves
// searchstart at 4; calling again without a reset starts at index 3 and gives m = 5. It does not
// wrap round at the end.
void wPicText::Findthetext()
{
    const QString text = EditField1()->toPlainText();
    const int from = std::max(0, searchstart - 1);
    // The text may have become shorter since searchstart was set; a start beyond its end counts as
    // not found.
    const int m = from > text.size() ? 0 : int(text.indexOf(searchtext, from, Qt::CaseInsensitive)) + 1;
    if (m < 1) {
        Beep();
        Dialogs::MsgBox(QStringLiteral("\"") + searchtext + QStringLiteral("\"\r could not be found."), this);
        return;
    }
    QTextCursor c(EditField1()->document());
    c.setPosition(m - 1);
    c.setPosition(m - 1 + int(searchtext.size()), QTextCursor::KeepAnchor);
    EditField1()->setTextCursor(c);
    HELDPOSITION = m - 1;
    HELDTEXT = searchtext;
    EditField1()->scrollLineToTop(m);
    EditField1()->setFocus();
    searchstart = m + int(searchtext.size());
}

bool wPicText::EditField1_MouseDown(int, int)
{
    findclose();
    return false;
}

// ---- Undo ---------------------------------------------------------------------------------

void wPicText::watchDocument()
{
    // The connection belongs to one document, so writePending calls this again for each new one.
    // By then m_pending is empty, so EditField1() does not start a second write.
    connect(EditField1()->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { documentChanged(position, removed, added); });
}

void wPicText::EditField1_SelChange()
{
    const QTextCursor c = EditField1()->textCursor();
    m_selStart = c.selectionStart();
    m_selLength = c.selectionEnd() - c.selectionStart();
    // An empty selection leaves the held text and position alone, so moving the caret after a
    // deletion does not lose what undo puts back.
    if (m_selLength > 0) {
        // Qt separates paragraphs in selectedText with U+2029; the held text keeps plain line
        // feeds.
        HELDTEXT = c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        HELDPOSITION = m_selStart;
    }
}

// Undo is armed when the held selection itself is removed or typed over,
// never by a plain click; it then covers what is typed in its place.
void wPicText::documentChanged(int position, int removed, int added)
{
    // Writing the listing, undoing and resizing also raise contentsChange, and must neither arm
    // nor disarm the undo.
    if (m_listing)
        return;
    // With three characters held at 5, typing "x" reports (5, 3, 1) and arms undo with m_typed =
    // 1; a following "y" reports (6, 0, 1), lies inside the typed stretch and makes it 2.
    if (m_selLength > 0 && removed >= m_selLength && position == m_selStart && position == HELDPOSITION) {
        ISDELETED = true;
        m_typed = added;
    } else if (ISDELETED && position >= HELDPOSITION && position <= HELDPOSITION + m_typed
               && position + removed <= HELDPOSITION + m_typed) {
        m_typed += added - removed;
    } else if (ISDELETED) {
        // An edit elsewhere: what undo would replace is no longer known.
        ISDELETED = false;
        m_typed = 0;
    }
    // An edit uses up the recorded selection; until EditField1_SelChange records another, no later
    // edit can pass for its removal.
    m_selLength = 0;
}

bool wPicText::_EDITUndo_Action()
{
    if (!ISDELETED)
        return false;
    const int caret = EditField1()->textCursor().selectionStart();
    // Replaces the typed text only as far as the caret, and never beyond it: held at 5 with two
    // typed, a caret at 7 gives 2, one at 3 or at 5 gives 0, a plain insertion.
    const int length = std::clamp(caret - HELDPOSITION, 0, m_typed);
    QTextCursor c(EditField1()->document());
    c.setPosition(HELDPOSITION);
    c.setPosition(HELDPOSITION + length, QTextCursor::KeepAnchor);
    // Putting the text back is no removal of the held selection.
    m_listing = true;
    c.insertText(HELDTEXT);
    m_listing = false;
    EditField1()->setTextCursor(c);
    EditField1()->viewport()->update();
    ISDELETED = false;
    m_typed = 0;
    return false;
}

// ---- Text size ------------------------------------------------------------------------------

void wPicText::EditField1_Open()
{
    EditField1()->setToolTip(QStringLiteral("Contextual (control-click) Menu for text size"));
}

bool wPicText::EditField1_ConstructContextualMenu(MenuItem *base)
{
    for (int size : textSizes)
        base->Append(new MenuItem(QString::number(size)));
    return true;
}

bool wPicText::EditField1_ContextualMenuAction(MenuItem *hitItem)
{
    const QString text = hitItem ? hitItem->Text() : QString();
    const int *found = std::find_if(std::begin(textSizes), std::end(textSizes),
                                    [&](int size) { return text == QString::number(size); });
    // No item or an unknown label gives 0: the sizes stay, but the selection still collapses to
    // its start.
    const int size = found == std::end(textSizes) ? 0 : *found;
    const int caret = EditField1()->textCursor().selectionStart();
    const int scroll = EditField1()->verticalScrollBar()->value();
    QTextCursor all(EditField1()->document());
    all.select(QTextCursor::Document);
    if (size > 0) {
        QTextCharFormat sized;
        sized.setProperty(QTextFormat::FontPixelSize, size);
        m_listing = true;
        // Merging changes the pixel size alone and keeps the other character formatting, such as
        // colours.
        all.mergeCharFormat(sized);
        m_listing = false;
    }
    QTextCursor back(EditField1()->document());
    back.setPosition(caret);
    EditField1()->setTextCursor(back);
    // Set after the cursor, since setTextCursor may scroll to make the caret visible.
    EditField1()->verticalScrollBar()->setValue(scroll);
    EditField1()->viewport()->update();
    return true;
}
