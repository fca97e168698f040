#include "platform/Dialogs.h"

#include "platform/QtDialogsBackend.h"

std::unique_ptr<DialogsBackend> &Dialogs::slot()
{
    static std::unique_ptr<DialogsBackend> installed;
    return installed;
}

std::unique_ptr<DialogsBackend> Dialogs::setBackend(std::unique_ptr<DialogsBackend> backend)
{
    std::unique_ptr<DialogsBackend> previous = std::move(slot());
    slot() = std::move(backend);
    return previous;
}

DialogsBackend &Dialogs::backend()
{
    if (!slot())
        slot() = std::make_unique<QtDialogsBackend>();
    return *slot();
}

void Dialogs::MsgBox(const QString &text, QWidget *parent)
{
    backend().messageBox(text, parent);
}

bool Dialogs::YesNo(const QString &text, QWidget *parent)
{
    return backend().yesNo(text, parent);
}

bool Dialogs::OkCancel(const QString &text, QWidget *parent)
{
    return backend().okCancel(text, parent);
}

MessageDialogButton Dialogs::ShowMessageDialog(const MessageDialog &d, QWidget *parent)
{
    return backend().messageDialog(d, parent);
}

QString Dialogs::GetOpenFile(const FileDialog &d, QWidget *parent)
{
    return backend().openFile(d, parent);
}

QString Dialogs::GetSaveFile(const FileDialog &d, QWidget *parent)
{
    return backend().saveFile(d, parent);
}

QString Dialogs::SelectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent)
{
    return backend().selectFolder(prompt, initialFolder, parent);
}

bool Dialogs::SelectColor(Color &c, const QString &prompt, QWidget *parent)
{
    const std::optional<Color> chosen = backend().selectColor(c, prompt, parent);
    if (!chosen)
        return false;
    c = *chosen;
    return true;
}
