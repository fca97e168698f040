// Starting an import: the file read and checked through IcsReader before the
// open document is touched, then the window reset and the staging list
// filled; and the report of a file that cannot be imported.

#include "import/Wical1.h"

#include "import/IcsReader.h"
#include "model/RecordsModule.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/ScreenPlacement.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"

#include <QPushButton>

bool Wical1::readCalendar(const FolderItemPtr &file, IcsReader &reader)
{
    if (!file)
        return false;
    if (!reader.readPath(file->AbsolutePath())) {
        doerror(file->Name(), reader.failedReason);
        return false;
    }
    if (reader.icsRecords.size() <= 1) {
        doerror(file->Name(), QStringLiteral("it holds no event to import"));
        return false;
    }
    return true;
}

void Wical1::WakeUp(const FolderItemPtr &file, IcsReader &&reader)
{
    F_ical = file;
    initialize_ical2();
    RecordsModule::icalGlobalisImporting = true;
    filename = F_ical->Name();
    // The title's colon asks for the file the list comes from.
    setTitle(QStringLiteral("import iCal file: ") + filename);
    icsRecords = std::move(reader.icsRecords);
    icsTZs = std::move(reader.icsTZs);
    calFileTimezone = reader.calFileTimezone;
    calname = reader.calname;
    fillListbox();
}

// Everything of the previous import goes, the import categories and their
// popup together (so a row of the popup always has its colour), and the
// calendar's zone name and name, so a file without them inherits nothing.
void Wical1::initialize_ical2()
{
    icsRecords.assign(1, icsRecord());
    icsTZs.assign(1, icsTimezone());
    calFileTimezone.clear();
    calname.clear();
    calFiletz.reset();
    m_iLB->DeleteAllRows();
    m_EditField1->clear();
    icategorys.assign(1, QStringLiteral("No Category"));
    icatcolors.assign(1, RGB(25, 25, 25));
    icatcount = 0;
    m_PopupMenu1->DeleteAllRows();
    m_PopupMenu1->AddRow(QStringLiteral("No Category"));
    m_PopupMenu1->setListIndex(0);
    m_Rectangle1->setFillColor(RGB(50, 50, 50));
    eventCutOffDuration = 3600;
    PB(PBdo)->setEnabled(true);
    PB(PBdo)->setVisible(true);
    iLB_Change();
    widenOnScreen(*this, Width() + m_iLB->ReadableWidth() - m_iLB->width());
    Show();
}

void Wical1::doerror(const QString &fileName, const QString &reason)
{
    MessageDialog d;
    d.icon = MessageDialog::Stop;
    d.Message = QStringLiteral("\"%1\" cannot be imported.").arg(fileName);
    d.Explanation = reason.isEmpty() ? reason : reason.front().toUpper() + reason.mid(1) + QLatin1Char('.');
    d.ActionButton = {QStringLiteral("OK"), true};
    Dialogs::ShowMessageDialog(d);
}
