#pragma once
// The one-line text field. Its events run on every change, whether the user
// or code made it: setting Text raises TextChange, and moving the insertion
// point or the selection (also by setting Text) raises SelChange.
//
// LimitText bounds what the user can type or paste, never text set by code:
// a name loaded from a document keeps all its characters even when it is
// longer than the limit, and the user can still shorten it.

#include <QLineEdit>
#include <functional>

class LimitValidator;

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    // Text set by code passes no limit.
    void setText(const QString &text);
    // 0 is no limit.
    int LimitText() const { return m_limit; }
    void setLimitText(int characters) { m_limit = characters; }
    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnly(bool readOnly) { QLineEdit::setReadOnly(readOnly); }
    // The insertion point or the start of the selection, and its length.
    int SelStart() const;
    int SelLength() const;
    void setSelStart(int start);
    void setSelLength(int length);
    QString SelText() const { return selectedText(); }
    void setTextSize(int points);
    void setBold(bool bold);

    // ---- Events ------------------------------------------------------------
    std::function<void()> TextChange;
    std::function<void()> SelChange;
    // A key typed in the field, before the field acts on it; true keeps it
    // from the field.
    std::function<bool(const QString &key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class LimitValidator;
    int m_limit = 0;
    QString m_lastText;     // the text before the edit under way (Qt's text() already holds the edit)
    bool m_byCode = false;  // setText is under way
};
