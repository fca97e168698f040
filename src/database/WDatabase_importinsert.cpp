// The text import, step 5: every row of the import rows list marked "OK"
// becomes a record of zorv_records (an event, or a span when its "2ZORV"
// cell holds an end), filed under the file name the record chooser gives.
//
// The whole import is one command: the records, their categories, a new
// file name and the id counter are committed together, and any error rolls
// all of it back, leaves every row in the list and is reported once.

#include "database/WDatabase.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"

#include <QSet>
#include <numeric>

namespace {

// What a row needs of the list: its columns for name, category and text.
struct ImportColumns {
    int name = -1, category = -1, text = -1;
};

QString cellOf(const ListBox &list, int row, int column)
{
    return column > 0 ? list.Cell(row, column) : QString();
}

// The name as stored, and what goes before the text: the full name when
// the stored name had to be cut to NameTextLength characters.
void nameAndPrefix(const QString &cell, QString &name, QString &prefix)
{
    name = cell.isEmpty() ? QStringLiteral("no name") : cell;
    prefix.clear();
    const int most = std::max(1, RecordsModule::NameTextLength);
    if (!cell.isEmpty() && name.size() > most) {
        prefix = name + QChar(13);
        name = name.left(most - 1) + QChar(0x2026);
    }
}

} // namespace

void WDatabase::PBimport_Action()
{
    if (DBgetrecordcount() == -1) {
        Dialogs::MsgBox(QStringLiteral("bad connection from db count"), this);
        return;
    }
    getdbfielname(thetextfile ? thetextfile->Name() : QString());
    if (ismessagecancel) {
        Dialogs::MsgBox(QStringLiteral("Need file name for import, import is cancelled"), this);
        return;
    }
    ListBox *list = ListBox2();
    const int columns = list->ColumnCount();
    if (columns < 4)
        return; // no rows list to import from
    std::vector<int> rows = list->SelectedRows();
    if (rows.empty()) {
        rows.resize(std::size_t(list->ListCount()));
        std::iota(rows.begin(), rows.end(), 0);
    }
    const ImportColumns mapped{fielddic.Lookup(QStringLiteral("name"), -1),
                               fielddic.Lookup(QStringLiteral("category"), -1),
                               fielddic.Lookup(QStringLiteral("text"), -1)};
    const QString fileName = App::databaseNotSavedName;
    Database &db = *RecordsModule::db;
    Database::CommandScope scope(db);
    // The ids are counted on from the counter under the write lock, so an
    // import in another process waits and then counts on from this one's.
    int count = scope.LockForWriting() ? DBgetrecordcount() : -1;
    if (count == -1) {
        const QString reason = db.Error() ? db.ErrorMessage() : QStringLiteral("bad connection from db count");
        scope.Fail();
        scope.End();
        Dialogs::MsgBox(reason, this);
        return;
    }
    QSet<QString> knownCategories;
    std::vector<int> inserted;
    bool reported = false; // a step already showed its own message
    for (auto it = rows.rbegin(); it != rows.rend() && !scope.Failed(); ++it) {
        const int row = *it;
        if (list->Cell(row, columns - 3) != QLatin1String("OK"))
            continue;
        DatabaseRecord r;
        const QString start = list->Cell(row, columns - 2), end = list->Cell(row, columns - 1);
        const QString date1 = start.section(QLatin1Char('@'), 0, 0), time1 = start.section(QLatin1Char('@'), 1);
        r.Column(QStringLiteral("date1"), date1);
        r.Column(QStringLiteral("time1"), time1);
        r.Column(QStringLiteral("recordtype"), end.isEmpty() ? QStringLiteral("event") : QStringLiteral("span"));
        if (!end.isEmpty()) {
            r.Column(QStringLiteral("date2"), end.section(QLatin1Char('@'), 0, 0));
            r.Column(QStringLiteral("time2"), end.section(QLatin1Char('@'), 1));
        }
        QString name, prefix;
        nameAndPrefix(cellOf(*list, row, mapped.name), name, prefix);
        r.Column(QStringLiteral("name"), name);
        QString category = cellOf(*list, row, mapped.category);
        if (category.isEmpty()) {
            category = QStringLiteral("No Category");
        } else if (!knownCategories.contains(category)) {
            cagetoryCheck(category); // shows its own message when it fails
            reported = scope.Failed();
            knownCategories.insert(category);
        }
        r.Column(QStringLiteral("category"), category);
        r.Column(QStringLiteral("description"), prefix + cellOf(*list, row, mapped.text));
        r.Column(QStringLiteral("ZORVtime"), timeKeyOf(date1, time1));
        r.IntegerColumn(QStringLiteral("id"), ++count);
        r.Column(QStringLiteral("filename"), fileName);
        if (!scope.Failed() && db.InsertRecord(QStringLiteral("zorv_records"), r))
            inserted.push_back(row);
    }
    if (!scope.Failed() && itisanewdbtextfile) {
        DatabaseRecord file;
        file.Column(QStringLiteral("filename"), fileName);
        db.InsertRecord(QStringLiteral("zorv_files"), file);
    }
    if (!scope.Failed())
        DBstorerecordcount(count);
    const QString failure = db.ErrorMessage();
    const bool failedBefore = scope.Failed();
    if (!scope.End()) {
        if (!reported)
            Dialogs::MsgBox(failedBefore ? failure : db.ErrorMessage(), this);
        return;
    }
    list->RemoveRows(inserted);
    listbox1(0)->setScrollPosition(listbox1(0)->ListCount());
}
