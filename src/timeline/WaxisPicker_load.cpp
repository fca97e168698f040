// The picker fills itself at every activation from what the timeline window
// handed in: the hash-width sample, the time-zero sources, the bounds and
// suggested values of the dates tab, and the window's stored ticks by dates.

#include "timeline/WaxisPicker.h"

#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Line.h"
#include "platform/PopupMenu.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "platform/TextHelpers.h"

namespace {

constexpr int SampleY = 71; // the hash width sample's row
const QString kGroupedDigits = QStringLiteral("###,###,###,###");
const QString kUnitNames = QStringLiteral("(Years),(Months),(Days),(Hours),(Minutes),(Seconds)");

bool hasSixFields(const QString &date)
{
    return CountFields(date, QStringLiteral(",")) > 5;
}

QString pickerField(const QString &date, int n)
{
    return NthField(date, QStringLiteral(","), n);
}

// The whole part of a field's leading number.
long long wholeDateField(const QString &date, int n)
{
    return Int64(ExtFloat(pickerField(date, n)).ToDouble());
}

QString groupedNumber(const QString &number)
{
    return Format(ExtFloat(number).Floor().ToDouble(), kGroupedDigits);
}

} // namespace

void WaxisPicker::Event_Activate()
{
    istwoLines = PMTextOptions->ListIndex() != 0;
    SaxisWidth->setRange(20, LineLength / 3);
    showTimeZeroSources();
    placeHashSample(SaxisWidth->Value());
    Sbc->update();
    sad->update();
    StaticText2(1)->setText(QStringLiteral("Add ") + NthField(kUnitNames, QStringLiteral(","), endpointatnearest)
                            + QStringLiteral(":"));
    setStepFieldSize();
    fillStartBounds();
    fillStepBounds();
    if (isbyDates)
        loadStoredByDates();
    for (int i : {1, 2}) {
        if (ExtFloat(EFNumbStart(i)->Text()).isZero())
            EFNumbStart(i)->setText(QStringLiteral("1"));
    }
    StaticText2(6)->setText(groupedNumber(EFadd->Text()));
    for (int i : {0, 1})
        StAdd(i)->setText(groupedNumber(StAdd(i)->Text()));
}

// The rows are made anew; a recorded time zero is shown and chosen again.
// Record rows only for a selected record's real dates (a stamp leaves them
// empty).
void WaxisPicker::showTimeZeroSources()
{
    PMtime->DeleteAllRows();
    PMtime->AddRow(QStringLiteral("Now (Computer)"));
    if (hasSixFields(GraphicsModule::AxisTimeZerodefault))
        PMtime->AddRow(QStringLiteral("File default"));
    PMtime->AddRow(QStringLiteral("Line Start"));
    PMtime->AddRow(QStringLiteral("Line End"));
    if (hasSixFields(time1)) {
        if (hasSixFields(time2)) {
            PMtime->AddRow(QStringLiteral("Span Start"));
            PMtime->AddRow(QStringLiteral("Span End"));
        } else {
            PMtime->AddRow(QStringLiteral("Event"));
        }
    }
    PMtime->AddSeparator();
    if (hasSixFields(AxisZeroTime)) {
        PMtime->AddRow(QStringLiteral("Recorded value"));
        fillDateFields(AxisZeroTime);
        PMtime->setListIndex(PMtime->ListCount() - 1);
    }
}

// The sample is as long as the hash width and centred in the picker.
void WaxisPicker::placeHashSample(int width)
{
    const int x = (Width() - width) / 2;
    Line1->setEnds(x, SampleY, x + width, SampleY);
    Sthashwidth->setText(QStringLiteral("HashWidth = ") + QString::number(width));
}

void WaxisPicker::SaxisWidth_ValueChanged()
{
    placeHashSample(SaxisWidth->Value());
}

// A step of years may be long; any other unit takes two digits.
void WaxisPicker::setStepFieldSize()
{
    const bool years = endpointatnearest == 1;
    const QRect r = EFadd->geometry();
    EFadd->setGeometry(r.x(), r.y(), years ? 110 : 25, r.height());
    EFadd->setLimitText(years ? 11 : 2);
}

