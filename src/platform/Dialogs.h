#pragma once
// The one door to the system's dialogs: message boxes, the three-button
// message dialog, yes/no and OK/cancel questions, open, save and
// select-folder dialogs and the colour picker. Feature code calls these
// static functions and never a Qt dialog; what actually shows them is a
// replaceable backend (Qt's widgets in the program, a script in tests).
//
// A non-null parent shows the dialog as a sheet: modal to that window only.
// Every call still blocks until the user has answered. Meanwhile the other
// windows stay live and may close the parent's window or replace the
// document: the window then outlives the call (QuestionScope), and the
// answer reads as cancelled (Cancel, No, false, an empty path, no colour).
// Nothing is shown over a window that has closed: such a call reads as
// cancelled at once.

#include "platform/Color.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class PrinterGraphics;
class PrinterSetup;
class QWidget;

// The buttons of a message dialog, as the caller learns which was pressed.
enum class MessageDialogButton { Action, Alternate, Cancel };

// One button of a message dialog: its caption and whether it is shown.
struct MessageDialogButtonSpec {
    QString Caption{};
    bool Visible = false;
};

// A modal question with an icon, a message, an explanation and up to three
// buttons. The action button is the default (Return); the cancel button
// answers Escape. Cancel and alternate are hidden unless made visible.
struct MessageDialog {
    // The integer codes are the ones callers store and pass around.
    enum Icon { None = -1, Note = 0, Caution = 1, Stop = 2, Question = 3 };

    Icon icon = Note;
    QString Title{};
    QString Message{};
    QString Explanation{};
    MessageDialogButtonSpec ActionButton{QStringLiteral("OK"), true};
    MessageDialogButtonSpec AlternateActionButton{QString(), false};
    MessageDialogButtonSpec CancelButton{QStringLiteral("Cancel"), false};
};

// What an open or save dialog shows. Filters are Qt name filters such as
// "Timeline document (*.zorv)"; the first one is selected.
struct FileDialog {
    QString Title{};
    QString PromptText{};          // the label of the name field
    QString ActionButtonCaption{}; // empty: the platform's own ("Open", "Save")
    QString SuggestedFileName{};   // save dialogs only
    QString InitialDirectory{};    // empty: wherever the platform starts
    QStringList Filters{};
};

// What actually shows dialogs. The program uses QtDialogsBackend; tests
// install ScriptedDialogs. Paths are absolute; empty means cancelled.
class DialogsBackend {
public:
    virtual ~DialogsBackend() = default;
    // explanation: the smaller text under the message; empty for none.
    virtual void messageBox(const QString &text, const QString &explanation, QWidget *parent) = 0;
    virtual bool yesNo(const QString &text, QWidget *parent) = 0;
    virtual bool okCancel(const QString &text, QWidget *parent) = 0;
    virtual MessageDialogButton messageDialog(const MessageDialog &d, QWidget *parent) = 0;
    virtual QString openFile(const FileDialog &d, QWidget *parent) = 0;
    virtual QString saveFile(const FileDialog &d, QWidget *parent) = 0;
    virtual QString selectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent) = 0;
    // Returns the chosen colour, or nothing when the user cancelled.
    virtual std::optional<Color> selectColor(const Color &start, const QString &prompt, QWidget *parent) = 0;
    // The page setup and print dialogs work on the setup's printer; true
    // when the user confirmed.
    virtual bool pageSetup(PrinterSetup &setup, QWidget *parent) = 0;
    virtual bool printDialog(PrinterSetup &setup, QWidget *parent) = 0;
};

class Dialogs {
public:
    // A message with an OK button.
    static void MsgBox(const QString &text, QWidget *parent = nullptr);
    // The same with an explanation under the message (why something failed).
    static void MsgBox(const QString &text, const QString &explanation, QWidget *parent = nullptr);
    // A question with Yes and No buttons; true for Yes. One that ends
    // unanswered (its window closed or hidden, the document replaced)
    // reads as No, or as unanswered where No is the answer that acts.
    static bool YesNo(const QString &text, QWidget *parent = nullptr, bool unanswered = false);
    // A message with OK and Cancel buttons; true for OK.
    static bool OkCancel(const QString &text, QWidget *parent = nullptr);
    // Shows the dialog and returns the button pressed.
    static MessageDialogButton ShowMessageDialog(const MessageDialog &d, QWidget *parent = nullptr);
    // The chosen existing file's absolute path, or empty when cancelled.
    static QString GetOpenFile(const FileDialog &d, QWidget *parent = nullptr);
    // The absolute path to save to, or empty when cancelled. Overwriting an
    // existing file has been confirmed by the user.
    static QString GetSaveFile(const FileDialog &d, QWidget *parent = nullptr);
    // The chosen folder's absolute path, or empty when cancelled.
    static QString SelectFolder(const QString &prompt, const QString &initialFolder = QString(),
                                QWidget *parent = nullptr);
    // The colour picker, starting from c. True when the user confirmed (c is
    // then the choice); false when cancelled, and c keeps the starting colour.
    static bool SelectColor(Color &c, const QString &prompt, QWidget *parent = nullptr);
    // The page setup dialog on setup; true when the user confirmed it.
    static bool PageSetup(PrinterSetup &setup, QWidget *parent = nullptr);
    // The print dialog on setup: the printer's graphics, the job open on its
    // first page, or null when the user cancelled (or the printer could not
    // be opened). The job ends when the graphics are destroyed.
    static std::unique_ptr<PrinterGraphics> OpenPrinterDialog(PrinterSetup &setup, QWidget *parent = nullptr);

    // Replaces the backend and hands back the previous one (null when none
    // was installed). Installing null restores the default.
    static std::unique_ptr<DialogsBackend> setBackend(std::unique_ptr<DialogsBackend> backend);
    // The installed backend; Qt's when nothing else was installed.
    static DialogsBackend &backend();

private:
    static std::unique_ptr<DialogsBackend> &slot();
};
