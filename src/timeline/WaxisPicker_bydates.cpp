// The "Axis Dates" tab: digit-only fields for the first date and the step,
// the era toggle, the bound labels, and checkByDates, which turns the
// entries into the first date and the step the timeline window ticks by.

#include "timeline/WaxisPicker.h"

#include "model/ParametersModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Keyboard.h"
#include "platform/TextHelpers.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int StartRowTop = 46;
constexpr int StepRowTop = 110;
constexpr int ForwardDeleteKey = 117; // the PC Delete key, by its Mac code
const QString kGrouped = QStringLiteral("###,###,###,###");

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// The digits a text starts with (pasted text may hold anything).
QString leadingDigits(const QString &text)
{
    int n = 0;
    while (n < text.size() && isAsciiDigit(text.at(n)))
        ++n;
    return text.left(n);
}

QString paddedTwo(long long n)
{
    return Format(double(n), QStringLiteral("00"));
}

} // namespace

// Only digits and the editing keys change a number field: any other key
// makes it read-only until the next key, so the field ignores that key.
bool WaxisPicker::filterDigitKey(TextField *field, const QString &key)
{
    field->setReadOnly(false);
    const bool digit = key.size() == 1 && isAsciiDigit(key.at(0));
    const bool editing = Keyboard::AsyncKeyDown(Keyboard::KeyDelete) || Keyboard::AsyncKeyDown(Keyboard::KeyLeft)
                         || Keyboard::AsyncKeyDown(Keyboard::KeyRight) || Keyboard::AsyncKeyDown(ForwardDeleteKey);
    if (!digit && !editing)
        field->setReadOnly(true);
    return false;
}

bool WaxisPicker::EFNumbStart_KeyDown(int index, const QString &key)
{
    return filterDigitKey(EFNumbStart(index), key);
}

void WaxisPicker::EFNumbStart_TextChange(int)
{
    hideByDatesError();
}

bool WaxisPicker::EFadd_KeyDown(const QString &key)
{
    filterDigitKey(EFadd, key);
    StaticText2(6)->setText(Format(ExtFloat(EFadd->Text()).ToDouble(), kGrouped));
    return false;
}

void WaxisPicker::EFadd_TextChange()
{
    hideByDatesError();
    StaticText2(6)->setText(Format(ExtFloat(EFadd->Text()).Floor().ToDouble(), kGrouped));
}

bool WaxisPicker::STnumbersAD_MouseDown(int, int)
{
    const bool ad = STnumbersAD->Text().compare(QLatin1String("AD"), Qt::CaseInsensitive) == 0;
    STnumbersAD->setText(ad ? QStringLiteral("BC") : QStringLiteral("AD"));
    hideByDatesError();
    return false;
}

// The bound goes into the step field whole, past the field's typing limit.
bool WaxisPicker::StAdd_MouseDown(int index, int, int)
{
    EFadd->setText(StAdd(index)->Text().remove(QLatin1Char(',')));
    return false;
}

bool WaxisPicker::STNumbError_MouseDown(int, int)
{
    hideByDatesError();
    return false;
}

void WaxisPicker::hideByDatesError()
{
    STNumbError->hide();
    STNumbError->setEnabled(false);
}

bool WaxisPicker::showByDatesError(const QString &message, int top)
{
    STNumbError->setText(message);
    STNumbError->move(STNumbError->x(), top);
    STNumbError->show();
    STNumbError->setEnabled(true);
    STNumbError->raise();
    return false;
}

// The first date as typed must be a date between the bounds; the step a
// whole count of units between the bounds and at least 1 (a step of 0 would
// never reach the next tick). A field holding anything but digits (pasted
// text) is no date.
bool WaxisPicker::checkByDates()
{
    const bool bc = STnumbersAD->Text().compare(QLatin1String("BC"), Qt::CaseInsensitive) == 0;
    QStringList fields;
    bool digitsOnly = true;
    for (int i = 0; i < 6; ++i) {
        fields << EFNumbStart(i)->Text();
        digitsOnly = digitsOnly && allDigits(fields.back());
    }
    BydatesReturnStart = (bc ? QStringLiteral("-") : QString()) + fields.join(QLatin1Char(','));
    if (!digitsOnly || !RecordsModule::CheckDates(BydatesReturnStart))
        return showByDatesError(QStringLiteral("Bad Date"), StartRowTop);
    const ExtFloat start = ParametersModule::GetSeconds(BydatesReturnStart);
    if (start < ByNumbersStartExt)
        return showByDatesError(QStringLiteral("Too Low"), StartRowTop);
    if (start > ByNumbersStartMaxExt)
        return showByDatesError(QStringLiteral("Too High"), StartRowTop);
    const ExtFloat step(EFadd->Text());
    if (step < ExtFloat(1) || step < ByNumbersAddStartExt)
        return showByDatesError(QStringLiteral("Too Low"), StepRowTop);
    if (step > ByNumbersAddEndExt)
        return showByDatesError(QStringLiteral("Too High"), StepRowTop);
    BydatesReturnAdd = stepString(step);
    return true;
}

// The step as a six-field duration in the axis unit, larger units carried
// out of the count; days stay days, so a step of 45 days comes back as 45.
QString WaxisPicker::stepString(const ExtFloat &step) const
{
    const long long n = Int64(step.Floor().ToDouble());
    switch (endpointatnearest) {
    case 2: return QString::number(n / 12) + QLatin1Char(',') + paddedTwo(n % 12) + QStringLiteral(",00,00,00,00");
    case 3: return QStringLiteral("0,00,") + paddedTwo(n) + QStringLiteral(",00,00,00");
    case 4:
        return QStringLiteral("0,00,") + paddedTwo(n / 24) + QLatin1Char(',') + paddedTwo(n % 24)
               + QStringLiteral(",00,00");
    case 5:
        return QStringLiteral("0,00,00,") + paddedTwo(n / 60) + QLatin1Char(',') + paddedTwo(n % 60)
               + QStringLiteral(",00");
    case 6:
        return QStringLiteral("0,00,00,00,") + paddedTwo(n / 60) + QLatin1Char(',') + paddedTwo(n % 60);
    default: return leadingDigits(EFadd->Text().trimmed()) + QStringLiteral(",00,00,00,00,00");
    }
}
