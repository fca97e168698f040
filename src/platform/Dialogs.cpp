#include "platform/Dialogs.h"

#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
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
    backend().messageBox(text, QString(), parent);
}

void Dialogs::MsgBox(const QString &text, const QString &explanation, QWidget *parent)
{
    backend().messageBox(text, explanation, parent);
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

bool Dialogs::PageSetup(PrinterSetup &setup, QWidget *parent)
{
    return backend().pageSetup(setup, parent);
}

std::unique_ptr<PrinterGraphics> Dialogs::OpenPrinterDialog(PrinterSetup &setup, QWidget *parent)
{
    if (!backend().printDialog(setup, parent))
        return nullptr;
    std::unique_ptr<PrinterGraphics> g = setup.makeGraphics();
    auto *paged = dynamic_cast<PagedPrinterGraphics *>(g.get());
    if (paged && !paged->isActive())
        return nullptr;
    return g;
}
