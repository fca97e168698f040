#include "platform/ListingArea.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>

ListingArea::ListingArea(QWidget *parent) : TextAreaHooks<QPlainTextEdit>(parent) {}

void ListingArea::setDocumentWritten(QTextDocument *document, const std::function<void()> &write)
{
    // Written before the area sees it: the area then takes the whole text
    // as one change and lays nothing out until it is shown.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    write();
    QTextDocument *old = this->document();
    const bool ours = old != document && old->parent() == this;
    setDocument(document);
    if (ours)
        delete old;
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
}

void ListingArea::scrollLineToTop(int position)
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return;
    // Only this paragraph is laid out to find the line within it; the lines
    // above count as the area has counted them so far, as its scroll bar does.
    int line = 0;
    if (QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0)
        line = layout->lineForTextPosition(position - block.position()).lineNumber();
    verticalScrollBar()->setValue(block.firstLineNumber() + std::max(0, line));
}

void ListingArea::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasHtml() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor c = textCursor();
    c.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
    setTextCursor(c);
}
