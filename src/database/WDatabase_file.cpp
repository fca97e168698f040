// Creating a database file, connecting the window to one, and the commands
// of the "Control" submenu.

#include "database/ExImOptions.h"
#include "database/WDatabase.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Dialogs.h"
#include "platform/FileType.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/ShownName.h"

#include <QFile>

namespace {

const QString kRecordColumns = QStringLiteral(
    "(name varchar, category varchar, recordtype varchar, date1 varchar, time1 varchar, date2 varchar, "
    "time2 varchar, description string, ZORVtime varchar, filename varchar, filepath string, id integer, "
    "color varchar)");

// The nine tables of a new database, in the order they are made.
const std::vector<std::pair<const char *, QString>> &creationStatements()
{
    static const std::vector<std::pair<const char *, QString>> tables{
        {"zorv_categories", QStringLiteral("(name varchar)")},
        {"zorv_records", kRecordColumns},
        {"tabrefs", QStringLiteral("(t1 integer, t2 integer, t3 integer, t4 integer, t5 integer, t6 integer, "
                                   "t7 integer, t8 integer, t9 integer)")},
        {"deleted_R", kRecordColumns},
        {"mediadic", QStringLiteral("(id integer, content string)")},
        {"mediacontent", QStringLiteral("(id integer, m_id integer, mediapath string)")},
        {"zorv_files", QStringLiteral("(filename varchar, filepath varchar)")},
        {"prefs", QStringLiteral("(count integer, BT integer, BL integer, BW integer, BH integer, ET integer, "
                                 "EL integer, EW integer, EH integer, GH boolean, GV boolean, TS integer, "
                                 "TF varchar, version double)")},
        {"ex_im", QStringLiteral("(CBtitle boolean, CBtime boolean, CBjoin boolean, CBcat boolean, CBfile boolean, "
                                 "CBtext boolean, CBetag boolean, CBenddates boolean, PMeventD2 integer, "
                                 "PMedateformat integer, CBepad boolean, CBeBC boolean, EFeBCtag varchar, "
                                 "PMeseperator integer, PMeclock integer, CBijoin boolean, CBibctag boolean, "
                                 "EFibctag varchar, PMdateformat integer, CBshortYear boolean, PMclock integer, "
                                 "PMisep integer, PM2digit integer, CBemptyfields boolean, EFstartrecord varchar, "
                                 "EFnumberofrecords varchar)")},
    };
    return tables;
}

QStringList databaseFilter()
{
    return FileTypeSet::Registered().Filters(QStringLiteral("ZORV/database"));
}

// What a window without a connection says of the file it would use. A
// long name makes the path wider than the screen: it is cut in the middle,
// so that its folder's start and its file's name both show.
QString noConnectionText(const QString &path)
{
    return QStringLiteral("No connection:") + QChar(13) + ShownName().cut(path);
}

} // namespace

// ---- Creating ------------------------------------------------------------------

