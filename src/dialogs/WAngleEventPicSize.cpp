/*
 * Edits one number of the owning timeline window. Opening loads it into the slider, moving the
 * slider changes only the label, and OK writes it back, so cancel has nothing to undo and just
 * closes.
 */
#include "dialogs/WAngleEventPicSize.h"

#include "dialogs/SheetControls.h"
#include "platform/Slider.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

WAngleEventPicSize::WAngleEventPicSize()
{
    setFrame(FrameSheet);
    setResizable(true);
    setSize(406, 114);
    CreateControls();
}

void WAngleEventPicSize::CreateControls()
{
    SheetControls c(this);
    Slider1 = c.slider("Slider1", 67, 33, 272, 16, 100, 300, 20);
    StaticText1 = c.label("StaticText1", QString(), 153, 47, 100, 20, Label::AlignCenter);
    StaticText1->setBold(true);
    PushButton1 = c.okButton("PushButton1", QStringLiteral("OK"), 245, 68, 80, 20, [this] { PushButton1_Action(); });
    PushButton2 = c.cancelButton("PushButton2", QStringLiteral("cancel"), 87, 68, 80, 20, [this] { PushButton2_Action(); });
    StaticText2 = c.label("StaticText2", QStringLiteral("For Angled Events in Circles, the extra space added to picture"),
                          12, 5, 382, 20, Label::AlignLeft, 12);
    // Assigned once StaticText1 exists, because the handler writes to it.
    Slider1->ValueChanged = [this] { Slider1_ValueChanged(); };
    setTabOrder(Slider1, PushButton1);
    setTabOrder(PushButton1, PushButton2);
}

void WAngleEventPicSize::Event_Open()
{
    // Read here and not in the constructor, where the sheet has no owner yet and ownerAs would
    // throw. The slider limits what it is given: a stored 50 shows as 100, and OK would then store
    // 100.
    Slider1->setValue(ownerAs<NewTimelineW>(*this).AngleCircleExtraSpace);
    // The label shows the value even when it is the slider's own start.
    Slider1_ValueChanged();
}

void WAngleEventPicSize::Slider1_ValueChanged()
{
    StaticText1->setText(QString::number(Slider1->Value()));
}

void WAngleEventPicSize::PushButton1_Action()
{
    ownerAs<NewTimelineW>(*this).AngleCircleExtraSpace = Slider1->Value();
    Close();
}

void WAngleEventPicSize::PushButton2_Action()
{
    Close();
}
