#pragma once
// The program's own dialogs (Qt's widgets, shown for real, so a question
// stays open with its nested event loop while the explorer goes on in other
// windows), with a fence around the scratch folder: every file and folder
// dialog opens inside it, and a path one returns that lies outside it is
// refused (read as cancelled), as is a print into a file outside it. The
// explorer never makes the program write anywhere else.

#include "platform/Dialogs.h"

#include <QString>
#include <functional>
#include <memory>

class ScratchDialogs : public DialogsBackend {
public:
    ScratchDialogs(std::unique_ptr<DialogsBackend> inner, const QString &scratch);

    // True when path (existing or not) lies inside the scratch folder.
    bool inside(const QString &path) const;
    // Told of every path a file or folder dialog returned: the dialog's
    // title, the path, and whether it was refused.
    using Listener = std::function<void(const QString &title, const QString &path, bool refused)>;
    void setAnswerListener(Listener listener) { m_answered = std::move(listener); }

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
    FileDialog fenced(const FileDialog &d) const;
    QString checked(const QString &title, const QString &path) const;

    std::unique_ptr<DialogsBackend> m_inner;
    QString m_scratch; // canonical, no trailing slash
    Listener m_answered;
};
