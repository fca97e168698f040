// "Put All Files in Folder...": copies every media file of the open
// document and a copy of the document into one folder, then points the
// open document at the files it used before or at the copies.

#include "media/WmediaList.h"

#include "app/App.h"
#include "app/WMessage.h"
#include "media/MediaControls.h"
#include "media/MediaFiles.h"
#include "media/MediaRefs.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_prompts.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/TextHelpers.h"

#include <QLabel>

namespace {

const QChar CR(13);

bool same(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

void showProgress(const QString &text)
{
    QLabel *message = WMessage::Instance()->Message();
    MediaControls::setLabelText(message, text);
    message->repaint();
}

} // namespace

// Megabytes of the listed files; a web address counts as 456 bytes.
double WmediaList::totalSize() const
{
    double total = 0;
    for (int row = 0; row < m_ListBox1->ListCount(); ++row) {
        const QString status = m_ListBox1->Cell(row, ColStatus);
        if (same(status, "Nil"))
            continue;
        total += same(status, "N/A") ? 456.0 / 1048576.0 : MediaRefs::sizeOf(m_ListBox1->Cell(row, ColSize));
    }
    return total;
}

// The questions before anything is copied; folder is the chosen one.
bool WmediaList::copyChecks(FolderItemPtr &folder)
{
    if (!isNOTdb) {
        Dialogs::MsgBox(QStringLiteral("db media does not copy to folder; ") + CR
                        + QStringLiteral("Load Records into memory to use this feature."));
        return false;
    }
    const QString total = QStringLiteral("Total file size = ") + Str(totalSize()) + QStringLiteral("  MB");
    if (numberNils > 0) {
        Dialogs::MsgBox(QStringLiteral("Files Not Found will not be copied.") + CR + total);
        return false;
    }
    if (!Dialogs::OkCancel(total))
        return false;
    const QString chosen = Dialogs::SelectFolder(QString(), QString(), this);
    if (chosen.isEmpty())
        return false;
    folder = std::make_shared<FolderItem>(chosen);
    if (same(folder->Name(), "Desktop")) {
        Dialogs::MsgBox(QStringLiteral("Can not put items on the Desktop (could be messy)"));
        return false;
    }
    if (!App::f || App::fname.isEmpty())
        return true;
    // The copy of the document must never replace the open document's own file.
    const FolderItemPtr copy = folder->Child(App::fname);
    if (!copy || *copy == *App::f) {
        Dialogs::MsgBox(QStringLiteral("The copy of the document would replace the open document: choose another folder."));
        return false;
    }
    return !copy->Exists()
           || Dialogs::YesNo(QStringLiteral("A file named ") + App::fname
                             + QStringLiteral(" is already in that folder. Replace it with the copy of the document?"));
}

void WmediaList::PBMakeFiles_Action()
{
    FolderItemPtr folder;
    if (!copyChecks(folder))
        return;
    using RecordsModule::getfileinfodic;
    const auto before = getfileinfodic; // what "Original" restores
    WMessage *progress = WMessage::Instance();
    showProgress(QStringLiteral("copying file..."));
    progress->wakeup();

    const int n = m_ListBox1->ListCount();
    QStringList failed;
    for (int j = 0; j < n; ++j) {
        if (same(m_ListBox1->Cell(j, ColKind), "w") || same(m_ListBox1->Cell(j, ColStatus), "Nil"))
            continue;
        const QString name = m_ListBox1->Cell(j, ColName);
        showProgress(QStringLiteral("copying file...") + name + QStringLiteral("  (") + QString::number(j + 1)
                     + QStringLiteral(" of ") + QString::number(n) + QLatin1Char(')'));
        const MediaFiles::CopyResult copy = MediaFiles::copyInto(FolderItem(m_ListBox1->Cell(j, ColPath)), *folder);
        if (!copy.ok) {
            failed << name; // its reference keeps pointing at the file it named
            continue;
        }
        getfileinfodic.SetValue(
            MediaRefs::fileInfoKey(m_ListBox1->Cell(j, ColKey), m_ListBox1->Cell(j, ColKind), name), copy.path);
    }
    if (App::f && !App::fname.isEmpty()) {
        showProgress(QStringLiteral("copying ZORV file:  ") + App::fname + QStringLiteral(" ....wait..."));
        copyfile = folder->Child(App::fname);
        App::iSiTaMediaCopy = true;
        App::Savethefile(*copyfile);
        App::iSiTaMediaCopy = false; // also when the save failed
    }
    progress->Close();
    if (!failed.isEmpty())
        Dialogs::MsgBox(QString::number(failed.size()) + QStringLiteral(" file(s) could not be copied and keep their "
                                                                          "original place: ")
                        + failed.join(QStringLiteral(", ")));

    if (RecordsModule::wfilehaschanged(RecordsModule::PromptOriginalOrCopies) == -1) {
        App::theFileIsChanged = true;
        setmeup();
    } else {
        getfileinfodic = before;
    }
}
