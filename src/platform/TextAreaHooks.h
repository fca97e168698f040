#pragma once
// What the program's multi-line text areas share over either of Qt's
// editors (QTextEdit, QPlainTextEdit). Text sizes are pixel sizes. A press
// goes to MouseDown first (true: taken, the area does not see it); a key
// goes to KeyDown first (true: taken, the key is not typed).

#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

#include <functional>

template <class Editor>
class TextAreaHooks : public Editor {
public:
    explicit TextAreaHooks(QWidget *parent) : Editor(parent)
    {
        this->setTabChangesFocus(true);
        this->viewport()->installEventFilter(this);
    }

    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;
    std::function<bool(const QString &key)> KeyDown;

    // The text; with CR line ends (for paragraph and line breaks alike) when
    // the area is set to give them.
    QString Text() const
    {
        QString text = this->toPlainText();
        if (m_crLineEnds)
            text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        return text;
    }
    void setCRLineEnds(bool cr) { m_crLineEnds = cr; }
    void setText(const QString &text) { this->setPlainText(text); }
    // The text size of the whole area (and of text typed later).
    void setTextSize(int pixels)
    {
        const QFont f = Graphics::makeFont(QString(), pixels);
        this->setFont(f);
        this->document()->setDefaultFont(f);
    }
    // Whether the tab key is typed as text (otherwise it moves the focus).
    void setAcceptTabs(bool accept) { this->setTabChangesFocus(!accept); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == this->viewport()) {
            if (event->type() == QEvent::MouseButtonPress && MouseDown) {
                const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
                bool taken = false;
                Application::guarded([&] { taken = MouseDown(p.x(), p.y()); });
                if (taken)
                    return true;
            } else if (event->type() == QEvent::MouseButtonRelease && MouseUp) {
                const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
                Application::guarded([&] { MouseUp(p.x(), p.y()); });
            }
        }
        return Editor::eventFilter(watched, event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (KeyDown) {
            const QString key = Keyboard::keyText(*event);
            bool taken = false;
            Application::guarded([&] { taken = KeyDown(key); });
            if (taken)
                return;
        }
        Editor::keyPressEvent(event);
    }

private:
    bool m_crLineEnds = false;
};
