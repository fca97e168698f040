#pragma once
// A multi-line styled text area (TextAreaHooks gives its press and key
// hooks, its text and text size).
//
// It is a QTextEdit; long listings use ListingArea, a QPlainTextEdit.

#include "platform/TextAreaHooks.h"

#include <QTextEdit>

#include <functional>

class TextArea : public TextAreaHooks<QTextEdit> {
public:
    explicit TextArea(QWidget *parent = nullptr);

    // The colour of all the text (and of text typed later).
    void setAllTextColor(const QColor &color);
    // Makes document (empty) the area's document and has write fill it; the
    // caret ends after what was written. The text is laid out a piece at a
    // time as the event loop runs (or as far as something asks for), never
    // all at once here: a listing of a million lines is handed over in the
    // time it takes to write it. A document the area held as its child is
    // deleted.
    void setDocumentWritten(QTextDocument *document, const std::function<void()> &write);
};
