/*
 * Builds its controls once in the constructor, then loads them from the owning picture when the
 * sheet opens. Moving a slider only rewrites the readout beside it, so the sliders hold the
 * pending choice until OK reads them.
 */
#include "dialogs/WeventStaggarSpacing.h"

#include "dialogs/SheetControls.h"
#include "picture/NewGraph.h"
#include "platform/Arrays.h"
#include "platform/Label.h"
#include "platform/Slider.h"

#include <QPushButton>

WeventStaggarSpacing::WeventStaggarSpacing()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(300, 198);
    CreateControls();
}

void WeventStaggarSpacing::CreateControls()
{
    SheetControls c(this);
    StaticText1 = c.label("StaticText1", "Vertical Event Rows Spacing:", 26, 14, 230, 20);
    StaticText3 = c.label("StaticText3", "0", 5, 45, 43, 20, Label::AlignRight);
    Slider1 = c.slider("Slider1", 60, 50, 206, 16, 2, 20, 2);
    Slider1->setValue(3);
    StaticText2 = c.label("StaticText2", "Minimum Horizontal text spacing:", 26, 76, 230, 20);
    StaticText4 = c.label("StaticText4", "0", 5, 104, 43, 20, Label::AlignRight);
    Slider2 = c.slider("Slider2", 60, 108, 206, 16, 1, 30, 2);
    Slider2->setValue(3);
    PushButton2 = c.cancelButton("PushButton2", "cancel", 32, 158, 80, 20, [this] { PushButton2_Action(); });
    PushButton1 = c.okButton("PushButton1", "OK", 176, 158, 80, 20, [this] { PushButton1_Action(); });
    // Attached after both sliders get their starting 3, so that step cannot reach the handlers and
    // the readouts stay "0" until Event_Open.
    Slider1->ValueChanged = [this] { Slider1_ValueChanged(); };
    Slider2->ValueChanged = [this] { Slider2_ValueChanged(); };
    // Tab goes from the sliders to OK and then cancel, although cancel is created first.
    setTabOrder(Slider1, Slider2);
    setTabOrder(Slider2, PushButton1);
    setTabOrder(PushButton1, PushButton2);
}

NewGraph &WeventStaggarSpacing::picture() const
{
    // Looked up on each call, not stored; the owner must be a NewGraph.
    return ownerAs<NewGraph>(*this);
}

void WeventStaggarSpacing::Event_Open()
{
    NewGraph &g = picture();
    // A stored spacing of 3 leaves its slider where it already stands, so the readout needs the
    // explicit text below.
    Slider2->setValue(g.Hspacing);
    Slider1->setValue(g.Vspacing);
    // Shown whether or not the values moved the sliders.
    StaticText3->setText(QString::number(Slider1->Value()));
    StaticText4->setText(QString::number(Slider2->Value()));
}

void WeventStaggarSpacing::Slider1_ValueChanged()
{
    StaticText3->setText(QString::number(Slider1->Value()));
}

void WeventStaggarSpacing::Slider2_ValueChanged()
{
    StaticText4->setText(QString::number(Slider2->Value()));
}

void WeventStaggarSpacing::PushButton1_Action()
{
    NewGraph &g = picture();
    g.Hspacing = Slider2->Value();
    g.Vspacing = Slider1->Value();
    // Runs after both assignments so the layout sees the new pair.
    g.doEventsStaggared();
    Close();
}

void WeventStaggarSpacing::PushButton2_Action()
{
    Close();
}
