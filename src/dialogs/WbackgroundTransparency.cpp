/*
 * Lets the user fade a timeline window's backdrop picture and choose how pictures are scaled. The
 * two settings travel differently: each slider change is drawn and stored at once, while the radio
 * buttons are read only when OK is pressed. Opening loads both from the owning window.
 */
#include "dialogs/WbackgroundTransparency.h"

#include "dialogs/SheetControls.h"
#include "platform/Canvas.h"
#include "platform/GroupBox.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"
#include "platform/Slider.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

WbackgroundTransparency::WbackgroundTransparency()
{
    setFrame(FrameSheet);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setSize(401, 173);
    CreateControls();
}

WbackgroundTransparency *WbackgroundTransparency::ShowOn(NewTimelineW *timeline)
{
    WbackgroundTransparency *sheet = sheetOf<WbackgroundTransparency>(timeline);
    if (!sheet)
        sheet = new WbackgroundTransparency;
    // The constructor takes no timeline; this call ties the sheet to it. The handlers depend on
    // that tie through ownerAs, and the next ShowOn finds the sheet by it.
    sheet->ShowWithin(timeline);
    return sheet;
}

void WbackgroundTransparency::CreateControls()
{
    SheetControls c(this);
    Slider1 = c.slider("Slider1", 37, 38, 316, 16, 0, 230, 20);
    StaticText1 = c.label("StaticText1", QStringLiteral("Media Picture transparency"), 100, 14, 191, 20,
                          Label::AlignCenter);
    PushButton1 = c.okButton("PushButton1", QStringLiteral("OK"), 280, 76, 80, 20, [this] { PushButton1_Action(); });
    GroupBox1 = new GroupBox(QStringLiteral("Timeline media pic, scale to..."));
    placeControl(GroupBox1, 29, 68, 225, 87);
    registerControl(QStringLiteral("GroupBox1"), GroupBox1);
    const char *captions[] = {"window", "User selected rectangle"};
    // The tops count from the window's edge, like the box's own: 92 and 124 lie within its span of
    // 68 to 155.
    const int tops[] = {92, 124}, widths[] = {164, 194};
    for (int i = 0; i < 2; ++i) {
        auto *button = new RadioButton(QString::fromLatin1(captions[i]));
        GroupBox1->placeInside(button, 41, tops[i], widths[i], 20);
        registerControl(QStringLiteral("RadioButton1"), button, i);
        button->Action = [this, i] { RadioButton1_Action(i); };
        RadioButton1[std::size_t(i)] = button;
    }
    // The rectangle is drawn with Ctrl and Alt held on this desktop.
    StaticText2 = c.label("StaticText2", QStringLiteral("(Ctrl+Alt drag to create rectangle)"), 260, 124, 121, 33,
                          Label::AlignLeft, 10);
    StaticText2->setMultiline(true);
    // Assigned last, so nothing during building can call the handler, which needs an owner.
    Slider1->ValueChanged = [this] { Slider1_ValueChanged(); };
}

// The controls start from the window's values once the sheet knows its window.
void WbackgroundTransparency::Event_Open()
{
    Slider1_Open();
    for (int i = 0; i < 2; ++i)
        RadioButton1_Open(i);
}

// A stored level above 230 is cut to 230 by the slider, and the change handler then writes 230
// back to the window.
void WbackgroundTransparency::Slider1_Open()
{
    // A level other than the slider's starting 0 refills the picture through
    // the change handler; at 0 the picture is left as it is.
    Slider1->setValue(ownerAs<NewTimelineW>(*this).background_transparency_value);
}

// Sets both buttons whatever the index, so the second call from Event_Open repeats the first
// without effect.
void WbackgroundTransparency::RadioButton1_Open(int)
{
    const bool toRectangle = ownerAs<NewTimelineW>(*this).Background_scale_to_rectangle;
    RadioButton1[0]->setValue(!toRectangle);
    RadioButton1[1]->setValue(toRectangle);
}

void WbackgroundTransparency::Slider1_ValueChanged()
{
    NewTimelineW &w = ownerAs<NewTimelineW>(*this);
    const int v = Slider1->Value();
    // Only the view now shown is touched. A null canvas ends the handler here, before the level is
    // stored; a canvas without a backdrop or mask still gets it stored below.
    Canvas &canvas = deref(w.iscircle ? w.Ccircle : w.CLine);
    if (std::shared_ptr<Picture> picture = canvas.Backdrop()) {
        if (std::shared_ptr<Picture> mask = picture->Mask()) {
            Graphics &g = mask->graphics();
            // Equal parts give a grey whose brightness is the level: 0 leaves the picture at the
            // full 255, 230 leaves it 25.
            g.ForeColor = RGB(v, v, v);
            g.FillRect(0, 0, picture->Width(), picture->Height());
            // Drawing on the mask is finished before the canvas is repainted with it.
            g.end();
        }
        canvas.repaint();
    }
    w.background_transparency_value = v;
}

void WbackgroundTransparency::RadioButton1_Action(int)
{
    // The group keeps one button on; OK reads the choice.
}

void WbackgroundTransparency::PushButton1_Action()
{
    // The second button stands for the rectangle. The level needs no saving here, as
    // Slider1_ValueChanged has already stored it.
    ownerAs<NewTimelineW>(*this).Background_scale_to_rectangle = RadioButton1[1]->Value();
    Close();
}
