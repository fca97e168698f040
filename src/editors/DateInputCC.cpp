/*
 * Builds the date control and keeps its year, era, month and day consistent while any of them
 * changes. Once the handlers are attached, opening fills the month menu, whose change handler
 * fills the day menu. After that, a month change, or a year change while February is selected,
 * rebuilds the day rows and restores the selected day as far as the new length allows. The
 * day-of-year label is worked out afresh from the controls, so no separate copy of the date has to
 * be kept in step.
 */
#include "editors/DateInputCC.h"

#include "model/ParametersModule.h"
#include "platform/Exceptions.h"
#include "platform/GroupBox.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"

namespace {

// Row order matters: the row index is the month less one and also indexes the table of month
// lengths.
const QString kMonthRows = QStringLiteral("Jan,Feb,Mar,Apr,May,June,July,Aug,Sep,Oct,Nov,Dec");

bool isDigitKey(const QString &key)
{
    return key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9');
}

// Needs 64 bits: eleven digits reach 99,999,999,999, far beyond a 32-bit int.
long long yearValue(const QString &text)
{
    return Int64(Val(text));
}

Label *caption(const QString &text)
{
    auto *l = new Label(text);
    l->setBold(true);
    l->setTextAlign(Label::AlignCenter);
    l->setTextSize(10);
    return l;
}

} // namespace

// The controls must exist before AttachHandlers, which dereferences each one it hooks up.
DateInputCC::DateInputCC()
{
    Layout();
    CreateControls();
    AttachHandlers();
}

void DateInputCC::Layout()
{
    resize(450, 80);
    setFocusPolicy(Qt::NoFocus);
}

void DateInputCC::CreateControls()
{
    m_EFyear = new TextField;
    m_EFyear->setText(QStringLiteral("0"));
    // Eleven digits is also what the grouping mask of the year label has room for.
    m_EFyear->setLimitText(11);
    m_EFyear->setTextSize(12);
    placeControl(m_EFyear, 6, 29, 121, 21);
    registerControl(QStringLiteral("EFyear"), m_EFyear);

    m_Styear = new Label(QStringLiteral("0"));
    m_Styear->setTextAlign(Label::AlignCenter);
    m_Styear->setTextSize(12);
    placeControl(m_Styear, 6, 56, 131, 16);
    registerControl(QStringLiteral("Styear"), m_Styear);

    m_GroupBox1 = new GroupBox;
    m_GroupBox1->setTextSize(12);
    placeControl(m_GroupBox1, 134, 14, 60, 50);
    registerControl(QStringLiteral("GroupBox1"), m_GroupBox1);
    m_RBad = new RadioButton(QStringLiteral("AD"));
    m_RBad->setTextSize(12);
    // The buttons take the same coordinates as the box itself, not offsets inside it: 146 lies
    // between the box's edges at 134 and 194.
    m_GroupBox1->placeInside(m_RBad, 146, 24, 40, 14);
    m_RBad->setValue(true);
    registerControl(QStringLiteral("RBad"), m_RBad);
    m_RBbc = new RadioButton(QStringLiteral("BC"));
    m_RBbc->setTextSize(12);
    m_GroupBox1->placeInside(m_RBbc, 146, 40, 40, 20);
    registerControl(QStringLiteral("RBbc"), m_RBbc);

    m_PMmonths = new PopupMenu;
    m_PMmonths->setTextSize(12);
    placeControl(m_PMmonths, 202, 30, 60, 20);
    registerControl(QStringLiteral("PMmonths"), m_PMmonths);
    m_PMday = new PopupMenu;
    m_PMday->setTextSize(12);
    placeControl(m_PMday, 271, 30, 50, 20);
    registerControl(QStringLiteral("PMday"), m_PMday);

    const struct { const char *text; int left, top, width; } captions[] = {
        {"Year", 26, 10, 100}, {"Month", 200, 10, 65}, {"Day", 267, 10, 65}, {"Time", 338, 10, 65}};
    for (const auto &c : captions) {
        Label *l = caption(QString::fromLatin1(c.text));
        placeControl(l, c.left, c.top, c.width, 12);
        // The vector's size before the push is the caption's index, so the captions register as 0
        // to 3 in table order.
        registerControl(QStringLiteral("StaticText1"), l, static_cast<int>(m_StaticText1.size()));
        m_StaticText1.push_back(l);
    }

    m_TC1 = new TimeControl;
    m_TC1->setShowSeconds(true);
    m_TC1->setTextSize(12);
    placeControl(m_TC1, 327, 28, 119, 23);
    registerControl(QStringLiteral("TC1"), m_TC1);
    // The Time caption was made after the time control, so it lies on top.
    m_StaticText1[3]->raise();

    // Never shown: it only stores the first digit typed in the day menu, and it sits outside the
    // control's 450 by 80 area.
    m_stholdday = new Label;
    placeControl(m_stholdday, 452, 78, 100, 20);
    m_stholdday->setVisible(false);
    m_stholdday->setEnabled(false);
    registerControl(QStringLiteral("stholdday"), m_stholdday);

    m_stdayofyear = new Label;
    m_stdayofyear->setTextAlign(Label::AlignCenter);
    m_stdayofyear->setTextSize(12);
    placeControl(m_stdayofyear, 215, 51, 100, 20);
    registerControl(QStringLiteral("stdayofyear"), m_stdayofyear);
}

