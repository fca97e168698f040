/*
 * Builds a small fixed-size sheet with three check boxes and a colour swatch, and hands the
 * choices to the owning picture window at OK. The constructor lays out the controls and wires
 * their actions; a press on the swatch runs the colour picker and keeps the result in holdcolor.
 * The boxes hold their own state, which is read only at OK.
 */
#include "dialogs/Wpictextcolor.h"

#include "dialogs/SheetControls.h"
#include "picture/NewGraph.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/ShapeControl.h"

#include <QPushButton>

Wpictextcolor::Wpictextcolor()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(228, 161);
    CreateControls();
}

void Wpictextcolor::CreateControls()
{
    SheetControls c(this);
    StaticText1 = c.label("StaticText1", QStringLiteral("Text Colors"), 63, 5, 100, 20, Label::AlignCenter);
    QFont underlined = StaticText1->font();
    underlined.setUnderline(true);
    StaticText1->setFont(underlined);
    CBevents = c.checkBox("CBevents", QStringLiteral("Events"), 29, 33, 73, 20);
    CBspans = c.checkBox("CBspans", QStringLiteral("Spans"), 29, 57, 73, 20);
    Rectangle1 = new Rectangle;
    placeControl(Rectangle1, 144, 33, 36, 34);
    registerControl(QStringLiteral("Rectangle1"), Rectangle1);
    Rectangle1->setBorderWidth(1);
    Rectangle1->setBorderColor(RGB(0, 0, 0));
    Rectangle1->MouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };
    Rectangle1_Open();
    CBuseRecords = c.checkBox("CBuseRecords", QStringLiteral("Use Record Colors"), 44, 85, 156, 20);
    PushButton2 = c.cancelButton("PushButton2", QStringLiteral("Cancel"), 36, 123, 80, 20, [this] { PushButton2_Action(); });
    PushButton1 = c.okButton("PushButton1", QStringLiteral("OK"), 128, 123, 80, 20, [this] { PushButton1_Action(); });
    // Each call puts its second control right after its first, so the calls follow the chain: OK,
    // Cancel, Events, Spans, Use Record Colors. Cancel is created before OK, so creation order
    // would not give this.
    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, CBevents);
    setTabOrder(CBevents, CBspans);
    setTabOrder(CBspans, CBuseRecords);
}

void Wpictextcolor::Rectangle1_Open()
{
    Rectangle1->setToolTip(QStringLiteral("click for color"));
}

void Wpictextcolor::Event_Open()
{
    // Black matches the initial holdcolor, so OK without a pick sends the colour the swatch shows.
    Rectangle1->setFillColor(RGB(0, 0, 0));
}

bool Wpictextcolor::Rectangle1_MouseDown(int, int)
{
    Color picked = Rectangle1->FillColor();
    Dialogs::SelectColor(picked, QStringLiteral("select a color"), this);
    // holdcolor and the swatch change together: OK sends holdcolor, the next press starts from the
    // swatch.
    holdcolor = picked;
    Rectangle1->setFillColor(holdcolor);
    return false;
}

void Wpictextcolor::PushButton1_Action()
{
    ownerAs<NewGraph>(*this).textColorChange(CBevents->Value(), CBspans->Value(), CBuseRecords->Value(), holdcolor);
    Close();
}

void Wpictextcolor::PushButton2_Action()
{
    Close();
}
