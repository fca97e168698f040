#include "platform/TextArea.h"

#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>

TextArea::TextArea(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(true);
    viewport()->installEventFilter(this);
}

void TextArea::setTextSize(int pixels)
{
    QFont f = Graphics::makeFont(QString(), pixels);
    setFont(f);
    document()->setDefaultFont(f);
}

void TextArea::setAllTextColor(const QColor &color)
{
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setForeground(color);
    all.mergeCharFormat(f);
    setTextColor(color);
}

void TextArea::setDocumentWritten(QTextDocument *document, const std::function<void()> &write)
{
    // The caret of an empty document stands at 0, where the writing starts,
    // and is carried along to the end. Without a page size the document's
    // layout ignores the writing; given the size back, it sees a whole new
    // document, which it lays out lazily. Placing the caret afterwards instead
    // would lay out every line before it at once.
    // The control deletes its own first document; one made for the area
    // (its child) would otherwise stay until the area goes.
    QTextDocument *old = this->document();
    const bool ours = old != document && old->parent() == this;
    setDocument(document);
    if (ours)
        delete old;
    const QSizeF page = document->pageSize();
    document->setPageSize(QSizeF(0, 0)); // a null size (the default one is -1 x -1)
    write();
    document->setPageSize(page);
}

bool TextArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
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
    return QTextEdit::eventFilter(watched, event);
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if (KeyDown) {
        const QString key = Keyboard::keyText(*event);
        bool taken = false;
        Application::guarded([&] { taken = KeyDown(key); });
        if (taken)
            return;
    }
    QTextEdit::keyPressEvent(event);
}