// From the line's start up to where a fifth of the line ends.
void WaxisPicker::fillStartBounds()
{
    using namespace ParametersModule;
    ByNumbersStartExt = GetSeconds(ByNumbersStartStr);
    StStart(0)->setText(RecordsModule::makedatestring(ByNumbersStartStr, false, true));
    for (int i = 0; i < 6; ++i)
        EFNumbStart(i)->setText(pickerField(ByNumbersStartStr, i + 1));
    const int p = LineLength / 5;
    ByNumbersStartMaxStr = RecordsModule::addDates(ByNumbersStartStr, SecondsToDateString(SecPerpix * p));
    ByNumbersStartMaxExt = GetSeconds(ByNumbersStartMaxStr);
    StStart(1)->setText(RecordsModule::makedatestring(ByNumbersStartMaxStr, false, true));
}

// The smallest step is what 20 pixels cover, up to the next whole unit; the
// largest what a fifth of the line covers, never below the smallest.
void WaxisPicker::fillStepBounds()
{
    using namespace ParametersModule;
    const int u = endpointatnearest;
    ByNumbersAddStartExt = SecPerpix * 20;
    ByNumbersAddStartstr = SecondsToDateString(ByNumbersAddStartExt);
    QString smallest = pickerField(ByNumbersAddStartstr, u);
    for (int k = u + 1; k <= 6; ++k) {
        if (ExtFloat(pickerField(ByNumbersAddStartstr, k)) > ExtFloat(0)) {
            smallest = (ExtFloat(smallest) + oneXF).ToString();
            break;
        }
    }
    ByNumbersAddEndExt = SecPerpix * (LineLength / 5);
    ByNumbersAddEndstr = SecondsToDateString(ByNumbersAddEndExt);
    QString largest = CheckThisAddEndStr(ByNumbersAddEndstr);
    if (ExtFloat(largest) < ExtFloat(smallest))
        largest = smallest;
    StAdd(0)->setText(smallest);
    StAdd(1)->setText(largest);
    EFadd->setText(((ExtFloat(smallest) + ExtFloat(largest)) / 2).Floor().ToString());
    ByNumbersAddStartExt = ExtFloat(smallest);
    ByNumbersAddEndExt = ExtFloat(largest);
}

QString WaxisPicker::CheckThisAddEndStr(const QString &duration) const
{
    static const int fold[] = {0, 0, 12, 30, 24, 60, 60}; // units of the next larger field in one of u
    const int u = endpointatnearest;
    if (u < 2 || u > 6)
        return pickerField(duration, u);
    for (int k = 1; k < u; ++k) {
        if (!ExtFloat(pickerField(duration, k)).isZero())
            return QString::number(wholeDateField(duration, u) + fold[u] * wholeDateField(duration, u - 1));
    }
    return pickerField(duration, u);
}

// The window's ticks by dates: the era, the first date's fields and the
// step counted in the axis unit (only the unit's field and the next larger
// one count). The stored text itself stays, so every activation shows the
// same era.
void WaxisPicker::loadStoredByDates()
{
    const bool bc = startbydate.startsWith(QLatin1Char('-'));
    STnumbersAD->setText(bc ? QStringLiteral("BC") : QStringLiteral("AD"));
    const QString start = bc ? startbydate.mid(1) : startbydate;
    for (int i = 0; i < 6; ++i)
        EFNumbStart(i)->setText(pickerField(start, i + 1));
    auto f = [this](int n) { return wholeDateField(addbydate, n); };
    switch (endpointatnearest) {
    case 1: EFadd->setText(pickerField(addbydate, 1)); break;
    case 2: EFadd->setText(QString::number(f(1) * 12 + f(2))); break;
    case 3: EFadd->setText(QString::number(f(2) * 30 + f(3))); break;
    case 4: EFadd->setText(QString::number(f(3) * 24 + f(4))); break;
    case 5: EFadd->setText(QString::number(f(4) * 60 + f(5))); break;
    case 6: EFadd->setText(QString::number(f(5) * 60 + f(6))); break;
    default: break;
    }
    TabPanel1->setValue(1);
}
