// The database search: names and descriptive texts of every record of
// zorv_records, matched by the window's expression.

#include "search/Wfind.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/RecordSet.h"
#include "search/FoundRows.h"

// One scan serves both passes: name matches are listed as they are found,
// description matches are kept and listed after them, so the rows come in
// the order two passes would give. Only the columns the rows need are read.
// A failing select is reported once; a stop or a closed connection ends the
// step (a stop during the names lists no description match).
void Wfind::searchDatabase()
{
    const std::shared_ptr<Database> db = RecordsModule::db;
    if (!db || !db->IsConnected())
        return;
    std::shared_ptr<RecordSet> rs =
        db->SQLSelect(QStringLiteral("SELECT id, name, description, date2, filename FROM zorv_records"));
    if (!rs || db->Error()) {
        Dialogs::MsgBox(db->ErrorMessage(), this);
        return;
    }
    std::vector<QStringList> described;
    const auto row = [&rs](const QString &field, int n) {
        const QString name = rs->Field(QStringLiteral("name")).StringValue();
        const QString kind = rs->Field(QStringLiteral("date2")).StringValue().isEmpty() ? QStringLiteral("E")
                                                                                      : QStringLiteral("S");
        return QStringList{QString(), name, field, kind, FoundRows::count(n),
                           rs->Field(QStringLiteral("filename")).StringValue(),
                           QString::number(DatabaseField::toInt64(rs->Field(QStringLiteral("id")).Value())),
                           QStringLiteral("D"), QString()};
    };
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        if (wSearchName) {
            if (const int n = FindSearchStrCount(rs->Field(QStringLiteral("name")).StringValue()); n > 0)
                addFoundRow(row(QStringLiteral("N"), n));
        }
        if (wsearchDescription) {
            if (const int n = FindSearchStrCount(rs->Field(QStringLiteral("description")).StringValue()); n > 0)
                described.push_back(row(QStringLiteral("D"), n));
        }
        if (pump()) {
            interrupted = true;
            rs->Close();
            return;
        }
        if (!App::weareconnected || !db->IsConnected())
            break;
    }
    rs->Close();
    for (const QStringList &r : described)
        addFoundRow(r);
}
