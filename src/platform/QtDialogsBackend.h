#pragma once
// The program's dialogs on Qt's widgets. The builders return dialogs that
// have not been shown, so their make-up can be checked without a user.

#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <memory>

class QtDialogsBackend : public DialogsBackend {
public:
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

    // The message dialog as a QMessageBox: visible buttons with their
    // captions, the action button as default, the cancel button on Escape.
    static std::unique_ptr<QMessageBox> buildMessageBox(const MessageDialog &d, QWidget *parent);
    // The box of MsgBox, yes/no and ok/cancel: one text, standard buttons.
    static std::unique_ptr<QMessageBox> buildPlainBox(const QString &text, QMessageBox::Icon icon,
                                                      QMessageBox::StandardButtons buttons, QWidget *parent);
    // Which of the dialog's buttons closed the box.
    static MessageDialogButton pressedButton(const QMessageBox &box);
    // An open (AcceptOpen) or save (AcceptSave) dialog, not yet shown.
    static std::unique_ptr<QFileDialog> buildFileDialog(const FileDialog &d, QFileDialog::AcceptMode mode,
                                                        QWidget *parent);
    // Texts come with carriage returns as line breaks; Qt breaks at '\n'.
    static QString displayText(const QString &text);
    // The extension a save dialog adds to a bare name: the first one the
    // first filter lists, or empty when that filter takes any name.
    static QString defaultSuffix(const QStringList &filters);

private:
    // Runs the dialog; the absolute path chosen, or empty.
    static QString chosenPath(std::unique_ptr<QFileDialog> dialog);
};
