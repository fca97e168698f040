// The import panel's options ("SETTINGS FOR FIELDS") and the bindings of
// every control of the import panel. The options are read when rows are
// checked; the join option also decides which record fields the mapping
// offers.

#include "database/WDatabase.h"

#include "database/ControlShowing.h"

#include "platform/Application.h"
#include "platform/CheckBox.h"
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
    const QStringList gone = join ? QStringList{"date1", "time1", "date2", "time2"} : QStringList{"datetime1", "datetime2"};
    ListBox *list = ListBox2();
    if (isFieldList()) {
        for (int row = 0; row < list->ListCount(); ++row) {
            if (gone.contains(list->Cell(row, 1), Qt::CaseInsensitive))
                list->setCell(row, 1, QString());
        }
    }
    for (int k = 3; k <= 8; ++k)
        Tabref[k] = -1;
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