// Makes a new database in a file the user names. The nine tables and their
// first rows are made in one transaction: on any failure nothing is kept and
// the file, which this call made, is removed. An existing file is never
// replaced: the default file is taken as it is, any other is refused.
bool WDatabase::createDatabase(bool defaultFile)
{
    FileDialog d;
    d.Title = QStringLiteral("Create ZORV Database");
    d.Filters = databaseFilter();
    if (defaultFile) {
        if (FolderItemPtr docs = SpecialFolder::Documents())
            d.InitialDirectory = docs->AbsolutePath();
        d.SuggestedFileName = QStringLiteral("ZORVdatabase");
        d.PromptText = QStringLiteral("No Default Database Found: Change Nothing, Press Save To Create it");
    } else {
        d.PromptText = QStringLiteral("Save Database As");
    }
    const QString path = Dialogs::GetSaveFile(d, this);
    if (path.isEmpty())
        return false;
    auto chosen = std::make_shared<FolderItem>(path);
    if (chosen->Exists()) {
        if (!defaultFile) {
            Dialogs::MsgBox(QStringLiteral("A database is never made over an existing file:") + QChar(13) + path, this);
            return false;
        }
        App::databaseexists = true; // the default file is there: it is connected, never truncated
        App::fdatabase = chosen;
        return true;
    }
    if (App::weareconnected)
        disconnect();

    fdata = chosen;
    auto made = std::make_shared<Database>(path);
    RecordsModule::db = made;
    if (!made->CreateDatabaseFile()) {
        Dialogs::MsgBox(made->ErrorMessage(), this);
        return false;
    }
    App::weareconnected = true;
    App::theErrorWindow = QStringLiteral("1m");
    bool ok = true;
    {
        Database::CommandScope scope(*made);
        for (const auto &[table, columns] : creationStatements()) {
            if (!made->SQLExecute(QStringLiteral("create table ") + QString::fromLatin1(table) + columns))
                break;
        }
        if (!scope.Failed())
            insertDefaultRows(*made);
        ok = scope.End();
    }
    const QString failure = made->ErrorMessage();
    made->Close();
    App::weareconnected = false;
    if (!ok) {
        QFile::remove(path);
        Dialogs::MsgBox(failure, this);
        return false;
    }
    setCreatorAndType();
    App::databaseexists = true;
    App::fdatabase = fdata;
    Dialogs::MsgBox(QStringLiteral("The database is created."), this);
    return true;
}

void WDatabase::insertDefaultRows(Database &on)
{
    for (const char *table : {"tabrefs", "prefs", "ex_im"})
        insertDefaultRowOf(on, QString::fromLatin1(table));
}

// The row a new database gets in tabrefs, prefs or ex_im.
void WDatabase::insertDefaultRowOf(Database &on, const QString &table)
{
    if (table == QLatin1String("tabrefs")) {
        DatabaseRecord tab;
        for (int i = 1; i <= 9; ++i)
            tab.IntegerColumn(QStringLiteral("t%1").arg(i), -1);
        on.InsertRecord(table, tab);
        return;
    }
    if (table == QLatin1String("prefs")) {
        insertDefaultPrefs(on);
        return;
    }
    DatabaseRecord ex;
    for (const ExImOption &o : exImOptions()) {
        const QString column = QString::fromLatin1(o.column);
        if (o.kind == ExImOption::Check)
            ex.BooleanColumn(column, o.initial.toBool());
        else if (o.kind == ExImOption::Popup)
            ex.IntegerColumn(column, o.initial.toInt());
        else
            ex.Column(column, o.initial.toString());
    }
    on.InsertRecord(table, ex);
}

void WDatabase::insertDefaultPrefs(Database &on)
{
    const ListBox *list = listbox1(0);
    DatabaseRecord p;
    p.IntegerColumn(QStringLiteral("count"), 0);
    p.IntegerColumn(QStringLiteral("BT"), Top());
    p.IntegerColumn(QStringLiteral("BL"), Left());
    p.IntegerColumn(QStringLiteral("BW"), Width());
    p.IntegerColumn(QStringLiteral("BH"), Height());
    p.IntegerColumn(QStringLiteral("ET"), Top() <= 200 ? Top() + Height() : 100);
    p.IntegerColumn(QStringLiteral("EL"), Left() <= 200 ? Left() + Width() - 50 : 100);
    p.IntegerColumn(QStringLiteral("EW"), 520);
    p.IntegerColumn(QStringLiteral("EH"), 180);
    p.BooleanColumn(QStringLiteral("GV"), list->GridLinesVertical() == ListBox::GridThinSolid);
    p.BooleanColumn(QStringLiteral("GH"), list->GridLinesHorizontal() == ListBox::GridThinSolid);
    p.IntegerColumn(QStringLiteral("TS"), list->TextSize());
    p.Column(QStringLiteral("TF"), list->TextFont());
    p.DoubleColumn(QStringLiteral("version"), 1);
    on.InsertRecord(QStringLiteral("prefs"), p);
}

// ---- Connecting ----------------------------------------------------------------

