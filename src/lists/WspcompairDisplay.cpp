/*
 * Lets the user choose fonts and colours for the span-size window without touching that window
 * until OK. wakeup must run before the sheet is shown, since it loads the window's current
 * settings into the controls; the controls then hold the pending choices, and a press on a colour
 * rectangle changes only that rectangle. OK reads them all back and passes them to redrawString on
 * the owner. Cancel just closes, so what an earlier OK applied stays.
 */
#include "lists/WspcompairDisplay.h"

#include "dialogs/SheetControls.h"
#include "lists/WSpanCompare.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/FontList.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"

#include <QPushButton>

#include <algorithm>
#include <iterator>

WspcompairDisplay::WspcompairDisplay()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(300, 167);
    CreateControls();
}

void WspcompairDisplay::CreateControls()
{
    SheetControls c(this);
    fontmenuSp = c.popup("fontmenuSp", 27, 14, 116, 20);
    fontSizemenuSp = c.popup("fontSizemenuSp", 172, 14, 60, 20);
    StaticText1 = c.label("StaticText1", QStringLiteral("text color"), 20, 60, 70, 20, Label::AlignLeft);
    Rectangle1 = c.rectangle("Rectangle1", 88, 59, 20, 20);
    StaticText2 = c.label("StaticText2", QStringLiteral(",  background color"), 111, 60, 136, 20, Label::AlignLeft);
    Rectangle2 = c.rectangle("Rectangle2", 243, 60, 20, 20);
    CheckBox1 = c.checkBox("CheckBox1", QStringLiteral("Use Record Color"), 69, 87, 147, 20);
    PushButton2 = c.cancelButton("PushButton2", QStringLiteral("cancel"), 46, 127, 80, 20, [this] { PushButton2_Action(); });
    PushButton1 = c.okButton("PushButton1", QStringLiteral("OK"), 159, 127, 80, 20, [this] { PushButton1_Action(); });
    Rectangle1->MouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };
    Rectangle2->MouseDown = [this](int x, int y) { return Rectangle2_MouseDown(x, y); };
    // The keyboard reaches OK before cancel, although cancel is created first and stands to its
    // left.
    setTabOrder(fontmenuSp, fontSizemenuSp);
    setTabOrder(fontSizemenuSp, CheckBox1);
    setTabOrder(CheckBox1, PushButton1);
    setTabOrder(PushButton1, PushButton2);
}

void WspcompairDisplay::wakeup(const QString &font, int size, const Color &text, const Color &rect,
                               bool doNotUseRecColor)
{
    // Emptied first, because the same sheet is filled again at each opening and the rows would
    // otherwise pile up.
    fontmenuSp->DeleteAllRows();
    fontmenuSp->AddRows(FontList::Families());
    if (const int row = FontList::lastIndexOf(font); row >= 0)
        fontmenuSp->setListIndex(row);
    // The box asks the opposite of the window's flag, so the value is inverted here and inverted
    // back in PushButton1_Action.
    CheckBox1->setValue(!doNotUseRecColor);
    fontSizemenuSp->DeleteAllRows();
    for (int s : sizes)
        fontSizemenuSp->AddRow(QString::number(s));
    // The popup's rows follow the order of sizes, so an index serves for both: size 12 is found at
    // 3 and selects row 3. A size not offered, such as 11, selects nothing.
    const auto found = std::find(std::begin(sizes), std::end(sizes), size);
    if (found != std::end(sizes))
        fontSizemenuSp->setListIndex(int(found - std::begin(sizes)));
    Rectangle1->setFillColor(text);
    Rectangle2->setFillColor(rect);
}

// The picker's outcome needs no test: picked starts as the rectangle's own colour, so if it is
// left alone the same colour is written back.
void WspcompairDisplay::pickColour(Rectangle *swatch, QWidget *parent)
{
    Color picked = swatch->FillColor();
    Dialogs::SelectColor(picked, QStringLiteral("select a color"), parent);
    swatch->setFillColor(picked);
}

bool WspcompairDisplay::Rectangle1_MouseDown(int, int)
{
    pickColour(Rectangle1, this);
    return false;
}

bool WspcompairDisplay::Rectangle2_MouseDown(int, int)
{
    pickColour(Rectangle2, this);
    return false;
}

// Applies the choices and stays open for more.
void WspcompairDisplay::PushButton1_Action()
{
    WSpanCompare &window = ownerAs<WSpanCompare>(*this);
    const int sizeRow = fontSizemenuSp->ListIndex();
    // The range check guards the array index, as a popup without a chosen row gives a negative
    // one; the window's present size is then passed back unchanged.
    const int size = sizeRow >= 0 && sizeRow < int(std::size(sizes)) ? sizes[sizeRow] : window.textheight;
    const QString font = fontmenuSp->ListIndex() >= 0 ? fontmenuSp->Text() : window.textfont;
    window.redrawString(font, size, Rectangle1->FillColor(), Rectangle2->FillColor(), !CheckBox1->Value());
}

void WspcompairDisplay::PushButton2_Action()
{
    Close();
}