// Attached only after every control has its initial settings, so those
// raise no reactions.
void DateInputCC::AttachHandlers()
{
    m_EFyear->TextChange = [this] { EFyear_TextChange(); };
    m_EFyear->SelChange = [this] { EFyear_SelChange(); };
    m_EFyear->KeyDown = [this](const QString &key) { return EFyear_KeyDown(key); };
    m_EFyear->LostFocus = [this] { EFyear_LostFocus(); };
    m_RBad->Action = [this] { RBad_Action(); };
    m_RBad->KeyDown = [this](const QString &key) { return RBad_KeyDown(key); };
    m_RBad->LostFocus = [this] { RBad_LostFocus(); };
    m_RBbc->Action = [this] { RBbc_Action(); };
    m_RBbc->KeyDown = [this](const QString &key) { return RBbc_KeyDown(key); };
    m_PMmonths->Change = [this] { PMmonths_Change(); };
    m_PMmonths->KeyDown = [this](const QString &key) { return PMmonths_KeyDown(key); };
    m_PMday->KeyDown = [this](const QString &key) { return PMday_KeyDown(key); };
    m_PMday->Change = [this] { PMday_Change(); };
}

// The month menu opens before the day menu.
void DateInputCC::Event_Open()
{
    // Selecting January here runs PMmonths_Change, which fills the day menu with 31 rows. Nothing
    // is selected there yet, so its index stays -1 until PMday_Open picks row 0; in the other
    // order there would be no row to pick.
    PMmonths_Open();
    PMday_Open();
}

Label *DateInputCC::StaticText1(int index) const
{
    return index >= 0 && index < static_cast<int>(m_StaticText1.size()) ? m_StaticText1[index] : nullptr;
}

// ---- Year ----------------------------------------------------------------------

bool DateInputCC::filterYearKey(TextField *field, const QString &key)
{
    // Undoes the lock a refused key may have left; otherwise a digit typed after a letter would be
    // lost too.
    field->setReadOnly(false);
    if (isDigitKey(key))
        return false;
    // Asks the keyboard which keys are down instead of looking at the key's text.
    const bool editingKey = Keyboard::AsyncKeyDown(Keyboard::KeyDelete) || Keyboard::AsyncKeyDown(Keyboard::KeyLeft)
                            || Keyboard::AsyncKeyDown(Keyboard::KeyRight);
    if (!editingKey)
        field->setReadOnly(true);
    // The key is passed on even when refused; the read-only state is what keeps it out of the
    // text.
    return false;
}

