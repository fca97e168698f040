// Loading a record of the editable list into the edit panel, the panel's
// return to a new record, and the time-zone drawer of the selected record.

#include "database/WDatabase.h"

#include "app/App.h"
#include "database/wDbEdit.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QPushButton>

std::shared_ptr<ZORVtimezone> WDatabase::storedZone(const QString &stored)
{
    QString rest = stored;
    if (const int blank = rest.indexOf(QLatin1Char(' ')); blank >= 0)
        rest.remove(blank, 1);
    return rest.length() < 3 ? nullptr : App::Unpack_tz(stored);
}

// A date column ("-44/03/15") into a row of year, month and day fields and
// its era label; the year loses its sign.
void WDatabase::showDate(const QString &stored, TextField *year, TextField *month, TextField *day, Label *era)
{
    QString d = stored;
    const bool bc = d.startsWith(u'-');
    if (bc)
        d.remove(0, 1);
    const QString slash = QStringLiteral("/");
    year->setText(NthField(d, slash, 1));
    month->setText(NthField(d, slash, 2));
    day->setText(NthField(d, slash, 3));
    setEra(era, bc);
}

void WDatabase::showTime(const QString &stored, TextField *hour, TextField *minute, TextField *second)
{
    const QString colon = QStringLiteral(":");
    hour->setText(NthField(stored, colon, 1));
    minute->setText(NthField(stored, colon, 2));
    second->setText(NthField(stored, colon, 3));
}

// The panel shows the stored values as they are; the checks run at saving.
// A row that is gone leaves the panel and the id it will update unchanged.
void WDatabase::edittherecord(int row)
{
    if (!RecordsModule::db)
        return;
    const QString id = listbox1(1)->Cell(row, 9);
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select * from zorv_records where id = ?"), {id.toLongLong()});
    if (!rs) {
        showError();
        return;
    }
    rs->MoveFirst();
    if (rs->EOF_()) {
        Dialogs::MsgBox(QStringLiteral("Record not found in the database."), this);
        refillEditables();
        return;
    }
    const auto field = [&rs](const char *name) { return rs->Field(QString::fromLatin1(name)).StringValue(); };
    theRECORDid = id;
    theedittext = field("description");
    EFname()->setText(field("name"));
    STcat()->setText(field("category"));
    showDate(field("date1"), EFY1(), EFM1(), EFD1(), StaticText4());
    showTime(field("time1"), EFH1(), EFmin1(), EFS1());
    if (field("recordtype").compare(QLatin1String("event"), Qt::CaseInsensitive) != 0) {
        showDate(field("date2"), EFY2(), EFM2(), EFD2(), StaticText5());
        showTime(field("time2"), EFH2(), EFmin2(), EFS2());
    } else {
        for (TextField *f : {EFY2(), EFM2(), EFD2(), EFH2(), EFmin2(), EFS2()})
            f->setText(QString());
        setEra(StaticText5(), false);
    }
    const QString colour = field("color"), comma = QStringLiteral(",");
    Rcolor()->setFillColor(RGB(NthField(colour, comma, 1).toInt(), NthField(colour, comma, 2).toInt(),
                               NthField(colour, comma, 3).toInt()));
    efdbfile()->setText(field("filename"));
    holdTZ = storedZone(field("timezone"));
    isnewfilename = false;
    PBsavedbedit()->setText(QStringLiteral("Update"));
    rs->Close();
}

// The panel takes a new record: no name, no zone, the text window closed.
void WDatabase::newRecordState()
{
    EFname()->setText(QString());
    if (Window *text = recordTextWindow())
        text->Close();
    holdTZ = nullptr;
    PBsavedbedit()->setText(QStringLiteral("Save"));
}

// Pane 0 with every record, pane 1 with those that live only in the database.
void WDatabase::refillEditables()
{
    ShowRecords(0);
    const ListBox *all = listbox1(0);
    ListBox *editable = listbox1(1);
    editable->DeleteAllRows();
    editable->AddRows(rowsOfPane0([all](int row) { return all->Cell(row, 7) == QLatin1String("db"); }));
}

std::vector<QStringList> WDatabase::rowsOfPane0(const std::function<bool(int row)> &wanted) const
{
    const ListBox *all = listbox1(0);
    std::vector<QStringList> rows;
    for (int i = 0; i < all->ListCount(); ++i) {
        if (!wanted(i))
            continue;
        QStringList cells;
        cells.reserve(12);
        for (int c = 0; c < 12; ++c)
            cells << all->Cell(i, c);
        rows.push_back(std::move(cells));
    }
    return rows;
}

void WDatabase::showtimezone()
{
    openTimeZoneDrawer(3);
}
