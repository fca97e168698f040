// The record editor panel (PlacardEdit) while the user edits: the key filter
// of the twelve date and time fields, the year hint, the era labels, "event
// (clear lower fields)", the category and colour choosers, the "File:" and
// "Text" buttons, and the two record choosers behind them. None of these
// writes to the database; the save reads what they leave in the controls.

#include "database/WDatabase.h"

#include "database/DBEditRecs.h"
#include "database/wDbEdit.h"
#include "platform/Application.h"
#include "platform/BevelButton.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/ShapeControl.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QPushButton>

void WDatabase::getdbfielname(const QString &)
{
    DBEditRecs *chooser = DBEditRecs::Instance();
    chooser->cue = 1;
    chooser->thename = efdbfile()->text();
    chooser->ShowModalWithin(this);
}

void WDatabase::geteditCategory()
{
    DBEditRecs *chooser = DBEditRecs::Instance();
    chooser->cue = 2;
    chooser->thename = STcat()->text();
    chooser->ShowModalWithin(this);
}

// ---- Binding ----------------------------------------------------------------------------

void WDatabase::BindEditPanel()
{
    for (TextField *field : dateFields())
        field->KeyDown = [this, field](const QString &key) { return dateField_KeyDown(field, key); };
    EFY1()->GotFocus = [this] { yearField_GotFocus(1); };
    EFY2()->GotFocus = [this] { yearField_GotFocus(2); };
    EFY1()->LostFocus = [this] { yearField_LostFocus(1); };
    EFY2()->LostFocus = [this] { yearField_LostFocus(2); };
    EFY1()->TextChange = [this] { yearField_TextChange(1); };
    EFY2()->TextChange = [this] { yearField_TextChange(2); };
    StaticText4()->MouseDown = [this](int, int) { return eraLabel_MouseDown(1); };
    StaticText5()->MouseDown = [this](int, int) { return eraLabel_MouseDown(2); };
    StaticText10()->MouseDown = [this](int, int) { return StaticText10_MouseDown(); };
    STcat()->MouseDown = [this](int, int) { return STcat_MouseDown(); };
    Rcolor()->MouseDown = [this](int, int) { return Rcolor_MouseDown(); };
    for (int i = 0; i < 2; ++i)
        BevelButton1(i)->Action = [this, i] { BevelButton1_Action(i); };
    connect(PBsavedbedit(), &QPushButton::clicked, this,
            [this] { Application::guarded([this] { PBsavedbedit_Action(); }); });
}

std::vector<TextField *> WDatabase::dateFields() const
{
    return {EFY1(), EFM1(), EFD1(), EFH1(), EFmin1(), EFS1(), EFY2(), EFM2(), EFD2(), EFH2(), EFmin2(), EFS2()};
}

// ---- The date and time fields ----------------------------------------------------------

// Digits go in; so do keys typed while Backspace or the left or right arrow
// is held. Any other key finds the field read-only and is ignored; the next
// key press makes it editable again.
bool WDatabase::dateField_KeyDown(TextField *field, const QString &key)
{
    field->setReadOnly(false);
    if (key >= QLatin1String("0") && key <= QLatin1String("9"))
        return false;
    if (Keyboard::AsyncKeyDown(51) || Keyboard::AsyncKeyDown(123) || Keyboard::AsyncKeyDown(124))
        return false;
    field->setReadOnly(true);
    return false;
}

TextField *WDatabase::yearField(int which) const
{
    return which == 1 ? EFY1() : EFY2();
}

Label *WDatabase::eraLabel(int which) const
{
    return which == 1 ? StaticText4() : StaticText5();
}

// The year hint shows the focused year's digits in groups of three, just
// below the start year or just above the end year, in its era's colour.
void WDatabase::showYearHint(int which)
{
    Label *hint = STCOMMAS();
    hint->setText(Format(Val(yearField(which)->Text()), QStringLiteral("##,###,###,###")));
    hint->setTextColor(eraLabel(which)->TextColor());
    hint->update();
}

void WDatabase::yearField_GotFocus(int which)
{
    TextField *year = yearField(which);
    Label *hint = STCOMMAS();
    const int top = which == 1 ? year->y() + year->height() + 1 : year->y() - hint->height() - 1;
    hint->move(hint->x(), top);
    showYearHint(which);
    hint->setVisible(true);
    (which == 1 ? EFY1TRUE : EFY2istrue) = true;
}

void WDatabase::yearField_LostFocus(int which)
{
    STCOMMAS()->setVisible(false);
    (which == 1 ? EFY1TRUE : EFY2istrue) = false;
}

void WDatabase::setEra(Label *label, bool bc)
{
    label->setText(bc ? QStringLiteral("BC") : QStringLiteral("AD"));
    label->setTextColor(bc ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// A year of 0 (or none) is always AD.
void WDatabase::yearField_TextChange(int which)
{
    if (Val(yearField(which)->Text()) == 0)
        setEra(eraLabel(which), false);
    showYearHint(which);
}

bool WDatabase::eraLabel_MouseDown(int which)
{
    Label *era = eraLabel(which);
    if (era->Text().compare(QLatin1String("AD"), Qt::CaseInsensitive) != 0)
        setEra(era, false);
    else if (Val(yearField(which)->Text()) == 0)
        era->setText(QStringLiteral("AD"));
    else
        setEra(era, true);
    if (which == 1 ? EFY1TRUE : EFY2istrue) {
        STCOMMAS()->setTextColor(era->TextColor());
        STCOMMAS()->update();
    }
    return false;
}

// "event(clear lower fields)": a record without an end is saved as an event.
bool WDatabase::StaticText10_MouseDown()
{
    for (TextField *field : {EFY2(), EFM2(), EFD2(), EFH2(), EFmin2(), EFS2()}) {
        field->setText(QString());
        field->update();
    }
    return false;
}

// ---- Category, colour, file and text ---------------------------------------------------

bool WDatabase::STcat_MouseDown()
{
    geteditCategory();
    return false;
}

bool WDatabase::Rcolor_MouseDown()
{
    Color c = Rcolor()->FillColor();
    if (Dialogs::SelectColor(c, QStringLiteral("select a color"), this))
        Rcolor()->setFillColor(c);
    return false;
}

// "File:" chooses the file name; a cancelled chooser leaves whether the
// name is new as it was. "Text" opens the description for editing.
void WDatabase::BevelButton1_Action(int index)
{
    if (index == 0) {
        getdbfielname(efdbfile()->text());
        if (!ismessagecancel)
            isnewfilename = itisanewdbtextfile;
    } else if (index == 1) {
        readonly = false;
        wDbEdit *text = wDbEdit::Instance();
        text->EditField1()->setText(theedittext);
        text->EditField1()->setReadOnly(false);
        text->EditField1()->setFocus();
        dodrawer();
        text->takeKeys();
    }
}
