// The window's keys: the records near the pointer (space), stepping through
// and opening the panel's record (Tab, Delete, Return), moving and sizing
// the panel or moving the window (arrows), and Command-W, which closes one
// layer of what the window shows per press and at last hides the window.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "app/WindowClass.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/GraphicsModule.h"
#include "media/WshowMedia.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_prompts.h"
#include "platform/ArcShape.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"
#include "timeline/TimelineListLink.h"
#include "timeline/Wnotes.h"

#include <QLineEdit>

namespace {

// The open window of that class, as the list link it is; null when none.
TimelineListLink *openList(const char *className, Window *&window)
{
    for (int i = 0; i < Window::WindowCount(); ++i) {
        window = Window::WindowAt(i);
        if (windowClassName(window) == QLatin1String(className))
            return dynamic_cast<TimelineListLink *>(window);
    }
    window = nullptr;
    return nullptr;
}

template <class Shape> const Object2D *shapeOf(const std::shared_ptr<Shape> &shape)
{
    return shape.get();
}

} // namespace

int NewTimelineW::timeOrderPlace(const std::vector<int> &sorted, int count, int record)
{
    const int last = std::min(count, int(sorted.size()) - 1);
    for (int p = 1; p <= last; ++p)
        if (sorted[std::size_t(p)] == record)
            return p;
    return 0;
}

bool NewTimelineW::Event_KeyDown(const QString &key)
{
    App::theErrorWindow = QStringLiteral("4c");
    if (Keyboard::AsyncKeyDown(Keyboard::KeySpace) && imageMultiply == 1)
        Blurdo();
    if (!EditField1->isHidden()) {
        if (Keyboard::AsyncKeyDown(Keyboard::KeyTab))
            tabit();
        else if (Keyboard::AsyncKeyDown(Keyboard::KeyDelete))
            backit();
        else if (Keyboard::AsyncKeyDown(Keyboard::KeyReturn))
            openPanelRecord();
        else
            nudgePanel();
    } else if (Keyboard::AsyncKeyDown(Keyboard::KeyDown) || Keyboard::AsyncKeyDown(Keyboard::KeyUp)) {
        setTop(Top() + (Keyboard::AsyncKeyDown(Keyboard::KeyDown) ? 10 : -10));
        update();
    }
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        closeOneLayer();
        return true;
    }
    return false;
}

bool NewTimelineW::nudgePanel()
{
    QRect r = EditField1->geometry();
    const bool shift = Keyboard::ShiftKey();
    if (Keyboard::AsyncKeyDown(Keyboard::KeyLeft)) {
        if (!shift)
            r.translate(-1, 0);
        else if (r.width() > 30)
            r.setWidth(r.width() - 5);
    } else if (Keyboard::AsyncKeyDown(Keyboard::KeyRight)) {
        if (!shift)
            r.translate(1, 0);
        else if (r.width() < 400)
            r.setWidth(r.width() + 5);
    } else if (Keyboard::AsyncKeyDown(Keyboard::KeyDown)) {
        if (!shift)
            r.translate(0, 1);
        else if (r.height() < 350)
            r.setHeight(r.height() + 5);
    } else if (Keyboard::AsyncKeyDown(Keyboard::KeyUp)) {
        if (!shift)
            r.translate(0, -1);
        else if (r.height() > 20)
            r.setHeight(r.height() - 5);
    } else {
        return false;
    }
    if (r != EditField1->geometry()) {
        EditField1->setGeometry(r);
        EditField1->update();
    }
    return true;
}

