/*
 * Asks for a new name for the owning timeline window when its title is already taken by a saved
 * view. Activation fills in the refused name and a proposal from the owner's title; OK tests the
 * typed text against the saved views and writes it to the owner only when it passes. The owner's
 * viewNameNew carries the outcome: set by OK, cleared by cancel.
 */
#include "dialogs/Wrename.h"

#include "dialogs/SheetControls.h"
#include "model/RecordsModule.h"
#include "platform/ControlEvents.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"
#include "timeline/windowViewPoint.h"

#include <QPushButton>

Wrename::Wrename()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(347, 179);
    CreateControls();
}

void Wrename::CreateControls()
{
    SheetControls c(this);
    st1 = c.label("st1", QStringLiteral("Label:"), 27, 8, 293, 20, Label::AlignCenter, 12);
    StaticText1 = c.label("StaticText1", QStringLiteral("is already the name of a view point."), 29, 35, 293, 20,
                          Label::AlignCenter, 12);
    StaticText2 = c.label("StaticText2", QStringLiteral("Use Name:"), 53, 66, 100, 20, Label::AlignCenter, 12);
    EditField1 = new TextField;
    EditField1->setTextSize(12);
    placeControl(EditField1, 29, 96, 300, 22);
    registerControl(QStringLiteral("EditField1"), EditField1);
    wviewname = c.okButton("wviewname", QStringLiteral("OK"), 221, 139, 69, 20, [this] { wviewname_Action(); });
    PushButton2 = c.cancelButton("PushButton2", QStringLiteral("cancel"), 79, 139, 69, 20, [this] { PushButton2_Action(); });
    for (QPushButton *b : {wviewname, PushButton2})
        ControlEvents::setTextSize(b, 12);
    setTabOrder(EditField1, wviewname);
    setTabOrder(wviewname, PushButton2);
}

// Views past the count are left over from an earlier document and name
// nothing: only the saved ones can refuse a name.
bool Wrename::isViewName(const QString &name)
{
    for (int i = 0; i < RecordsModule::wviewpointscount; ++i) {
        // Only letter case is ignored: with a view "Rome", "ROME" is taken but "Rome " with a
        // trailing space is free.
        if (deref(at(RecordsModule::Wviewpoints, i)).name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Wrename::Event_Activate()
{
    const QString title = ownerAs<NewTimelineW>(*this).Title();
    st1->setText(title);
    // The first five characters and five dots: "Harvest" gives "Harve.....", "Ab" gives "Ab.....".
    EditField1->setText(title.left(5) + QStringLiteral("....."));
}

void Wrename::wviewname_Action()
{
    const QString name = EditField1->Text();
    if (isViewName(name)) {
        // st1 stands above StaticText1, so the two read as one sentence about the name just
        // refused; the sheet stays open for another try.
        st1->setText(name);
        return;
    }
    if (name.isEmpty())
        return;
    NewTimelineW &w = ownerAs<NewTimelineW>(*this);
    w.viewNameNew = true;
    w.setTitle(name);
    w.W_Name = name;
    w.update();
    Close();
}

void Wrename::PushButton2_Action()
{
    ownerAs<NewTimelineW>(*this).viewNameNew = false;
    Close();
}
