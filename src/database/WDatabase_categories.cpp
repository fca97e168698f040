// The categories view (mode 9): the names of zorv_categories in ListBoxFC
// above the records, and its commands. Names are plain text to the
// database (bound parameters), so "Bob's" is a name like any other; whether
// two names are equal is the database's own exact equality.

#include "database/WDatabase.h"

#include "app/Menu.h"
#include "editors/addcategories.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"

namespace {

// Whether a row of table has column = value; false with ok false on an error.
bool hasRow(const QString &table, const QString &column, const QString &value, bool &ok)
{
    auto rs = RecordsModule::db->SQLSelect(
        QStringLiteral("select 1 as x from ") + table + QStringLiteral(" where ") + column + QStringLiteral(" = ? limit 1"),
        {value});
    ok = rs != nullptr;
    if (!rs)
        return false;
    rs->MoveFirst();
    const bool found = !rs->EOF_();
    rs->Close();
    return found;
}

bool insertCategory(const QString &name)
{
    DatabaseRecord r;
    r.Column(QStringLiteral("name"), name);
    Database::CommandScope scope(*RecordsModule::db);
    RecordsModule::db->InsertRecord(QStringLiteral("zorv_categories"), r);
    return scope.End();
}

} // namespace

void WDatabase::showCategories()
{
    FileStatusIsShowing = false;
    if (hasMenus())
        FilesStatus()->setChecked(false);
    ListBox *list = ListBoxFC();
    list->DeleteAllRows();
    list->setColumnCount(2);
    list->setHeadings(QStringLiteral("Category Name"));
    list->setColumnAlignment(0, ListBox::AlignCenter);
    list->setColumnWidths(QString());
    fillSideList(QStringLiteral("select name from zorv_categories"), {QStringLiteral("name")});
}

// The category dialog's name, added unless the table has it.
void WDatabase::CategoryNewProcess(const QString &name)
{
    bool ok = true;
    const bool exists = hasRow(QStringLiteral("zorv_categories"), QStringLiteral("name"), name, ok);
    if (!ok) {
        showError();
        return;
    }
    if (exists) {
        Dialogs::MsgBox(QStringLiteral("Category '") + name + QStringLiteral("' already exists."), this);
        return;
    }
    if (!insertCategory(name))
        showError();
    showCategories();
}

// A record's category becomes known to the database, silently.
void WDatabase::cagetoryCheck(const QString &name)
{
    bool ok = true;
    const bool exists = hasRow(QStringLiteral("zorv_categories"), QStringLiteral("name"), name, ok);
    if (!ok || (!exists && !insertCategory(name)))
        showError();
}

bool WDatabase::_CategoriesShow_Action()
{
    if (CategoriesShowing) {
        leaveSideView(9);
        return false;
    }
    CategoriesShowing = true;
    leaveOtherSideView(filesshowing, &FilesShow);
    if (hasMenus())
        CategoriesShow()->setText(QStringLiteral("Hide"));
    backToAllRecords();
    showCategories();
    lastprocess = CurrentProcess;
    CurrentProcess = 9;
    ProcessCheck();
    return false;
}

bool WDatabase::_CategoriesshowRecordsIn_Action()
{
    selectionshowing = true;
    therow = ListBoxFC()->ListIndex();
    ShowRecords(9);
    return false;
}

bool WDatabase::_CategoriesNew_Action()
{
    addcategories *dialog = addcategories::Instance();
    dialog->STcue()->setText(QStringLiteral("add Database Category"));
    dialog->ShowModalWithin(this);
    return false;
}

// The selected records that live only in the database ("db") take the
// selected category; the others, and those already in it, stay.
bool WDatabase::_CategoriesMoveRecords_Action()
{
    const int fc = ListBoxFC()->ListIndex();
    const int pane = visiblePane();
    if (fc < 0 || pane < 0)
        return false;
    const QString target = ListBoxFC()->Cell(fc, 0);
    ListBox *list = listbox1(pane);
    std::vector<int> changed;
    {
        Database::CommandScope scope(*RecordsModule::db);
        for (int row : selectedRows(pane)) {
            if (list->Cell(row, 7).compare(QLatin1String("db"), Qt::CaseInsensitive) != 0
                || list->Cell(row, 5).compare(target, Qt::CaseInsensitive) == 0)
                continue;
            if (!RecordsModule::db->SQLExecute(QStringLiteral("update zorv_records set category = ? where id = ?"),
                                               {target, list->Cell(row, 9).toLongLong()})) {
                scope.Fail();
                break;
            }
            changed.push_back(row);
        }
        if (!scope.End()) {
            showError();
            return false;
        }
    }
    for (int row : changed)
        list->setCell(row, 5, target);
    list->Refresh();
    return false;
}

// A category still carried by a record, or by one in the trash, stays.
bool WDatabase::_CategoriesDelete_Action()
{
    const int fc = ListBoxFC()->ListIndex();
    if (fc < 0)
        return false;
    const QString name = ListBoxFC()->Cell(fc, 0);
    bool ok = true;
    const bool inRecords = hasRow(QStringLiteral("zorv_records"), QStringLiteral("category"), name, ok);
    const bool inTrash = ok && hasRow(QStringLiteral("deleted_R"), QStringLiteral("category"), name, ok);
    if (!ok) {
        showError();
        return false;
    }
    if (inRecords) {
        Dialogs::MsgBox(QStringLiteral("Category has records in the database, can not delete the category."), this);
        return false;
    }
    if (inTrash) {
        Dialogs::MsgBox(QStringLiteral("Category has records in db Trash, can not delete the category."), this);
        return false;
    }
    Database::CommandScope scope(*RecordsModule::db);
    RecordsModule::db->SQLExecute(
        QStringLiteral("delete from zorv_categories where rowid = (select rowid from zorv_categories where name = ? limit 1)"),
        {name});
    if (!scope.End()) {
        showError();
        return false;
    }
    showCategories();
    return false;
}