bool DateInputCC::EFyear_KeyDown(const QString &key)
{
    return filterYearKey(m_EFyear, key);
}

// Catches pasted and dropped text: anything but digits becomes "0".
void DateInputCC::EFyear_SelChange()
{
    // Empty text has nothing to object to and stays empty, so the user can clear the field before
    // typing a new year.
    const QString text = m_EFyear->Text();
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            m_EFyear->setText(QStringLiteral("0"));
            return;
        }
    }
}

void DateInputCC::EFyear_TextChange()
{
    const QString text = m_EFyear->Text();
    if (m_PMmonths->ListIndex() == 1) {
        // Read before fillDays deletes the rows. With 29 February selected (index 28), going from
        // 2024 to 2023 leaves 28 rows, so the index drops to 27, the 28th.
        int noted = m_PMday->ListIndex();
        const bool leap = leapyear(text);
        fillDays(leap ? 29 : 28);
        if (!leap && noted == 28)
            noted = 27;
        m_PMday->setListIndex(noted);
    }
    // 12345 is shown as 12,345.
    m_Styear->setText(text.isEmpty() ? QString() : Format(Val(text), QStringLiteral("##,###,###,###")));
    if (yearValue(text) == 0) {
        m_RBad->setValue(true);
        m_RBbc->setValue(false);
    }
}

void DateInputCC::EFyear_LostFocus()
{
    // The same rule as in TextChange, applied again because BC may have been chosen for year 0
    // since the text last changed.
    if (yearValue(m_EFyear->Text()) == 0) {
        m_RBad->setValue(true);
        m_RBbc->setValue(false);
    }
    // A new year can move dates from March on by one: 1 March is day 60 in 2023 and day 61 in
    // 2024.
    doDayofYear();
}

// ---- Era -----------------------------------------------------------------------

void DateInputCC::RBad_Action()
{
    // Acts only while this button is on, so a run caused by switching it off leaves the colour to
    // the other button.
    if (m_RBad->Value())
        m_Styear->setTextColor(QColor(0, 0, 0));
}

void DateInputCC::RBbc_Action()
{
    if (m_RBbc->Value())
        m_Styear->setTextColor(QColor(255, 0, 0));
}

// Each button gets the value that fits its own era: with AD focused and ad false, AD is switched
// off first and BC then on.
void DateInputCC::selectEra(bool ad, RadioButton *focused)
{
    RadioButton *other = focused == m_RBad ? m_RBbc : m_RBad;
    focused->setValue(focused == m_RBad ? ad : !ad);
    other->setValue(other == m_RBad ? ad : !ad);
}

bool DateInputCC::RBad_KeyDown(const QString &key)
{
    // On a US keyboard each pair is one key with and without Shift, so Shift makes no difference.
    if (key == QLatin1String("-") || key == QLatin1String("_"))
        selectEra(false, m_RBad);
    else if (key == QLatin1String("=") || key == QLatin1String("+"))
        selectEra(true, m_RBad);
    return false;
}

bool DateInputCC::RBbc_KeyDown(const QString &key)
{
    if (key == QLatin1String("-") || key == QLatin1String("_"))
        selectEra(false, m_RBbc);
    else if (key == QLatin1String("=") || key == QLatin1String("+"))
        selectEra(true, m_RBbc);
    return false;
}

void DateInputCC::RBad_LostFocus()
{
    // The era decides whether a leap day counts, and the Action handlers only recolour the year.
    doDayofYear();
}

// ---- Month ---------------------------------------------------------------------

void DateInputCC::PMmonths_Open()
{
    for (const QString &row : kMonthRows.split(QLatin1Char(',')))
        m_PMmonths->AddRow(row);
    m_PMmonths->setListIndex(0);
}

