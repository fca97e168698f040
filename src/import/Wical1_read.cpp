// Starting an import: the window reset, the file read through IcsReader and
// the staging list filled; and the report of a reading that failed.

#include "import/Wical1.h"

#include "import/IcsReader.h"
#include "model/RecordsModule.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"

#include <QPushButton>

namespace {

// A calendar file larger than this is not read: no calendar comes near it,
// and the reader holds the whole file.
constexpr qint64 kMaxFileBytes = qint64(512) << 20;

} // namespace

void Wical1::WakeUp(const FolderItemPtr &file)
{
    F_ical = file;
    Ical_importOpen();
}

void Wical1::Ical_importOpen()
{
    if (!F_ical)
        return;
    initialize_ical2();
    RecordsModule::icalGlobalisImporting = true;
    filename = F_ical->Name();
    if (import_ical_file())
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
    iserror = false;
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
    Show();
}

bool Wical1::import_ical_file()
{
    QByteArray bytes;
    if (!readRegularFile(F_ical->AbsolutePath(), bytes, kMaxFileBytes + 1) || bytes.size() > kMaxFileBytes) {
        doerror(QStringLiteral("reading ics file main"));
        return false;
    }
    IcsReader reader;
    if (!reader.read(bytes)) {
        doerror(reader.failedStep, reader.failedLine);
        return false;
    }
    icsRecords = std::move(reader.icsRecords);
    icsTZs = std::move(reader.icsTZs);
    calFileTimezone = reader.calFileTimezone;
    calname = reader.calname;
    return true;
}

void Wical1::doerror(const QString &where, int line)
{
    iserror = true;
    MessageDialog d;
    d.icon = MessageDialog::Stop;
    d.Message = where;
    d.Explanation = QStringLiteral("ZORV encountered an unknown error in reading ics file:");
    if (line > 0)
        d.Explanation += QStringLiteral(" line %1").arg(line);
    d.Explanation += QChar(u'\r') + QStringLiteral("Closing Window");
    d.ActionButton = {QStringLiteral("OK"), true};
    Dialogs::ShowMessageDialog(d, this);
    abort();
}

void Wical1::abort()
{
    Close();
}
