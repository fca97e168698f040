// The import panel's options ("SETTINGS FOR FIELDS") and the bindings of
// every control of the import panel. The options are read when rows are
// checked; the join option also decides which record fields the mapping
// offers.

#include "database/WDatabase.h"

#include "database/ControlShowing.h"

#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"

#include <QPushButton>

namespace {

} // namespace

void WDatabase::BindImportPanel()
{
    auto onClick = [this](QPushButton *button, void (WDatabase::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { Application::guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(PBopentextfile(), &WDatabase::PBopentextfile_Action);
    onClick(PBnextRecord(), &WDatabase::PBnextRecord_Action);
    onClick(PBchecktext(), &WDatabase::PBchecktext_Action);
    onClick(PBcheckedits(), &WDatabase::PBcheckedits_Action);
    onClick(PBimport(), &WDatabase::PBimport_Action);
    for (TextField *range : {EFstartrecord(), Efnumberofrecords()})
        range->KeyDown = [this, range](const QString &key) { return rangeField_KeyDown(range, key); };
    ListBox *list = ListBox2();
    list->Change = [this] { ListBox2_Change(); };
    list->CellClick = [this](int row, int column, int x, int y) { return ListBox2_CellClick(row, column, x, y); };
    list->CellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
        return ListBox2_CellBackgroundPaint(g, cell, row, column);
    };
    PMfieldlist()->Change = [this] { PMfieldlist_Change(); };
    CBijoin()->Action = [this] { CBijoin_Action(); };
    CBibctag()->Action = [this] { CBibctag_Action(); };
    efibctag()->KeyDown = [this](const QString &key) { return efibctag_KeyDown(key); };
    CBshortYear()->Action = [this] { CBshortYear_Action(); };
    CBemptyfields()->Action = [this] { CBemptyfields_Action(); };

    ListBox2_Open();
    PMfieldlist_Open();
    PMisep_Open();
    CBibctag_Action();
    CBshortYear_Open();
    CBemptyfields_Action(); // the caption follows the state from the start
}

// The join option: the mapping offers the joined or the separate date and
// time fields. The user switches it only in the import panel; stored values
// applied when a database connects keep the stored mapping as it was.
void WDatabase::CBijoin_Action()
{
    fillFieldPopup();
    if (!ImportIsOpened)
        return;
    const bool join = CBijoin()->Value();
    // A date column stays the date column under its joined or separate
    // name; a time column has no place once the date cell holds the time.
    const QStringList from = join ? QStringList{"date1", "date2"} : QStringList{"datetime1", "datetime2"};
    const QStringList to = join ? QStringList{"datetime1", "datetime2"} : QStringList{"date1", "date2"};
    const QStringList dropped = join ? QStringList{"time1", "time2"} : QStringList{};
    for (int k = 3; k <= 8; ++k)
        Tabref[k] = -1;
    if (!isFieldList())
        return;
    ListBox *list = ListBox2();
    QStringList cleared;
    for (int row = 0; row < list->ListCount(); ++row) {
        const QString field = list->Cell(row, 1);
        if (const qsizetype i = from.indexOf(field.toLower()); i >= 0) {
            list->setCell(row, 1, to[i]);
            for (int k = 3; k <= 8; ++k)
                if (titles[std::size_t(k)].compare(to[i], Qt::CaseInsensitive) == 0)
                    Tabref[std::size_t(k)] = row + 1;
        } else if (dropped.contains(field, Qt::CaseInsensitive)) {
            list->setCell(row, 1, QString());
            cleared << field;
        }
    }
    if (!cleared.isEmpty())
        Dialogs::MsgBox(QStringLiteral("Joined time to date: each date cell holds its time, so ") + cleared.join(QStringLiteral(" and "))
                            + QStringLiteral(" no longer has a column. The other fields keep theirs."),
                        this);
}

void WDatabase::CBibctag_Action()
{
    const bool on = CBibctag()->Value();
    stimport(10)->setText(on ? QStringLiteral("bc tag = ") : QStringLiteral("no bc tag"));
    showControl(efibctag(), on);
    stimport(10)->update();
}

bool WDatabase::efibctag_KeyDown(const QString &key)
{
    TextField *tag = efibctag();
    tag->setReadOnly(false);
    const bool refused = key == QLatin1String("-") || key == QLatin1String(" ")
        || (key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9'));
    const bool editing = Keyboard::AsyncKeyDown(51) || Keyboard::AsyncKeyDown(123) || Keyboard::AsyncKeyDown(124);
    if (refused && !editing)
        tag->setReadOnly(true);
    return false;
}

void WDatabase::PMisep_Open()
{
    PopupMenu *sep = PMisep();
    sep->DeleteAllRows();
    sep->AddRows({QStringLiteral(" / "), QStringLiteral(" - "), QStringLiteral(" . ")});
    sep->AddSeparator();
    sep->AddRow(QStringLiteral("{jan, feb, ..., dec}"));
    sep->setListIndex(0);
}

void WDatabase::CBshortYear_Open()
{
    PopupMenu *digits = PM2digit();
    digits->DeleteAllRows();
    digits->AddRows({QStringLiteral(" -"), QStringLiteral(" =")});
    CBshortYear_Action();
}

void WDatabase::CBshortYear_Action()
{
    showControl(PM2digit(), CBshortYear()->Value());
}

void WDatabase::CBemptyfields_Action()
{
    CBemptyfields()->setCaption(CBemptyfields()->Value() ? QStringLiteral("Fill.") : QStringLiteral("No Fill"));
}
