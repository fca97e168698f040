// The time zero of the "± Time" labels (its sources, fields and era), the
// three axis colours with their rules, and the label option that shows or
// hides the time-zero group.

#include "timeline/WaxisPicker.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Date.h"
#include "platform/Dialogs.h"
#include "platform/Line.h"
#include "platform/PopupMenu.h"
#include "platform/TextHelpers.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace {

const QString kColorPrompt = QStringLiteral("Stamp Color");
// Grey 240,240,240 sums to exactly 720 and is still taken; 241,241,241 sums to 723 and is refused.
constexpr int TooWhite = 720; // brightest channel sum taken
constexpr int TooClose = 159; // least channel distance between the date colours

int brightness(const Color &c)
{
    return c.red() + c.green() + c.blue();
}

// The sum of the three channel differences is the same in either order, so both date colours can
// use one limit. Greys 100,100,100 and 150,150,150 are 150 apart, which is under TooClose.
int distance(const Color &a, const Color &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The same six comma-separated fields as a stored date, without leading zeros, so fillDateFields
// can split it like any other source.
QString nowAsDate()
{
    const Date now;
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(now.LongYear())
        .arg(now.Month())
        .arg(now.Day())
        .arg(now.Hour())
        .arg(now.Minute())
        .arg(now.Second());
}

// An empty text passes, because all_of is true for an empty range; timeZeroIsDate asks separately
// for a year.
bool digitsOrEmpty(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

// ---- Time zero ---------------------------------------------------------------

void WaxisPicker::PMtime_Change()
{
    // Rows are told apart by caption, not by index, because showTimeZeroSources adds some of them
    // only when their dates exist and the positions shift. A caption changed there must change
    // here too. A row that matches nothing leaves the fields as they are.
    const QString row = PMtime->Text();
    if (sameText(row, "Now (Computer)"))
        fillDateFields(nowAsDate());
    else if (sameText(row, "Line Start"))
        fillDateFields(starttime);
    else if (sameText(row, "Line End"))
        fillDateFields(endtime);
    else if (sameText(row, "Event") || sameText(row, "Span Start"))
        fillDateFields(time1);
    else if (sameText(row, "Span End"))
        fillDateFields(time2);
    else if (sameText(row, "File default"))
        fillDateFields(GraphicsModule::AxisTimeZerodefault);
    else if (sameText(row, "Recorded value") && CountFields(AxisZeroTime, QStringLiteral(",")) > 5)
        fillDateFields(AxisZeroTime);
}

// The fields show the date as written; a month or day of 0 shows 01.
void WaxisPicker::fillDateFields(const QString &date)
{
    auto field = [&date](int n) { return NthField(date, QStringLiteral(","), n); };
    const QString year = field(1);
    // The era travels as a minus sign before the year: "-44,3,15,12,0,0" shows BC and 44, and
    // getAxisZeroTime puts the sign back.
    const bool bc = year.startsWith(QLatin1Char('-'));
    STad->setText(bc ? QStringLiteral("BC") : QStringLiteral("AD"));
    efYear->setText(bc ? year.mid(1) : year);
    for (auto [target, n] : {std::pair{efMonth, 2}, std::pair{efDay, 3}})
        target->setText(ExtFloat(field(n)).isZero() ? QStringLiteral("01") : field(n));
    // Unlike month and day, a time field of 0 is valid and is shown unchanged.
    efHour->setText(field(4));
    EFmin->setText(field(5));
    efSec->setText(field(6));
}

// Joins whatever the fields hold, in the order timeZeroFields gives them, without checking it. The
// buttons pass the result through checkTimeZero before they store it.
QString WaxisPicker::getAxisZeroTime() const
{
    QStringList parts;
    for (const TextField *f : timeZeroFields())
        parts << f->Text();
    const bool bc = STad->Text().compare(QLatin1String("BC"), Qt::CaseInsensitive) == 0;
    return (bc ? QStringLiteral("-") : QString()) + parts.join(QLatin1Char(','));
}

// A time zero is a date with a year; pasted text other than digits is none.
bool WaxisPicker::timeZeroIsDate(const QString &zero) const
{
    // The fields are tested one by one, since a comma pasted into one would vanish among the
    // separators of the joined text and shift the later fields.
    for (const TextField *f : timeZeroFields()) {
        if (!digitsOrEmpty(f->Text()))
            return false;
    }
    return !efYear->Text().isEmpty() && RecordsModule::CheckDates(zero);
}

bool WaxisPicker::timeZeroField_KeyDown(TextField *field, const QString &key)
{
    return filterDigitKey(field, key);
}

void WaxisPicker::timeZeroField_TextChange()
{
    // An edit withdraws the mark that checkTimeZero raised; the next button press tests the entry
    // again.
    stbaddata->hide();
}

bool WaxisPicker::STad_MouseDown(int, int)
{
    const bool ad = STad->Text().compare(QLatin1String("AD"), Qt::CaseInsensitive) == 0;
    STad->setText(ad ? QStringLiteral("BC") : QStringLiteral("AD"));
    return false;
}

// ---- Colours -------------------------------------------------------------------

bool WaxisPicker::Line1_MouseDown(int, int)
{
    PushButton4_Action();
    return false;
}

// Too light an axis would vanish on the white line.
void WaxisPicker::PushButton4_Action()
{
    // The dialog works on a copy, so a cancelled or refused choice leaves the sample line's colour
    // alone. That colour is only pending until a button stores it.
    Color c = Line1->BorderColor;
    if (!Dialogs::SelectColor(c, kColorPrompt, this))
        return;
    if (brightness(c) > TooWhite) {
        Dialogs::MsgBox(QStringLiteral("color to white"), this);
        return;
    }
    Line1->BorderColor = c;
    // BorderColor is assigned directly as a member, so the repaint is requested here.
    Line1->update();
}

bool WaxisPicker::Sbc_MouseDown(int, int)
{
    pickDateColor(Sbc, sad, QStringLiteral("to close to ad color"));
    return false;
}

bool WaxisPicker::sad_MouseDown(int, int)
{
    pickDateColor(sad, Sbc, QStringLiteral("to close to bc color"));
    return false;
}

// BC and AD dates must stay told apart on the axis.
void WaxisPicker::pickDateColor(Label *target, const Label *other, const QString &tooClose)
{
    // Shared by both date labels: target takes the new colour, other is only compared against.
    Color c = target->TextColor();
    if (!Dialogs::SelectColor(c, kColorPrompt, this))
        return;
    if (brightness(c) > TooWhite) {
        Dialogs::MsgBox(QStringLiteral("color to white"), this);
        return;
    }
    // The comparison uses the other label's present colour, saved or not. Exchanging the two
    // colours therefore needs a third one in between, as the first step would give a distance of
    // 0.
    if (distance(c, other->TextColor()) < TooClose) {
        Dialogs::MsgBox(tooClose, this);
        return;
    }
    target->setTextColor(c);
}

// ---- Label option --------------------------------------------------------------

void WaxisPicker::PMTextOptions_Change()
{
    stbaddata->hide();
    const bool zeroTime = PMTextOptions->ListIndex() == 2;
    // The whole group is shown and enabled together. Hiding does not clear the fields, so an
    // entered time zero is there again when the option returns.
    std::vector<QWidget *> group{Sttime, PMtime, STad};
    for (TextField *f : timeZeroFields())
        group.push_back(f);
    for (int i = 0; i < 6; ++i)
        group.push_back(STinput(i));
    for (QWidget *w : group) {
        w->setVisible(zeroTime);
        w->setEnabled(zeroTime);
    }
}