// A connection to fdata that is kept only when the file is a timeline
// database; a damaged or foreign file is left exactly as it was.
bool WDatabase::connectToFile()
{
    auto conn = std::make_shared<Database>(fdata ? fdata->AbsolutePath() : QString());
    RecordsModule::db = conn;
    if (!conn->Connect())
        return false;
    if (!isTimelineDatabase()) {
        conn->Close();
        return false;
    }
    App::weareconnected = true;
    return true;
}

bool WDatabase::isTimelineDatabase()
{
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select name from sqlite_master where type = 'table'"));
    if (!rs)
        return false;
    QStringList names;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        names << rs->Field(QStringLiteral("name")).StringValue().toLower();
    rs->Close();
    for (const char *needed : {"zorv_records", "deleted_r", "prefs"}) {
        if (!names.contains(QString::fromLatin1(needed))) {
            RecordsModule::db->Close();
            return false;
        }
    }
    return true;
}

void WDatabase::disconnect()
{
    if (RecordsModule::db)
        RecordsModule::db->Close();
    App::weareconnected = false;
}

void WDatabase::OpenDatabase()
{
    const FolderItemPtr previousFile = fdata;
    const QString previousPath = dbfilepath;
    FileDialog d;
    d.ActionButtonCaption = QStringLiteral("connect");
    d.PromptText = QStringLiteral("Use this database");
    d.Filters = databaseFilter();
    const QString path = Dialogs::GetOpenFile(d, this);
    if (path.isEmpty())
        return;
    if (App::weareconnected)
        disconnect(); // the settings are not written to the database being left

    fdata = std::make_shared<FolderItem>(path);
    if (connectToFile()) {
        dbfilepath = fdata->AbsolutePath();
        afterConnecting();
        // Said only of a database the window can use: one it refused (a
        // name too long, an update that failed) is let go with its own box.
        if (App::weareconnected && !isClosed())
            Dialogs::MsgBox(QStringLiteral("Connected"), this);
        return;
    }
    Dialogs::MsgBox(QStringLiteral("No Connection. ") + QChar(13) + QStringLiteral("Returning to last posted db file reference"),
                    this);
    // Closed from another window meanwhile: its connection went with it.
    if (isClosed())
        return;
    dbfilepath = previousPath;
    fdata = previousFile;
    if (connectToFile()) {
        App::fdatabase = fdata;
        afterConnecting();
        return;
    }
    if (RecordsModule::db && RecordsModule::db->Error())
        Dialogs::MsgBox(RecordsModule::db->ErrorMessage(), this);
    App::weareconnected = false;
}

// ---- The "Control" commands ----------------------------------------------------

bool WDatabase::_Controldbinfo_Action()
{
    if (!App::weareconnected) {
        Dialogs::MsgBox(noConnectionText(dbfilepath), this);
        return false;
    }
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("SELECT count(*) AS n from zorv_records"));
    if (!rs) {
        Dialogs::MsgBox(RecordsModule::db->ErrorMessage(), this);
        return false;
    }
    const qint64 count = rs->Field(QStringLiteral("n")).Value().toLongLong();
    rs->Close();
    Dialogs::MsgBox(QStringLiteral("Connected @") + QChar(13) + ShownName().cut(dbfilepath) + QChar(13) + QString::number(count)
                        + QStringLiteral(" records."),
                    this);
    return false;
}

// The database just made is the one the window then works on: its own
// (empty) records replace the rows of the database that was left.
bool WDatabase::_ControlCreatedb_Action()
{
    if (!createDatabase(false))
        return false;
    dbfilepath = fdata->AbsolutePath();
    if (connectToFile())
        afterConnecting();
    else
        Dialogs::MsgBox(noConnectionText(dbfilepath), this);
    return false;
}

bool WDatabase::_ControlOpenusedb_Action()
{
    OpenDatabase();
    return false;
}

bool WDatabase::_ControlClosedb_Action()
{
    Close();
    return false;
}
