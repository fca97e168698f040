#include "platform/TextArea.h"

#include <QTextCursor>

TextArea::TextArea(QWidget *parent) : TextAreaHooks<QTextEdit>(parent)
{
    setAcceptRichText(true);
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
    // The control deletes its own first document; one made for the area
    // (its child) would otherwise stay until the area goes.
    QTextDocument *old = this->document();
    const bool ours = old != document && old->parent() == this;
    setDocument(document);
    if (ours)
        delete old;
    // The caret of an empty document stands at 0, where the writing starts,
    // and is carried along to the end. Without a page size the document's
    // layout ignores the writing; given the size back, it sees a whole new
    // document, which it lays out lazily. Placing the caret afterwards instead
    // would lay out every line before it at once.
    const QSizeF page = document->pageSize();
    document->setPageSize(QSizeF(0, 0)); // a null size (the default one is -1 x -1)
    write();
    document->setPageSize(page);
}
