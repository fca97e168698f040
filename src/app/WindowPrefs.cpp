#include "app/WindowPrefs.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/RecordSet.h"
#include "platform/ScreenPlacement.h"
#include "platform/TextHelpers.h"
#include "platform/Window.h"

#include <QTemporaryFile>

namespace WindowPrefs {

const QString CreateTable = QStringLiteral(
    "CREATE TABLE windowprefs (flag boolean, window1T integer, window1L integer, window2T integer, "
    "window2L integer, window3T integer, window3L integer, window3H integer, window3W integer, "
    "spanlistT integer, spanlistL integer, spanlistH integer, spanlistW integer, wtimelineT integer, "
    "wtimelineL integer, wtimelineH integer, wtimelineW integer, secondtlT integer, secondtlL integer, "
    "secondtlW integer, secondtlH integer, wcategoriesT integer, wcategoriesL integer, wcategoriesW integer, "
    "wcategoriesH integer, wglobalsettingsT integer, wglobalsettingsL integer, wgetmediaT integer, "
    "wgetmediaL integer, wshowmediaT integer, wshowmediaL integer, wshowmediaH integer, wshowmediaW integer, "
    "wmedialistT integer, wmedialistL integer, wmedialistH integer, wmedialistW integer, wdbT integer, "
    "wdbL integer, NGraph varchar, NGtext varchar)");

namespace {

// Shows the database's message when the last operation failed; true when it did.
bool reportFailure()
{
    Database &db = *RecordsModule::T_db;
    if (!db.Error())
        return false;
    Dialogs::MsgBox(db.ErrorMessage());
    return true;
}

// The first row of a selection that worked, or nil (the record set closed).
std::shared_ptr<RecordSet> rowOrNil(std::shared_ptr<RecordSet> rows)
{
    if (rows && rows->EOF_()) {
        rows->Close();
        return nullptr;
    }
    return rows;
}

// Edits the row's columns through set, then writes and commits it; true
// when the row was there and is stored.
template <typename Fn>
bool updateRow(Fn set)
{
    const std::shared_ptr<RecordSet> row = rowOrNil(selectRow());
    if (!row)
        return false;
    row->Edit();
    set(*row);
    if (row->Update())
        RecordsModule::T_db->Commit();
    const bool failed = reportFailure();
    row->Close();
    return !failed;
}

} // namespace

std::shared_ptr<RecordSet> selectRow()
{
    if (!RecordsModule::tempisopened || !RecordsModule::T_db)
        return nullptr;
    std::shared_ptr<RecordSet> rows = RecordsModule::T_db->SQLSelect(QStringLiteral("SELECT * FROM windowprefs"));
    if (reportFailure() || !rows)
        return nullptr;
    rows->MoveFirst();
    return rows;
}

bool applyPlacement(Window &w, const Columns &columns, bool &applyFlag, bool clearFlag)
{
    if (!RecordsModule::tempisopened || !applyFlag)
        return false;
    if (clearFlag)
        applyFlag = false;
    const std::shared_ptr<RecordSet> row = rowOrNil(selectRow());
    if (!row)
        return false;
    auto value = [&row](const char *column) { return row->Field(QString::fromLatin1(column)).IntegerValue(); };
    const bool sized = columns.height && columns.width;
    placeWindow(w, value(columns.top), value(columns.left), sized, sized ? value(columns.width) : 0,
                sized ? value(columns.height) : 0);
    w.update();
    row->Close();
    return true;
}

bool storePlacement(const Window &w, const Columns &columns, bool &applyFlag, QSize size)
{
    if (!RecordsModule::tempisopened)
        return false;
    if (!size.isValid())
        size = QSize(w.Width(), w.Height());
    const bool stored = updateRow([&w, &columns, size](RecordSet &row) {
        auto set = [&row](const char *column, int v) { row.Field(QString::fromLatin1(column)).setIntegerValue(v); };
        set(columns.top, w.Top());
        set(columns.left, w.Left());
        if (columns.height && columns.width) {
            set(columns.height, size.height());
            set(columns.width, size.width());
        }
    });
    applyFlag = true;
    return stored;
}

QString placementText(const QString &prefix, const Window &w)
{
    return QStringList{prefix, QString::number(w.Top()), QString::number(w.Left()), QString::number(w.Height()),
                       QString::number(w.Width())}
        .join(QLatin1Char(','));
}

bool applyPlacementText(Window &w, const QString &text)
{
    const QString comma = QStringLiteral(",");
    if (CountFields(text, comma) != 5)
        return false;
    auto field = [&](int n) { return Int32(Val(NthField(text, comma, n))); };
    placeWindow(w, field(2), field(3), true, field(5), field(4));
    w.update();
    return true;
}

QString readText(const QString &column)
{
    const std::shared_ptr<RecordSet> row = rowOrNil(selectRow());
    if (!row)
        return QString();
    const QString text = row->Field(column).StringValue();
    row->Close();
    return text;
}

void storeText(const QString &column, const QString &text)
{
    if (!RecordsModule::tempisopened)
        return;
    updateRow([&column, &text](RecordSet &row) { row.Field(column).setStringValue(text); });
}

} // namespace WindowPrefs

// Makes the database in a fresh temporary file, the table and its first
// row. False when any step failed: windows then keep their own placements.
// A failed statement shows the database's message; a missing file does not.
//
// The file loses its name as soon as the database holds it open: the run
// keeps using it, and however the run ends (a crash, a kill) the system
// frees it with nothing left in the temporary folder.
bool App::createtemp()
{
    using namespace RecordsModule;
    if (T_db)
        T_db->Close();
    T_db.reset();
    T_file.reset();
    const FolderItemPtr folder = SpecialFolder::Temporary();
    if (!folder)
        return false;
    QTemporaryFile file(folder->AbsolutePath() + QStringLiteral("/ZORVplacements-XXXXXX")); // owner only
    if (!file.open())
        return false;
    T_file = std::make_shared<FolderItem>(file.fileName());
    T_db = std::make_shared<Database>(T_file->AbsolutePath());
    if (!T_db->CreateNamelessDatabaseFile())
        return false;
    file.setAutoRemove(false); // the name is gone, and may be another's by the end
    if (!T_db->SQLExecute(WindowPrefs::CreateTable)) {
        Dialogs::MsgBox(T_db->ErrorMessage());
        return false;
    }
    DatabaseRecord first;
    first.BooleanColumn(QStringLiteral("flag"), true);
    if (!T_db->InsertRecord(QStringLiteral("windowprefs"), first)) {
        Dialogs::MsgBox(T_db->ErrorMessage());
        return false;
    }
    return T_db->Commit();
}

// The database's file has no name by now: closing the database frees it.
// Nothing is deleted by the name it had, which may since be another's.
void App::Event_Close()
{
    using namespace RecordsModule;
    theerrorapp = QStringLiteral("A44");
    tempisopened = false;
    if (T_db)
        T_db->Close();
}
