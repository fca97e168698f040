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
    if (isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor c = textCursor();
    const int from = c.selectionStart();
    if (source->hasHtml())
        c.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
    else if (const QString text = source->text(); !text.isNull())
        c.insertFragment(QTextDocumentFragment::fromPlainText(text));
    forgetStaleLines(from, c.position());
    setTextCursor(c);
    // The paragraphs below may have moved while only the changed ones were
    // laid out again.
    viewport()->update();
}

void ListingArea::forgetStaleLines(int from, int to)
{
    // A drop inserts inside an edit block, which tells the layout of the
    // change only when it closes; until then a changed paragraph keeps the
    // lines of its old text, and showing the caret asks them for a position
    // they do not reach. Without lines, a paragraph is laid out anew from
    // its text when it is next asked. Paragraphs between the two ends are
    // new and were never laid out.
    for (const QTextBlock &block : {document()->findBlock(from), document()->findBlock(to)})
        if (block.isValid())
            block.layout()->clearLayout();
}