void NewTimelineW::openPanelRecord()
{
    if (sameText(mytype, "N")) {
        if (thenoteindex < 0 || thenoteindex > ubound(RecordsModule::notenames))
            return; // the panel's note was deleted: the panel keeps its text, there is none to edit
        Wnotes *notes = Wnotes::Instance();
        notes->isanedit = true;
        notes->holdthecontent = false;
        notes->theedit = thenoteindex;
        notes->ShowModal();
        return;
    }
    const bool event = sameText(mytype, "E");
    if (!event && !sameText(mytype, "S"))
        return;
    // A redraw since the panel was filled may have drawn fewer records.
    const std::vector<int> &drawn = event ? etoprint : z1isALine ? printedspans : printedCspans;
    if (tabrecord < 0 || tabrecord >= int(drawn.size()))
        return;
    const int record = drawn[std::size_t(tabrecord)];
    const int place = event ? timeOrderPlace(RecordsModule::Esorted, RecordsModule::Ecount, record)
                            : timeOrderPlace(RecordsModule::Ssorted, RecordsModule::Scount, record);
    if (place == 0)
        return; // the lists changed under the panel: the record has no row to show
    Window *window = nullptr;
    TimelineListLink *list = openList(event ? "Window3" : "SpanList", window);
    const bool showList = Keyboard::OptionKey();
    // The list is shown at the row whether or not it was open: a closed one
    // is made (hidden) first.
    if (!list && showList) {
        window = event ? static_cast<Window *>(Window3::Instance()) : static_cast<Window *>(SpanList::Instance());
        list = dynamic_cast<TimelineListLink *>(window);
    }
    if (list) {
        list->Windex = index;
        list->MessageFrom = true;
        list->AV = place - 1;
    }
    if (showList) {
        if (list) {
            list->subIsShowing = true;
            window->Show();
            window->update();
        }
    } else if (event) {
        RecordsModule::Edittheeventrecord(record);
    } else {
        RecordsModule::Editthespanrecord(record);
    }
}

void NewTimelineW::closeOneLayer()
{
    if (!LBblur->isHidden()) {
        LBblur->hide();
        LBblur->setEnabled(false);
        LBblur->update();
        return;
    }
    if (!EditField2->isHidden()) {
        EditField2->hide();
        EditField2->setEnabled(false);
        if (z1isALine) {
            eraseTapeLine();
        } else {
            ctaping = false;
            Ccircle->Refresh();
        }
        update();
        return;
    }
    if (!EditField1->isHidden()) {
        closeRecordPanel();
        return;
    }
    Hide();
}

// A hidden panel (taken down by a set-up, a stamp, a tape) only forgets its
// record: the media windows and the speech stay as they are.
void NewTimelineW::closeRecordPanel()
{
    if (!EditField1->isHidden()) {
        EditField1->hide();
        LinkedSandE = false;
        if (MenuDispatcher::appMenuBar())
            deref(ZORVOptionsLink()).setChecked(false);
        GraphicsModule::mediamapclose();
        GraphicsModule::stopspeakingit();
        Canvas *canvas = z1isALine ? CLine : Ccircle;
        if (std::shared_ptr<Picture> backdrop = canvas->Backdrop())
            backdrop->graphics().ClearRect(0, 0, canvas->width(), canvas->height());
    }
    Group2D &group = deref((z1isALine ? Gline : Gcircle).get());
    if (z1isALine) {
        for (const Object2D *shape : {shapeOf(Grect), shapeOf(GELstr), shapeOf(GELrect)})
            group.Remove(shape);
    } else {
        for (const Object2D *shape : {shapeOf(GarcL2), shapeOf(GarcL1), shapeOf(Garc1), shapeOf(Garc2),
                                      shapeOf(GECstr), shapeOf(GECrect)})
            group.Remove(shape);
    }
    if (std::shared_ptr<Picture> overlay = z1isALine ? drawbuffer : cdrawbuffer)
        overlay->setObjects(z1isALine ? Gline : Gcircle);
    (z1isALine ? CLine : Ccircle)->Refresh();
    forgetPanelRecord();
}

// White is transparent in the overlay: a white stroke erases the tape line.
void NewTimelineW::eraseTapeLine()
{
    if (drawbuffer) {
        Graphics &g = drawbuffer->graphics();
        g.PenWidth = g.PenHeight = 2;
        g.ForeColor = RGB(255, 255, 255);
        g.DrawLine(tapestart1, theYoffsetcursor, tapeend, theYoffsetcursor);
        g.PenWidth = g.PenHeight = 1;
    }
    CLine->Refresh();
}
