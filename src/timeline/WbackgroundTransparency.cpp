/*
 * Fades a timeline's backdrop picture while the sheet is open and records how the picture is to be
 * scaled. The two settings are stored at different moments: each slider change goes into the mask
 * and the window at once, while the radio choice is written only by OK. Closing by another way
 * thus keeps the fade but drops the scaling choice. The sheet holds a plain pointer to its
 * timeline window, which must outlive it.
 */
#include "timeline/WbackgroundTransparency.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"
#include "platform/Slider.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

WbackgroundTransparency::WbackgroundTransparency(NewTimelineW *timeline) : m_timeline(timeline)
{
    setFrame(FrameSheet);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setSize(401, 173);
    Slider1 = new Slider;
    // The value is used directly as a grey level, so the lightest mask the slider can set is
    // 230,230,230, short of white.
    Slider1->setRange(0, 230);
    Slider1->setLineStep(1);
    Slider1->setPageStep(20);
    Slider1->setLiveScroll(false);
    placeControl(Slider1, 37, 38, 316, 16);
    registerControl(QStringLiteral("Slider1"), Slider1);
    StaticText1 = new Label(QStringLiteral("Media Picture transparency"));
    StaticText1->setTextAlign(Label::AlignCenter);
    placeControl(StaticText1, 100, 14, 191, 20);
    registerControl(QStringLiteral("StaticText1"), StaticText1);
    PushButton1 = new QPushButton(QStringLiteral("OK"));
    PushButton1->setDefault(true);
    placeControl(PushButton1, 280, 76, 80, 20);
    registerControl(QStringLiteral("PushButton1"), PushButton1);
    GroupBox1 = new GroupBox(QStringLiteral("Timeline media pic, scale to..."));
    placeControl(GroupBox1, 29, 68, 225, 87);
    registerControl(QStringLiteral("GroupBox1"), GroupBox1);
    const char *captions[] = {"window", "User selected rectangle"};
    const int tops[] = {92, 124}, widths[] = {164, 194};
    for (int i = 0; i < 2; ++i) {
        RadioButton1[std::size_t(i)] = new RadioButton(QString::fromLatin1(captions[i]));
        GroupBox1->placeInside(RadioButton1[std::size_t(i)], 41, tops[i], widths[i], 20);
        registerControl(QStringLiteral("RadioButton1"), RadioButton1[std::size_t(i)], i);
    }
    StaticText2 = new Label(QStringLiteral("(Command+Option drag to create rectangle)"));
    StaticText2->setMultiline(true);
    StaticText2->setTextSize(10);
    placeControl(StaticText2, 260, 124, 121, 33);
    registerControl(QStringLiteral("StaticText2"), StaticText2);

    // The controls start from the window's values.
    Slider1->ValueChanged = [this] { Slider1_ValueChanged(); };
    // The handler is attached before this line, so a change reported by setValue already runs it;
    // m_timeline must be set by then, as the initialiser list ensures.
    Slider1->setValue(m_timeline->background_transparency_value);
    // The two buttons start as opposites of one flag, so exactly one is on.
    RadioButton1[0]->setValue(!m_timeline->Background_scale_to_rectangle);
    RadioButton1[1]->setValue(m_timeline->Background_scale_to_rectangle);
    connect(PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
}

void WbackgroundTransparency::Slider1_ValueChanged()
{
    const int v = Slider1->Value();
    Canvas *canvas = m_timeline->iscircle ? m_timeline->Ccircle : m_timeline->CLine;
    if (std::shared_ptr<Picture> picture = canvas->Backdrop()) {
        if (std::shared_ptr<Picture> mask = picture->Mask()) {
            Graphics &g = mask->graphics();
            // Equal channels give an even fade: 115 fills the whole mask with 115,115,115. The
            // fill replaces the previous level, so repeated moves do not add up.
            g.ForeColor = RGB(v, v, v);
            g.FillRect(0, 0, picture->Width(), picture->Height());
            // Drawing on the mask ends before the canvas is refreshed with it.
            g.end();
        }
        canvas->Refresh();
    }
    // Stored even when the canvas has no picture or the picture no mask.
    m_timeline->background_transparency_value = v;
}

void WbackgroundTransparency::PushButton1_Action()
{
    m_timeline->Background_scale_to_rectangle = RadioButton1[1]->Value();
    Close();
}
