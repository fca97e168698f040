// Every menu item a user can choose runs something. Each kind of window is
// brought to the front in the states that enable its items (rows
// selected, a time zone set, media listed, a database connected, a picture
// made); its bar's menus are enabled as their opening enables them, and
// every enabled, shown item must find a command there: a handler of the
// window or of the application, or an action of its own. Every item of the
// contextual menus the window offers, at its surface and at each of its
// controls, is chosen and must be taken. The test prints what it covered.

#include "SampleWindowsFixture.h"

#include "app/AboutZOR.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "dialogs/Wglobalsettings.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "import/IcsReader.h"
#include "import/Wical1.h"
#include "lists/SpanList.h"
#include "lists/WSpanCompare.h"
#include "lists/Window3.h"
#include "media/WgetMedia.h"
#include "media/WmediaList.h"
#include "media/MediaRefs.h"
#include "media/WshowMedia.h"
#include "model/RecordsModule_menus.h"
#include "model/RecordsModule_prompts.h"
#include "model/ZORVtimezone.h"
#include "picture/NewGraph.h"
#include "picture/wPicText.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuRenderer.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"
#include "search/WSearch.h"
#include "search/Wfind.h"
#include "timeline/Wnotes.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <functional>
#include <iostream>

namespace {

void shownLeaves(MenuItem *container, std::vector<MenuItem *> &out)
{
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        if (item->isSeparator() || !item->Visible())
            continue;
        if (item->Count() > 0)
            shownLeaves(item, out);
        else if (!item->Text().isEmpty())
            out.push_back(item);
    }
}

} // namespace

class EveryCommand : public SampleWindowsFixture {
protected:
    void TearDown() override
    {
        MenuRenderer::setPopUpHook(nullptr);
        RecordsModule::w_LinePics.assign(1, nullptr);
        SampleWindowsFixture::TearDown();
    }

    // Chooses each enabled item of every contextual menu w offers, at the
    // middle of its surface and of each control on it, in turn; one that
    // no action takes fails the test (the shared main's dead-command
    // hook). Returns how many were chosen.
    static int chooseEveryContextualItem(Window *w)
    {
        std::vector<QPoint> points{w->surface()->rect().center()};
        for (QWidget *control : w->surface()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->isVisible())
                points.push_back(control->geometry().center());
        const QPointer<Window> guard(w);
        int chosen = 0;
        for (const QPoint &at : points) {
            for (std::size_t k = 0, count = 1; k < count && guard && guard->isVisible(); ++k) {
                count = 0;
                MenuRenderer::setPopUpHook([&](MenuItem *base) -> MenuItem * {
                    std::vector<MenuItem *> leaves;
                    shownLeaves(base, leaves);
                    std::erase_if(leaves, [](MenuItem *i) { return !i->effectivelyEnabled(); });
                    count = leaves.size();
                    return k < count ? leaves[k] : nullptr;
                });
                guard->showContextualMenuAt(at.x(), at.y());
                chosen += k < count ? 1 : 0;
            }
        }
        MenuRenderer::setPopUpHook(nullptr);
        return chosen;
    }

    // w in front, as the user's click brings it.
    static bool inFront(Window *w)
    {
        if (!w)
            return false;
        if (!w->isVisible())
            w->Show();
        QCoreApplication::processEvents();
        return becomesActive(w) && MenuDispatcher::frontWindow() == w;
    }

    NewGraph *picture()
    {
        main->_Timelinepicture_Action();
        return RecordsModule::w_LinePics.back().get();
    }
};

