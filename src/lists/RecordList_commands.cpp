// The lists' menu commands (Copy and Copy for Table are in RecordList_text.cpp).

#include "lists/RecordList.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "editors/RecordEditing.h"
#include "lists/WListsDisplay.h"
#include "lists/WListsOutput.h"
#include "model/RecordsModule.h"
#include "model/testwindow.h"
#include "platform/Dialogs.h"
#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "printing/PrintingModule.h"
#include "timeline/NewTimelineW.h"

bool RecordList::_FilePrint_Action()
{
    App::theErrorWindow = QString::fromLatin1(m_kind.printCode);
    if (!PrintingModule::readyPrinterSetup())
        return false;
    std::unique_ptr<PrinterGraphics> printer = Dialogs::OpenPrinterDialog(*PrintingModule::theps, this);
    PrintingModule::storeprintsettings();
    if (printer)
        printDetailText(*printer);
    return false;
}

bool RecordList::_ZORVHelpWindow_Action()
{
    RecordEditing::showHelp(false, m_kind.noun + QStringLiteral(" Edit List Help"), HeventList());
    return false;
}

// The option sheets wait on the list; closing a sheet brings no new
// activation here, so the list then does what its activation does and shows
// the new date forms at once.
bool RecordList::_OptionsAppearance_Action()
{
    WListsDisplay::Instance()->ShowModalWithin(this);
    if (!isClosed())
        Event_Activate();
    return false;
}

bool RecordList::_OptionsExport_Action()
{
    WListsOutput::Instance()->ShowModalWithin(this);
    return false;
}

bool RecordList::_OptionsEditRecord_Action()
{
    // Only a record the store still holds reaches the editor.
    if (AV >= 1 && AV <= recordCount())
        edittherecord(AV);
    return false;
}

bool RecordList::_ShowFrontTimeline_Action()
{
    for (int i = 1; i < Window::WindowCount(); ++i) {
        auto *w = dynamic_cast<NewTimelineW *>(Window::WindowAt(i));
        if (!w || !w->Visible())
            continue;
        Windex = w->index;
        setTitle(w->W_Name + u' ' + m_kind.noun);
        subIsShowing = true;
        fillthelist(Windex);
        break;
    }
    return false;
}

bool RecordList::_MShowAll_Action()
{
    setTitle(QStringLiteral("File ") + m_kind.noun);
    Windex = -1;
    subIsShowing = false;
    fillthelist(-1);
    update();
    return false;
}

bool RecordList::_OptionsDeleteRecord_Action()
{
    deletetherecords();
    return false;
}

bool RecordList::_OptionsshowGMTOffSet_Action()
{
    GMT_offset_showing = !GMT_offset_showing;
    UpdatelistGMToffset();
    // The zone column takes room of its own: the window widens to keep the
    // other columns readable, as far as the screen allows.
    if (GMT_offset_showing)
        widenToRead();
    return true;
}

bool RecordList::_OptionsListinFileTime_Action()
{
    listInFiletime = !listInFiletime;
    UpdatelistFileTime();
    return true;
}

bool RecordList::_OptionsCompareTZtimes_Action()
{
    // The comparison needs the document's zone; the item is disabled without one.
    if (App::File_tz)
        testwindow::Instance()->compareZones(m_kind.spans);
    return true;
}
