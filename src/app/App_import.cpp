// File > "Import iCal file": the open document is saved when the user asks,
// then reset, and the chosen calendar file goes to the import window.

#include "app/App.h"

#include "app/SaveQuestion.h"
#include "import/Wical1.h"
#include "model/RecordsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileType.h"

// A cancelled question, save dialog, failed write or file dialog ends the
// command with the document as it was: the calendar file is chosen before
// the document is reset.
bool App::_Fileimporticalfile_Action()
{
    if (!SaveQuestion::goesAhead(SaveQuestion::ask(fname)))
        return false;
    dlgO.Title = QStringLiteral("Import iCal file");
    dlgO.Filters = FileTypeSet::Registered().Filters(QStringLiteral("icalendar"));
    dlgO.ActionButtonCaption = QStringLiteral("Import");
    dlgO.PromptText = QStringLiteral("Import");
    RecordsModule::f_ical = FolderItem::GetFolderItem(Dialogs::GetOpenFile(dlgO));
    if (!RecordsModule::f_ical)
        return false;
    initializeAll();
    f.reset();
    Wical1::Instance()->WakeUp(RecordsModule::f_ical);
    return false;
}
