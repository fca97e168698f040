#pragma once
// The dialogs backend of the tests: nothing is shown and nobody waits.
// A test queues the answers the user would give, in order; every dialog
// the program shows is recorded with its texts for the test to read.
//
// A plain message box needs no answer. Any other dialog takes the next
// queued answer when it fits; without one, or with an answer of another
// kind waiting, the dialog is unexpected: it is reported through the
// failure handler and answered as cancelled (OK where it has no cancel), and
// the waiting answer stays queued. Answering a message dialog with a button
// it does not show is reported the same way.
//
// The static functions act on the installed scripted backend, installing a
// fresh one when another backend is in place.

#include "platform/Dialogs.h"

#include <QList>
#include <functional>

// What the test saw of one dialog.
struct ShownDialog {
    enum class Kind {
        MessageBox, YesNo, OkCancel, MessageDialog, OpenFile, SaveFile, SelectFolder, SelectColor, PageSetup,
        Print
    };

    Kind kind = Kind::MessageBox;
    QString title;
    QString message;      // the text, the message, or a file or folder dialog's prompt
    QString explanation;  // message dialogs and message boxes
    QStringList buttons;  // captions of the visible buttons: action, alternate, cancel
    MessageDialog::Icon icon = MessageDialog::None;
    QString suggestedName; // save dialogs
    QString folder;        // the starting folder of file and folder dialogs
    QStringList filters;
    Color color;           // the colour picker's starting colour
    bool sheet = false;    // shown over a parent window

    // One line naming the kind and every text shown, for failure reports.
    QString text() const;
};

class ScriptedDialogs : public DialogsBackend {
public:
    using FailureHandler = std::function<void(const QString &)>;

    // Queue one answer.
    static void answerButton(MessageDialogButton button);
    static void answerYes(bool yes); // Yes/No, OK/Cancel, page setup and print: true for Yes or OK
    static void answerPath(const QString &absolutePath); // open, save, select folder
    static void answerColor(const Color &c);
    static void answerCancel(); // file, folder and colour dialogs, message dialog with cancel
    // The next dialog shown (a message box included) stays open while the
    // user acts in other windows: action runs inside a loop of the dialog's
    // own, as a real dialog's, before the dialog takes its answer.
    static void whileOpen(std::function<void()> action);

    // The dialogs shown since the last clear, oldest first.
    static const QList<ShownDialog> &shown();
    // The message (or text) of the last dialog shown; empty when none was.
    static QString lastMessage();
    // The messages of all dialogs shown, in order.
    static QStringList messages();
    // Answers queued and not yet used, described for a failure report.
    static QStringList pendingAnswers();
    // Forgets the record and the queued answers.
    static void clear();

    // Where unexpected dialogs are reported; returns the previous handler.
    static FailureHandler setFailureHandler(FailureHandler handler);
    // The installed scripted backend.
    static ScriptedDialogs &current();

    void messageBox(const QString &text, const QString &explanation, QWidget *parent) override;
    bool yesNo(const QString &text, QWidget *parent) override;
    bool okCancel(const QString &text, QWidget *parent) override;
    MessageDialogButton messageDialog(const MessageDialog &d, QWidget *parent) override;
    QString openFile(const FileDialog &d, QWidget *parent) override;
    QString saveFile(const FileDialog &d, QWidget *parent) override;
    QString selectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent) override;
    std::optional<Color> selectColor(const Color &start, const QString &prompt, QWidget *parent) override;
    bool pageSetup(PrinterSetup &setup, QWidget *parent) override;
    bool printDialog(PrinterSetup &setup, QWidget *parent) override;

private:
    struct Answer {
        enum class Kind { Button, Confirm, Path, Color, Cancel };
        explicit Answer(Kind k) : kind(k) {}
        Kind kind;
        MessageDialogButton button = MessageDialogButton::Action;
        bool yes = false;
        QString path;
        QColor color;
        QString text() const;
    };

    void queue(Answer a);
    // Records d and runs the action queued to run while it is open.
    void record(const ShownDialog &d);
    // The next answer when it is of one of the given kinds (and is then
    // taken off the queue); otherwise reports the dialog and gives nothing.
    std::optional<Answer> take(const ShownDialog &d, std::initializer_list<Answer::Kind> fitting);
    void reportUnexpected(const ShownDialog &d, const QString &why);
    bool confirm(const ShownDialog &d);
    QString pathAnswer(const ShownDialog &d);

    QList<Answer> m_answers;
    std::function<void()> m_whileOpen;
    QList<ShownDialog> m_shown;
    FailureHandler m_failure;
};
