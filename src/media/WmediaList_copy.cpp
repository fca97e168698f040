// "Put All Files in Folder...": copies every media file of the open
// document and a copy of the document into one folder, then points the
// open document at the files it used before or at the copies.

#include "media/WmediaList.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "app/FileTypes.h"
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
#include <QStringList>

namespace {

using TextChars::CR;

void showProgress(const QString &text)
{
    QLabel *message = WMessage::Instance()->Message();
    MediaControls::setLabelText(message, text);
    message->repaint();
}

// The file the copy of the document is written to: a document file's name,
// also after a merge.
QString documentCopyName()
{
    return FileTypes::documentFileName(App::fname);
}

} // namespace

// A document may name any file as its media: only a file whose content is
// the kind its entry says is copied, the check Launch makes too.
std::vector<int> WmediaList::copiedRows(QStringList &refused) const
{
    std::vector<int> rows;
    for (int row = 0; row < m_ListBox1->ListCount(); ++row) {
        if (sameText(m_ListBox1->Cell(row, ColKind), "w") || sameText(m_ListBox1->Cell(row, ColStatus), "Nil"))
            continue;
        const QString why = MediaFiles::kindRefusal(m_ListBox1->Cell(row, ColKind), m_ListBox1->Cell(row, ColPath));
        if (why.isEmpty())
            rows.push_back(row);
        else
            refused << m_ListBox1->Cell(row, ColName) + QStringLiteral(": ") + why;
    }
    return rows;
}

// What a copy takes from each row: the file, its kind, and the entry it
// stands for.
std::vector<QStringList> WmediaList::copiedCells(const std::vector<int> &rows) const
{
    std::vector<QStringList> cells;
    for (const int row : rows)
        cells.push_back({m_ListBox1->Cell(row, ColName), m_ListBox1->Cell(row, ColPath), m_ListBox1->Cell(row, ColKind),
                         m_ListBox1->Cell(row, ColKey)});
    return cells;
}

// Megabytes of the files copied; a listed web address counts as 456 bytes.
double WmediaList::totalSize(const std::vector<int> &rows) const
{
    double total = 0;
    for (const int row : rows)
        total += MediaRefs::sizeOf(m_ListBox1->Cell(row, ColSize));
    for (int row = 0; row < m_ListBox1->ListCount(); ++row)
        if (sameText(m_ListBox1->Cell(row, ColStatus), "N/A"))
            total += 456.0 / 1048576.0;
    return total;
}

// Each file with its size, so that the user sees what leaves for the
// folder, then the files that stay where they are, then the total.
QString WmediaList::copyQuestion(const std::vector<int> &rows, const QStringList &refused) const
{
    constexpr int kShown = 30;
    QStringList lines{QStringLiteral("These files and a copy of the document go into the folder you choose:")};
    for (std::size_t i = 0; i < rows.size() && i < std::size_t(kShown); ++i)
        lines << m_ListBox1->Cell(rows[i], ColName) + QStringLiteral("  ") + m_ListBox1->Cell(rows[i], ColSize);
    if (rows.size() > std::size_t(kShown))
        lines << QStringLiteral("... and %1 more files").arg(rows.size() - std::size_t(kShown));
    if (!refused.isEmpty())
        lines << QStringLiteral("Not copied:") << refused.mid(0, kShown);
    if (refused.size() > kShown)
        lines << QStringLiteral("... and %1 more files").arg(refused.size() - kShown);
    lines << QStringLiteral("Total file size = ") + Str(totalSize(rows)) + QStringLiteral("  MB");
    return lines.join(CR);
}

// The questions before anything is copied; folder is the chosen one.
bool WmediaList::copyChecks(FolderItemPtr &folder, const std::vector<int> &rows, const QStringList &refused)
{
    if (!isNOTdb) {
        Dialogs::MsgBox(QStringLiteral("db media does not copy to folder; ") + CR
                        + QStringLiteral("Load Records into memory to use this feature."));
        return false;
    }
    if (numberNils > 0) {
        Dialogs::MsgBox(QStringLiteral("Files Not Found will not be copied.") + CR + copyQuestion(rows, refused));
        return false;
    }
    if (!Dialogs::OkCancel(copyQuestion(rows, refused)))
        return false;
    const QString chosen = Dialogs::SelectFolder(QString(), QString(), this);
    if (chosen.isEmpty())
        return false;
    folder = std::make_shared<FolderItem>(chosen);
    if (sameText(folder->Name(), "Desktop")) {
        Dialogs::MsgBox(QStringLiteral("Can not put items on the Desktop (could be messy)"));
        return false;
    }
    if (!App::f || App::fname.isEmpty())
        return true;
    // The copy of the document must never replace the open document's own file.
    const QString name = documentCopyName();
    const FolderItemPtr copy = folder->Child(name);
    if (!copy || *copy == *App::f) {
        Dialogs::MsgBox(QStringLiteral("The copy of the document would replace the open document: choose another folder."));
        return false;
    }
    return !copy->Exists()
           || Dialogs::YesNo(QStringLiteral("A file named ") + name
                             + QStringLiteral(" is already in that folder. Replace it with the copy of the document?"));
}

void WmediaList::PBMakeFiles_Action()
{
    QStringList refused;
    const std::vector<int> rows = copiedRows(refused);
    const std::vector<QStringList> asked = copiedCells(rows);
    FolderItemPtr folder;
    if (!copyChecks(folder, rows, refused))
        return;
    // Other windows stay live while the questions are open, and may have
    // refilled the list: only what the user agreed to is copied.
    QStringList refusedNow;
    if (copiedRows(refusedNow) != rows || copiedCells(rows) != asked) {
        Dialogs::MsgBox(QStringLiteral("The media list changed while the question was open: nothing was copied."));
        return;
    }
    using RecordsModule::getfileinfodic;
    const auto before = getfileinfodic; // what "Original" restores
    WMessage *progress = WMessage::Instance();
    showProgress(QStringLiteral("copying file..."));
    progress->wakeup();

    QStringList failed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int j = rows[i];
        const QString name = m_ListBox1->Cell(j, ColName);
        showProgress(QStringLiteral("copying file...") + name + QStringLiteral("  (") + QString::number(i + 1)
                     + QStringLiteral(" of ") + QString::number(rows.size()) + QLatin1Char(')'));
        const MediaFiles::CopyResult copy = MediaFiles::copyInto(FolderItem(m_ListBox1->Cell(j, ColPath)), *folder,
                                                                 m_ListBox1->Cell(j, ColKind));
        if (!copy.ok) {
            failed << name; // its reference keeps pointing at the file it named
            continue;
        }
        getfileinfodic.SetValue(
            MediaRefs::fileInfoKey(m_ListBox1->Cell(j, ColKey), m_ListBox1->Cell(j, ColKind), name), copy.path);
    }
    if (App::f && !App::fname.isEmpty()) {
        const QString name = documentCopyName();
        showProgress(QStringLiteral("copying ZORV file:  ") + name + QStringLiteral(" ....wait..."));
        copyfile = folder->Child(name);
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