TEST_F(EveryCommand, EveryEnabledItemOfEveryWindowKindHasACommand)
{
    ASSERT_TRUE(main);
    const NamedWindow fronts[] = {
        {"timeline, line view", [this] { return main; }},
        {"timeline, clock view",
         [this] {
             main->Show();
             becomesActive(main);
             MenuDispatcher::choose(windowsTimeCircle());
             return main;
         }},
        {"event editor, new record", [] { return Window1::Instance(); }},
        {"event editor, a record with a time zone",
         [] {
             RecordsModule::Edittheeventrecord(1);
             Window1 *w = Window1::Find();
             auto zone = std::make_shared<ZORVtimezone>();
             zone->zone = -5;
             zone->code = QStringLiteral("EST");
             w->holdTZ = zone;
             return w;
         }},
        {"span editor, a record", [] {
             RecordsModule::Editthespanrecord(1);
             return static_cast<Window *>(Window2::Find());
         }},
        {"events list, a row selected",
         [] {
             App::_WindowsEventList_Action();
             Window3 *w = Window3::Find();
             w->ListBox1()->setListIndex(0);
             return w;
         }},
        {"span list, a row selected",
         [] {
             App::_WindowsSpansList_Action();
             SpanList *w = SpanList::Find();
             w->ListBox1()->setListIndex(0);
             return w;
         }},
        {"span sizes", [] {
             WSpanCompare *w = WSpanCompare::Instance();
             w->wakeup(0);
             return w;
         }},
        {"Found window, a row chosen",
         [] {
             RecordsModule::searchstringtext = QStringLiteral("a");
             RecordsModule::searchString = WSearch::pattern(RecordsModule::searchstringtext);
             Wfind *w = Wfind::Instance();
             w->wakeup(false);
             EXPECT_TRUE(QTest::qWaitFor([w] { return !w->Running(); }, 10000));
             w->ListBox1()->setListIndex(0);
             return w;
         }},
        {"search", [] { return Window::Make<WSearch>(); }},
        {"database window, connected", connectedDatabaseWindow},
        {"picture", [this] { return picture(); }},
        {"picture's text", [this] { return &picture()->listedTextWindow(); }},
        {"media viewer, a record's picture", [] {
             const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("shown.png"));
             QDir().mkpath(TestSupport::scratchFolder());
             QImage image(40, 30, QImage::Format_RGB32);
             image.fill(Qt::darkCyan);
             EXPECT_TRUE(image.save(path, "PNG"));
             const QString key = QStringLiteral("E1");
             RecordsModule::getfileinfodic.SetValue(MediaRefs::fileInfoKey(key, QStringLiteral("p"), QStringLiteral("shown")), path);
             RecordsModule::MediaDic.SetValue(key, MediaRefs::mediaString({{QStringLiteral("p"), QStringLiteral("shown")}}));
             ++RecordsModule::MediaCount;
             RecordsModule::DealWithMedia(key);
             return static_cast<Window *>(WshowMedia::Find());
         }},
        {"media list", [] {
             WmediaList *w = WmediaList::Instance();
             w->setmeup();
             return w;
         }},
        {"get media", [] { return WgetMedia::Instance(); }},
        {"print settings", [this] {
             Window4 *w = Window4::Instance();
             w->ShowWithin(main);
             return w;
         }},
        {"settings", [] { return Wglobalsettings::Instance(); }},
        {"event categories", [] { return Wcategories::Instance(); }},
        {"notes", [] { return Wnotes::Instance(); }},
        {"help", [] { return WHelp::Instance(); }},
        {"About", [] { return AboutZOR::Instance(); }},
        {"iCalendar import",
         [] {
             IcsReader calendar;
             const FolderItemPtr file = FolderItem::GetFolderItem(TestSupport::dataPath(QStringLiteral("calendar.ics")));
             EXPECT_TRUE(Wical1::readCalendar(file, calendar));
             Wical1 *w = Wical1::Instance();
             w->WakeUp(file, std::move(calendar));
             w->iLB()->setSelected(0, true);
             w->iLB_CellClick(0, 0);
             return w;
         }},
    };
    for (const auto &front : fronts) {
        SCOPED_TRACE(front.name);
        Window *w = front.open();
        ASSERT_TRUE(inFront(w)) << front.name << " does not come to the front";
        int barItems = 0;
        const QStringList deadInBar = itemsWithNoCommand(w->menuBar(), &barItems);
        EXPECT_TRUE(deadInBar.isEmpty()) << front.name << ": enabled with no command: "
                                         << deadInBar.join(QStringLiteral("; ")).toStdString();
        const int contextual = chooseEveryContextualItem(w);
        std::cout << "checked " << front.name << ": " << barItems << " enabled items of its bar, " << contextual
                  << " contextual items\n";
    }
}
