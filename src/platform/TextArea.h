#pragma once
// A multi-line styled text area. Text sizes are pixel sizes. A press goes to
// MouseDown first (true: taken, the area does not see it); a key goes to
// KeyDown first (true: taken, the key is not typed).

#include <QTextEdit>

#include <functional>

class TextArea : public QTextEdit {
public:
    explicit TextArea(QWidget *parent = nullptr);

    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;
    std::function<bool(const QString &key)> KeyDown;

    // The text; with CR line ends when the area is set to give them.
    QString Text() const
    {
        QString text = toPlainText();
        if (m_crLineEnds)
            text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        return text;
    }
    void setCRLineEnds(bool cr) { m_crLineEnds = cr; }
    void setText(const QString &text) { setPlainText(text); }
    // The text size of the whole area (and of text typed later).
    void setTextSize(int pixels);
    // The colour of all the text (and of text typed later).
    void setAllTextColor(const QColor &color);
    // Makes document (empty) the area's document and has write fill it; the
    // caret ends after what was written. The text is laid out a piece at a
    // time as the event loop runs (or as far as something asks for), never
    // all at once here: a listing of a million lines is handed over in the
    // time it takes to write it. A document the area held as its child is
    // deleted.
    void setDocumentWritten(QTextDocument *document, const std::function<void()> &write);
    // Whether the tab key is typed as text (otherwise it moves the focus).
    void setAcceptTabs(bool accept) { setTabChangesFocus(!accept); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_crLineEnds = false;
};
