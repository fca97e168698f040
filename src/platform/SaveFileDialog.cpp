/*
 * Holds back an accept that would replace an existing file until the user agrees. accept() passes
 * on at once whatever needs no question, and otherwise queues askToReplace(), which calls the base
 * accept itself on Yes. m_asking spans both steps, so a second accept meanwhile queues no second
 * box.
 */
#include "platform/SaveFileDialog.h"

#include "platform/QtDialogsBackend.h"
#include "platform/ShownName.h"

#include <QPointer>

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    const QFileInfo chosen(files.value(0));
    if (testOption(DontConfirmOverwrite) || files.size() != 1 || !chosen.exists() || chosen.isDir()) {
        QFileDialog::accept();
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    QMetaObject::invokeMethod(
        this, [this, path = chosen.absoluteFilePath()] { askToReplace(path); }, Qt::QueuedConnection);
}

void SaveFileDialog::askToReplace(const QString &path)
{
    const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                 .arg(ShownName(font()).cut(QFileInfo(path).fileName()));
    // The box is the dialog's child: it goes with the dialog, should another
    // window close that while the box waits.
    QPointer<QMessageBox> box =
        QtDialogsBackend::buildPlainBox(question, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, this)
            .release();
    box->setWindowTitle(windowTitle());
    box->setDefaultButton(QMessageBox::No);
    // exec() runs an event loop in which the dialog can be deleted, so no member may be touched
    // before this pointer is checked.
    const QPointer<SaveFileDialog> self(this);
    const bool replace = box->exec() == QMessageBox::Yes;
    if (!self)
        return;
    delete box.data();
    m_asking = false;
    // The answer holds only for the file asked about; the selection may have changed meanwhile.
    if (!replace || selectedFiles().value(0) != path)
        return;
    // Keeps the base class from asking again; resetting it afterwards lets the next accept ask.
    setOption(DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(DontConfirmOverwrite, false);
}
