// File > Merge: the save question, the merge dialog and the self-merge
// check; the merge itself is DocumentMerge's.

#include "app/App.h"

#include "app/SaveQuestion.h"
#include "document/DocumentMerge.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/FileType.h"

#include <QFileInfo>

namespace {

// The open document's own file, by its name and its canonical path (letter
// case counts, as it does for the file system). After a merge the name ends
// in "(merged)", so the file's stored contents may then be merged in.
bool isOpenDocument(const FolderItem &chosen)
{
    if (chosen.Name() != App::fname || App::fabsolutepath.isEmpty())
        return false;
    const QString a = QFileInfo(chosen.AbsolutePath()).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(App::fabsolutepath).canonicalFilePath();
}

} // namespace

// A cancelled question, save dialog or failed save ends the command with
// nothing merged. Returns false on every path.
bool App::_Filemerge_Action()
{
    const QString openName = fname;
    if (!SaveQuestion::goesAhead(SaveQuestion::ask(fname))) {
        redim(dupevents, 10);
        return false;
    }
    dlgO.Title = QStringLiteral("Merge ZORV file");
    dlgO.Filters = FileTypeSet::Registered().Filters(QStringLiteral("ZORVdocument"));
    dlgO.ActionButtonCaption = QStringLiteral("Merge ");
    dlgO.PromptText = QStringLiteral("Merge with ") + fname;
    const FolderItemPtr chosen = FolderItem::GetFolderItem(Dialogs::GetOpenFile(dlgO));
    if (!chosen)
        return false;
    if (isOpenDocument(*chosen))
        Dialogs::MsgBox(QStringLiteral("Can not merge file with itself"));
    else
        DocumentMerge::Merge(*chosen, openName);
    redim(dupevents, 10);
    return false;
}
