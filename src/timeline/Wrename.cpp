/*
 * Asks for another name for the timeline window and checks it against the saved views. Activation
 * writes the clash message and a proposal, both taken from the window's title; OK keeps the dialog
 * open until the typed name is free. The answer goes back through the timeline window itself,
 * which therefore has to outlive the dialog.
 */
#include "timeline/Wrename.h"

#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/CaptionFit.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"
#include "timeline/windowViewPoint.h"

#include <QPushButton>

namespace {

bool aViewIsNamed(const QString &name)
{
    // The search is bounded by wviewpointscount, not by the length of the vector, and is blind to
    // letter case: "rome" clashes with a view named "Rome".
    for (int i = 0; i < RecordsModule::wviewpointscount; ++i) {
        if (deref(at(RecordsModule::Wviewpoints, i)).name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

Wrename::Wrename(NewTimelineW *timeline) : m_timeline(timeline)
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("Rename"));
    setResizable(false);
    setSize(347, 179);
    st1 = new Label;
    st1->setMultiline(true);
    st1->setTextSize(12);
    placeControl(st1, 20, 14, 307, 58);
    registerControl(QStringLiteral("st1"), st1);
    auto *use = new Label(QStringLiteral("Use Name:"));
    use->setTextSize(12);
    placeControl(use, 20, 82, 100, 20);
    CaptionFit::fit(use);
    EditField1 = new TextField;
    EditField1->setTextSize(12);
    placeControl(EditField1, 20, 104, 307, 22);
    registerControl(QStringLiteral("EditField1"), EditField1);
    wviewname = new QPushButton(QStringLiteral("OK"));
    wviewname->setDefault(true);
    ControlEvents::setTextSize(wviewname, 12);
    placeControl(wviewname, 250, 142, 77, 20);
    registerControl(QStringLiteral("wviewname"), wviewname);
    PushButton2 = new QPushButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(PushButton2, true);
    ControlEvents::setTextSize(PushButton2, 12);
    placeControl(PushButton2, 160, 142, 77, 20);
    registerControl(QStringLiteral("PushButton2"), PushButton2);
    connect(wviewname, &QPushButton::clicked, this, [this] { Application::guarded([this] { wviewname_Action(); }); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
}

void Wrename::Event_Activate()
{
    const QString title = m_timeline->Title();
    st1->setText(title + QStringLiteral(" is already the name of a view point."));
    // Keeps at most the first five characters: "Roman Empire" proposes "Roman.....", and "War"
    // proposes "War.....".
    EditField1->setText(title.left(5) + QStringLiteral("....."));
}

void Wrename::wviewname_Action()
{
    // An empty name is ignored: the dialog stays open and the timeline window is not touched.
    const QString name = EditField1->text();
    if (name.isEmpty())
        return;
    if (aViewIsNamed(name)) {
        st1->setText(name);
        return;
    }
    m_timeline->viewNameNew = true;
    m_timeline->setTitle(name);
    m_timeline->W_Name = name;
    m_timeline->update();
    Close();
}

void Wrename::PushButton2_Action()
{
    // The title and W_Name were not touched before this point, so there is nothing else to put
    // back.
    m_timeline->viewNameNew = false;
    Close();
}
