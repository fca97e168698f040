// Copy and print of a timeline window: its pictures handed to the clipboard
// or the printer, never with the selection marks. The commands redraw
// nothing on screen.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"

#include <QPointer>

namespace {

// The counted entries of a drawn list, entry 0 the count.
std::vector<int> counted(const std::vector<int> &list)
{
    const int n = at(list, 0);
    at(list, n);
    return std::vector<int>(list.begin(), list.begin() + n + 1);
}

// Still one of the timeline windows, at the place it knows (File > New
// drops every window from the list before it deletes them).
bool isListedTimeline(const NewTimelineW *w)
{
    const auto &list = RecordsModule::w_timeline;
    return w->index >= 0 && std::size_t(w->index) < list.size() && list[std::size_t(w->index)] == w;
}

} // namespace

// A picture that cannot be made leaves the clipboard as it was: the user's
// text or picture there is worth more than an empty clipboard. Drawn at
// ratio (a screen's pictures copied pixel for pixel) and cut in points, it
// is handed out at one pixel a point.
void NewTimelineW::copyBuilt(int width, int height, bool crop, const std::function<void(std::shared_ptr<Picture> &)> &draw,
                             double ratio)
{
    const bool panel = !EditField1->isHidden();
    if (panel)
        dumpselections();
    if (std::shared_ptr<Picture> copy = Picture::Make(width, height, GraphicsModule::thecolordepth, ratio)) {
        draw(copy);
        QImage image = copy->toImage();
        if (crop)
            GraphicsModule::trimpicture(image);
        // What leaves the program has a pixel to a point, as at scale 1.
        if (image.devicePixelRatio() != 1) {
            image = image.scaled(image.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
            image.setDevicePixelRatio(1);
        }
        Clipboard clipboard;
        clipboard.setPicture(image);
        clipboard.Close();
    } else {
        Dialogs::MsgBox(QStringLiteral("no memory for buffer"));
    }
    if (panel)
        LoadSelections();
}

bool NewTimelineW::_copypartevent_Action()
{
    App::theErrorWindow = QStringLiteral("7h");
    if (z1isALine) {
        copyBuilt(deref(Ebuffer.get()).Width(), eventplacement + axisheight, false, [this](std::shared_ptr<Picture> &copy) {
            copy->graphics().DrawPicture(deref(Ebuffer.get()), 0, 0);
            copy->graphics().DrawPicture(deref(Axisbuffer.get()), 0, eventplacement);
        });
        return false;
    }
    // The clock's face with the event marks: no spans, stamps or marks of
    // the selection.
    const Picture &frame = deref(cdrawbuffer.get());
    copyBuilt(frame.Width(), frame.Height(), false, [this](std::shared_ptr<Picture> &copy) {
        Wdrawclock(copy);
        Wdrawclockevents(copy);
    });
    return false;
}

// In the clock view the spans part is the face with the rings of the cycle
// shown.
bool NewTimelineW::_copypartspan_Action()
{
    App::theErrorWindow = QStringLiteral("7h");
    if (z1isALine) {
        // Made at the parts' pixel ratio, so that its white margin is cut
        // where it is cut at scale 1 (see copyBuilt).
        copyBuilt(
            deref(Ebuffer.get()).Width(), spanheight + axisheight, true,
            [this](std::shared_ptr<Picture> &copy) {
                copy->graphics().DrawPicture(deref(Axisbuffer.get()), 0, 0);
                copy->graphics().DrawPicture(deref(Sbuffer.get()), 0, axisheight);
            },
            deref(Sbuffer.get()).PixelRatio());
        return false;
    }
    const Picture &frame = deref(cdrawbuffer.get());
    copyBuilt(frame.Width(), frame.Height(), false, [this](std::shared_ptr<Picture> &copy) {
        Wdrawclock(copy);
        drawShownRings(copy);
    });
    return false;
}

// Print hands the view, its events and its shown spans to the printing
// module, after a page setup when none is stored. With a category hidden
// the spans are every span still drawn (after a show on new levels the
// last step's list holds only the category shown).
bool NewTimelineW::_fileprint_Action()
{
    using namespace PrintingModule;
    App::theErrorWindow = QStringLiteral("7k");
    const bool panel = !EditField1->isHidden();
    if (panel)
        dumpselections();
    if (readyPrinterSetup()) {
        QPointer<NewTimelineW> self(this);
        QPointer<Window4> settings(Window4::Instance());
        settings->isfrompicture = false;
        settings->EFtitle->setText(W_Name);
        settings->answered = false;
        settings->ShowModalWithin(this);
        // Other windows stay live while the settings ask: this window (and
        // the sheet with it) may have been closed or dropped by File > New.
        if (!self || !isListedTimeline(this))
            return false;
        // Closed rather than answered (Escape, its close box, Quit): nothing is printed.
        if (settings && settings->answered)
            PrintThis(0, index, z1isALine, counted(etoprint),
                      counted(ShowallFlagSpans ? ssorted2 : printedspans), nullptr);
    }
    if (panel)
        LoadSelections();
    return false;
}
