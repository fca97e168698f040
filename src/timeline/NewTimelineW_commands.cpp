// The timeline window's small commands: notes, help, the vertical scroll
// bar's toggle, and the windows and sheets that work on this window.

#include "timeline/NewTimelineW.h"

#include "app/AppResources.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "lists/WSpanCompare.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/MenuItem.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "timeline/WAxisParameters.h"
#include "timeline/Wnotes.h"

bool NewTimelineW::_makeanote_Action()
{
    Wnotes *notes = Wnotes::Instance();
    notes->isanedit = false;
    notes->holdthecontent = false;
    notes->Show();
    return false;
}

// The note's item shows the note and, while it shows, hides it.
bool NewTimelineW::_thenotes_Action(int index)
{
    if (mytype == QLatin1String("N") && thenoteindex == index && !EditField1->isHidden()) {
        EditField1->hide();
        update();
        return false;
    }
    mytype = QStringLiteral("N");
    thenoteindex = index;
    EditField1->setText(at(RecordsModule::notenames, index) + QChar(13) + at(RecordsModule::filenotes, index));
    EditField1->setAllTextColor(RGB(0, 0, 0));
    EditField1->setTextSize(GraphicsModule::fontboxsize);
    EditField1->show();
    EditField1->update();
    return false;
}

void NewTimelineW::panelNoteRenumbered(const std::vector<int> &newIndexOf)
{
    if (mytype != QLatin1String("N"))
        return;
    const bool known = thenoteindex >= 0 && thenoteindex < int(newIndexOf.size());
    thenoteindex = known ? newIndexOf[size_t(thenoteindex)] : -1;
}

bool NewTimelineW::_zorvhelpwindow_Action()
{
    WHelp::ShowText(QStringLiteral("timeline Help"), Htimeline());
    return false;
}

// The item's text is one for every window, so it decides, not the state of
// this window's bar.
bool NewTimelineW::_OptionsHideScrollbar_Action()
{
    MenuItem &item = deref(OptionsHideScrollbar());
    const bool hide = item.Text().compare(QLatin1String("Hide Scroll bar"), Qt::CaseInsensitive) == 0;
    ScrollBar2->setVisible(!hide);
    ScrollBar2->setEnabled(!hide);
    ScrollBar2->update();
    item.setText(hide ? QStringLiteral("Show Scroll Bar") : QStringLiteral("Hide Scroll bar"));
    return false;
}

bool NewTimelineW::_OptionsSpanSizeWindow_Action()
{
    WSpanCompare::Instance()->wakeup(index);
    return false;
}

bool NewTimelineW::_AxisParameters_Action()
{
    Window::Make<WAxisParameters>(this)->ShowModalWithin(this);
    return false;
}
