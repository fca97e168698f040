#pragma once
// A multi-line styled text area for long listings: it lays out only the
// paragraphs it shows (and those a caret or selection is moved to), so a
// listing of many thousand lines is shown, searched and scrolled at once.
// Its vertical scroll position counts lines, not pixels. TextAreaHooks
// gives its press and key hooks, its text and text size.

#include "platform/TextAreaHooks.h"

#include <QPlainTextEdit>

#include <functional>

class ListingArea : public TextAreaHooks<QPlainTextEdit> {
public:
    explicit ListingArea(QWidget *parent = nullptr);

    // Fills document (empty, made for the area or its child) with write and
    // makes it the area's document, deleting the one it held when that was
    // its child; the caret ends after what was written.
    void setDocumentWritten(QTextDocument *document, const std::function<void()> &write);
    // Scrolls so that the line holding the character position is the first
    // one shown.
    void scrollLineToTop(int position);

protected:
    // Pasted or dropped styled text keeps its styles, as in the other text
    // areas; the caret is then shown from the changed text's own lines.
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Drops the lines laid out for the old text of the paragraphs holding
    // positions from and to.
    void forgetStaleLines(int from, int to);
};