void DateInputCC::PMmonths_Change()
{
    // Noted before the rows are rebuilt. From 31 January (index 30) to February 2023 with 28 rows,
    // min(30, 27) selects the 28th; an index of -1 stays -1.
    const int noted = m_PMday->ListIndex();
    if (m_PMmonths->ListIndex() >= 0)
        fillDays(daysOfSelectedMonth());
    m_PMday->setListIndex(std::min(noted, m_PMday->ListCount() - 1));
    doDayofYear();
}

// The top row of the keyboard, left to right: 1..9, 0, -, =.
bool DateInputCC::PMmonths_KeyDown(const QString &key)
{
    static const QString keys = QStringLiteral("1234567890-=");
    // The length test matters: indexOf finds an empty string at 0, which would select January. "0"
    // gives row 9, October, and "=" row 11, December.
    const qsizetype row = key.size() == 1 ? keys.indexOf(key) : -1;
    if (row >= 0)
        m_PMmonths->setListIndex(static_cast<int>(row));
    return false;
}

// Needs a selected month, since -1 would index before the table; PMmonths_Change checks this
// first.
int DateInputCC::daysOfSelectedMonth() const
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int month = m_PMmonths->ListIndex();
    if (month == 1)
        return leapyear(m_EFyear->Text()) ? 29 : 28;
    return days[month];
}

// Row d - 1 holds day d. The old selection goes with the old rows, so callers note it beforehand
// and set it again.
void DateInputCC::fillDays(int days)
{
    m_PMday->DeleteAllRows();
    for (int d = 1; d <= days; ++d)
        m_PMday->AddRow(QString::number(d));
}

// ---- Day -----------------------------------------------------------------------

void DateInputCC::PMday_Open()
{
    m_PMday->setListIndex(0);
}

void DateInputCC::PMday_Change()
{
    doDayofYear();
}

// One or two digits make a day; the hidden label holds the first digit.
// A number beyond the month's rows selects its last day.
bool DateInputCC::PMday_KeyDown(const QString &key)
{
    // An empty menu must stop here, because the clamp below would get an upper bound of -1, under
    // its lower bound of 0.
    if (!isDigitKey(key) || m_PMday->ListCount() == 0)
        return false;
    const QString buffer = m_stholdday->Text();
    int day;
    // Typing 2 selects the 2nd and holds "2"; typing 9 then makes 29 and empties the buffer, so
    // the next digit starts a new day. In a 28-day month 29 clamps to row 27. A lone 0 clamps to
    // the 1st but is held, so 0 then 5 gives the 5th.
    if (buffer.size() == 1) {
        day = (buffer + key).toInt();
        m_stholdday->setText(QString());
    } else {
        day = key.toInt();
        m_stholdday->setText(key);
    }
    m_PMday->setListIndex(std::clamp(day - 1, 0, m_PMday->ListCount() - 1));
    return false;
}

// ---- Derived labels ------------------------------------------------------------

bool DateInputCC::leapyear(const QString &yearText)
{
    const long long y = yearValue(yearText);
    // The test by 400 must come before the one by 100: 2000 is a leap year, 1900 is not, and 2024
    // gets through to the test by 4.
    if (y % 400 == 0)
        return true;
    if (y % 100 == 0)
        return false;
    return y % 4 == 0;
}

// A BC year never gets the leap day here, even when its February offers a
// 29th row.
void DateInputCC::doDayofYear()
{
    const int monthIndex = m_PMmonths->ListIndex();
    const int m = monthIndex + 1;
    const int d = m_PMday->ListIndex() + 1;
    // The table is read by month number, not row index, and its entry serves as the count of days
    // before that month. With no day selected, d is 0 and adds nothing.
    long long day = static_cast<long long>(ParametersModule::daysOfMonths.at(m).ToDouble()) + d;
    // Index 1 is February, whose own days come before the leap day's effect, so only March and
    // later gain one.
    if (m_RBad->Value() && leapyear(m_EFyear->Text()) && monthIndex > 1)
        day += 1;
    m_stdayofyear->setText(QStringLiteral("day ") + QString::number(day));
}
