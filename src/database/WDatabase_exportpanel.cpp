// The export panel: which options show beside which, the sample line that
// shows the columns the options give ("^" for a TAB), and the options as the
// writer takes them.

#include "database/WDatabase.h"

#include "database/ControlShowing.h"

#include "database/TextExportWriter.h"
#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"

#include <QPushButton>

namespace {

} // namespace

void WDatabase::BindExportPanel()
{
    CBtime()->Action = [this] { CBtime_Action(); };
    CBenddates()->Action = [this] { CBenddates_Action(); };
    for (CheckBox *box : {CBjoin(), CBcat(), CBfile(), CBtext(), CBetag()})
        box->Action = [this] { updatestring(); };
    CBeBC()->Action = [this] { CBeBC_Action(); };
    EFeBCtag()->KeyDown = [this](const QString &key) { return EFeBCtag_KeyDown(key); };
    PMedateformat()->Change = [this] { PMedateformat_Change(); };
    PMeseperator()->Change = [this] { PMeseperator_Change(); };
    connect(PBexport(), &QPushButton::clicked, this, [this] { Application::guarded([this] { PBexport_Action(); }); });
    PMeseperator_Open();
}

// Every opening starts from " / ": the separator is not stored.
void WDatabase::PMeseperator_Open()
{
    PopupMenu *menu = PMeseperator();
    menu->DeleteAllRows();
    for (const char *row : {" / ", " - ", " . "})
        menu->AddRow(QString::fromLatin1(row));
    menu->setListIndex(0);
}

void WDatabase::CBtime_Action()
{
    const bool on = CBtime()->Value();
    showControl(CBjoin(), on);
    showControl(PMeclock(), on);
    updatestring();
}

void WDatabase::CBenddates_Action()
{
    showControl(PMeventD2(), CBenddates()->Value());
    updatestring();
}

// The tag field shows with a checked box only while the box itself shows
// (under " - "): a stored "on" applied at opening, under " / ", shows nothing.
void WDatabase::CBeBC_Action()
{
    const bool on = CBeBC()->Value();
    CBeBC()->setCaption(on ? QStringLiteral("BC tag =") : QStringLiteral("No BC"));
    showControl(EFeBCtag(), on && !CBeBC()->isHidden());
}

// Digits and "^" would make the tag read as part of a year or as the sample
// line's TAB: the field turns read-only for that one key.
bool WDatabase::EFeBCtag_KeyDown(const QString &key)
{
    TextField *field = EFeBCtag();
    field->setReadOnly(false);
    const bool refused = key.size() == 1 && ((key[0] >= QLatin1Char('0') && key[0] <= QLatin1Char('9')) || key[0] == QLatin1Char('^'));
    if (refused)
        field->setReadOnly(true);
    return false;
}

// "Year Only" has no separator; the chosen one stays for the BC rule.
void WDatabase::PMedateformat_Change()
{
    showControl(PMeseperator(), PMedateformat()->ListIndex() != 3);
}

void WDatabase::PMeseperator_Change()
{
    const bool dash = PMeseperator()->ListIndex() == 1;
    showControl(CBeBC(), dash);
    showControl(EFeBCtag(), dash && CBeBC()->Value());
}

void WDatabase::updatestring()
{
    const bool time = CBtime()->Value(), join = CBjoin()->Value(), ends = CBenddates()->Value();
    QString s = QStringLiteral("Name ^ ");
    if (CBcat()->Value())
        s += QStringLiteral("category^");
    if (CBfile()->Value())
        s += QStringLiteral("file^");
    s += !time ? QStringLiteral("date1") : join ? QStringLiteral("datetime1") : QStringLiteral("date1^time1");
    if (ends)
        s += !time ? QStringLiteral("^date2") : join ? QStringLiteral("^datetime2") : QStringLiteral("^date2^time2");
    if (CBetag()->Value())
        s += ends ? QStringLiteral("^tag1^tag2") : QStringLiteral("^tag");
    if (CBtext()->Value())
        s += QStringLiteral("^text");
    StaticText12(1)->setText(s + QLatin1Char('.'));
}

TextExportOptions WDatabase::exportOptions() const
{
    TextExportOptions o;
    o.titles = CBtitles()->Value();
    o.time = CBtime()->Value();
    o.join = CBjoin()->Value();
    o.category = CBcat()->Value();
    o.file = CBfile()->Value();
    o.text = CBtext()->Value();
    o.tags = CBetag()->Value();
    o.endDates = CBenddates()->Value();
    o.endDup = PMeventD2()->ListIndex() == 0;
    o.padYears = CBepad()->Value();
    o.bcRecords = CBeBC()->Value();
    o.bcTag = EFeBCtag()->Text();
    o.dateFormat = PMedateformat()->ListIndex();
    o.separator = PMeseperator()->ListIndex();
    o.clock = PMeclock()->ListIndex();
    return o;
}
