/*
 * Adds event callbacks to Qt's line edit and a length limit for edits the user makes. Qt's change
 * signals are turned into TextChange and SelChange, and key and focus events into KeyDown,
 * GotFocus and LostFocus. The limit works through state shared with the validator: the text as of
 * the last change, and a flag that is set while code replaces the text.
 */
#include "platform/TextField.h"

#include "platform/ControlEvents.h"
#include "platform/Keyboard.h"

#include <QKeyEvent>
#include <QValidator>

// Refuses an edit by the user that makes the text longer than the field's
// limit. Qt validates only what the user types or pastes, never setText.
class LimitValidator : public QValidator {
public:
    explicit LimitValidator(TextField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        if (m_field->m_byCode)
            return Acceptable;
        // With a limit of 5 and 8 characters set by code, deleting to 7 passes because the text
        // does not grow, while a ninth character is refused.
        const int limit = m_field->LimitText();
        const bool grows = input.size() > m_field->m_lastText.size();
        return limit > 0 && grows && input.size() > limit ? Invalid : Acceptable;
    }

private:
    TextField *m_field;
};

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new LimitValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_lastText = text();
        ControlEvents::raise(TextChange);
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { ControlEvents::raise(SelChange); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { ControlEvents::raise(SelChange); });
}

void TextField::setText(const QString &text)
{
    m_byCode = true;
    QLineEdit::setText(text);
    m_byCode = false;
}

int TextField::SelStart() const
{
    // Qt's selectionStart() is -1 without a selection, so the cursor stands in.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextField::SelLength() const
{
    return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
}

void TextField::setSelStart(int start)
{
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

void TextField::setSelLength(int length)
{
    const int start = SelStart();
    // The selection is cut at the text's end: start 7 and length 5 in 10 characters select 3.
    setSelection(start, std::clamp(length, 0, static_cast<int>(text().size()) - start));
}

void TextField::setTextSize(int points)
{
    ControlEvents::setTextSize(this, points);
}

void TextField::setBold(bool bold)
{
    ControlEvents::setBold(this, bold);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (ControlEvents::raise(KeyDown, Keyboard::keyText(*event)))
        return;
    QLineEdit::keyPressEvent(event);
}

void TextField::focusInEvent(QFocusEvent *event)
{
    // Qt may select the whole text on focus, so it goes first and a GotFocus handler has the last
    // word.
    QLineEdit::focusInEvent(event);
    ControlEvents::raise(GotFocus);
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    ControlEvents::raise(LostFocus);
}
