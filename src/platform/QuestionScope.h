#pragma once
// A question open: a nested loop run on behalf of a window, for a dialog
// shown over it or over one of its controls, or for a window shown modally
// within it. While one runs, every other window stays live, and a command
// there may close the window that asked or replace the document.
//
// Such a window closes for the program at once (Event_Close as usual; it
// leaves every list and hides, and its dialogs are ended, rejected), but it
// is deleted only once the last question held in it, or in a window it
// holds as a child (drawers, sheets), has returned: the code after the
// question still runs on it. That code learns from finished() that its
// window or its document went, and takes its cancel path.

#include <QPointer>
#include <vector>

class QWidget;
class Window;

class QuestionScope {
public:
    // asker: the widget the loop runs over (null for none): it holds asker's
    // window and every window above it. owner: a window the loop serves
    // without holding it as a child (a modal window's owner).
    explicit QuestionScope(QWidget *asker, Window *owner = nullptr);
    ~QuestionScope();
    QuestionScope(const QuestionScope &) = delete;
    QuestionScope &operator=(const QuestionScope &) = delete;

    // A window that was open when the question began has closed or gone,
    // or the document was replaced meanwhile.
    bool finished() const;
    // The question would be asked over a window that had already closed.
    bool overClosedWindow() const;

    // The program's document was replaced (new, opened, reverted): the
    // questions open at this moment were about the one that went.
    static void documentReplaced();

private:
    struct Held {
        QPointer<Window> window;
        bool wasOpen; // open when the question began
    };
    void hold(QWidget *from);

    std::vector<Held> m_windows;
    unsigned m_document; // documents replaced before the question began
};
