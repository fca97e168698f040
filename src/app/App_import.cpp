// File > "Import iCal file": the open document is saved when the user asks,
// the chosen calendar file is read and checked, and only a file with
// something to import resets the document and goes to the import window.

#include "app/App.h"

#include "app/SaveQuestion.h"
#include "import/IcsReader.h"
#include "import/Wical1.h"
#include "model/RecordsModule.h"
#include "platform/Dialogs.h"
#include "platform/FileType.h"

// A cancelled question, save dialog, failed write or file dialog, or a file
// that cannot be imported, ends the command with the document and its
// windows as they were: the calendar file is read before the reset.
bool App::_Fileimporticalfile_Action()
{
    if (!SaveQuestion::goesAhead(SaveQuestion::ask(fname)))
        return false;
    dlgO.Title = QStringLiteral("Import iCal file");
    dlgO.Filters = FileTypeSet::Registered().Filters(QStringLiteral("icalendar"));
    dlgO.ActionButtonCaption = QStringLiteral("Import");
    dlgO.PromptText = QStringLiteral("Import");
    RecordsModule::f_ical = FolderItem::GetFolderItem(Dialogs::GetOpenFile(dlgO));
    IcsReader calendar;
    if (!Wical1::readCalendar(RecordsModule::f_ical, calendar))
        return false;
    initializeAll();
    f.reset();
    Wical1::Instance()->WakeUp(RecordsModule::f_ical, std::move(calendar));
    return false;
}
