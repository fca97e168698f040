// The Found window and the search of the open timeline: rows, counts,
// whole words and letter case, the pattern of odd characters, the layout,
// re-indexing, sorting and bands, Stop and closing during a run.

#include "SearchFixture.h"
#include "MenuClicks.h"

#include "app/App.h"
#include "app/WHelp.h"
#include "editors/Window1.h"
#include "model/RecordsModule_dates.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/ProgressWheel.h"
#include "platform/QtDialogsBackend.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"
#include "timeline/Wnotes.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

class FoundWindow : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        addEvent(QStringLiteral("cat"), QStringLiteral("the cat."));
        addEvent(QStringLiteral("cats"));
        addEvent(QStringLiteral("cat cat"));
        addEvent(QStringLiteral("cat, cat"));
        addSpan(QStringLiteral("Cat"));
    }

    // A run watched turn by turn: act runs once, at the first turn of a
    // run of the Found window; later turns count those taken after the
    // window went.
    struct RunWatch {
        QPointer<Wfind> found;
        bool acted = false;
        int turnsAfterItWent = 0;
    };
    static void watchRun(RunWatch &watch, const std::function<void(Wfind &)> &act)
    {
        EventPump::setHook([&watch, act] {
            if (watch.acted) {
                watch.turnsAfterItWent += watch.found.isNull() ? 1 : 0;
                return;
            }
            watch.found = Wfind::Find();
            if (!watch.found || !watch.found->Running())
                return;
            watch.acted = true;
            act(*watch.found);
        });
    }
};

// A Found window that Hide All hid has no menu entry: a new search is its
// way back.
TEST_F(FoundWindow, ANewSearchBringsBackTheWindowHideAllHid)
{
    Wfind *w = search(QStringLiteral("cat"));
    App::_ZORVwindowsHA_Action();
    App::_ZORVwindowsBATF_Action();
    ASSERT_FALSE(w->Visible());
    EXPECT_EQ(search(QStringLiteral("cats")), w);
    EXPECT_TRUE(w->Visible());
}

TEST_F(FoundWindow, ANewSearchListsNameRowsThenTextRowsWithTheirCounts)
{
    Wfind *w = search(QStringLiteral("cat"));
    EXPECT_EQ(w->Title(), "Search = cat");
    EXPECT_EQ(column(w, CellName), QStringList({"cat", "cats", "cat cat", "cat, cat", "Cat", "cat"}));
    EXPECT_EQ(column(w, CellField), QStringList({"N", "N", "N", "N", "N", "D"}));
    EXPECT_EQ(column(w, CellKind), QStringList({"E", "E", "E", "E", "S", "E"}));
    EXPECT_EQ(column(w, CellCount), QStringList({"0001", "0001", "0002", "0002", "0001", "0001"}));
    EXPECT_EQ(column(w, CellSequence).mid(0, 3), QStringList({"-00001", "00000", "00001"}));
    EXPECT_EQ(column(w, CellFile).first(), "Memory");
    EXPECT_EQ(column(w, CellIndex), QStringList({"1", "2", "3", "4", "1", "1"}));
    EXPECT_EQ(column(w, CellSource), QStringList(6, "M"));
    EXPECT_FALSE(w->PushButton1()->isVisible()) << "Stop shows only during a run";
    EXPECT_FALSE(w->ProgressWheel1()->isVisible());
}

TEST_F(FoundWindow, WholeWordAndCaseSensitiveNarrowTheMatches)
{
    struct Case {
        bool wholeWord, caseSensitive;
        QStringList names, counts;
    };
    const Case cases[] = {
        {true, false, {"cat", "cat cat", "cat, cat", "Cat", "cat"}, {"0001", "0002", "0002", "0001", "0001"}},
        {false, true, {"cat", "cats", "cat cat", "cat, cat", "cat"}, {"0001", "0001", "0002", "0002", "0001"}},
    };
    for (const Case &c : cases) {
        Wfind *w = search(QStringLiteral("cat"), c.wholeWord, c.caseSensitive);
        EXPECT_EQ(column(w, CellName), c.names) << c.wholeWord;
        EXPECT_EQ(column(w, CellCount), c.counts) << c.wholeWord;
    }
}

// A word ends at any character that is no letter or digit, in any script;
// letters, digits and combining marks of any script go on the word.
TEST_F(FoundWindow, WholeWordsEndAtAnyCharacterThatIsNoLetterOrDigit)
{
    RecordsModule::Ecount = 0;
    RecordsModule::Scount = 0;
    const std::pair<const char *, const char *> names[] = {
        {"dog,cat", "0001"},  {"(cat)", "0001"},     {"cat.dog", "0001"}, {"\"cat\"", "0001"},
        {"\u00abcat\u00bb", "0001"}, {"cat\u2014cat", "0002"}, {"a_cat_b", "0001"}, {"cat-cat-cat", "0003"},
        {"catalog", nullptr}, {"bobcat", nullptr},   {"cat2", nullptr},   {"2cat", nullptr},
        {"cat\u00f1", nullptr}, {"\u00e9cat", nullptr}, {"cat\u0301", nullptr}, {"\u732bcat", nullptr},
    };
    QStringList found, counts;
    for (const auto &[name, count] : names) {
        addEvent(QString::fromUtf8(name));
        if (count) {
            found << QString::fromUtf8(name);
            counts << QString::fromLatin1(count);
        }
    }
    Wfind *w = search(QStringLiteral("cat"), true);
    EXPECT_EQ(column(w, CellName), found);
    EXPECT_EQ(column(w, CellCount), counts);
    // A word of another script is bounded alike.
    addEvent(QString::fromUtf8("\u0434\u043e\u043c,\u043a\u043e\u0442"));
    addEvent(QString::fromUtf8("\u043a\u043e\u0442\u044b"));
    w = search(QString::fromUtf8("\u043a\u043e\u0442"), true);
    EXPECT_EQ(column(w, CellName), QStringList{QString::fromUtf8("\u0434\u043e\u043c,\u043a\u043e\u0442")});
}

TEST_F(FoundWindow, OddCharactersMatchOnlyThemselvesAndNeverBreakThePattern)
{
    addEvent(QStringLiteral("a.b 1"));
    addEvent(QStringLiteral("axb 1"));
    addEvent(QStringLiteral("x\\^]y"));
    Wfind *w = search(QStringLiteral("a.b 1"));
    EXPECT_EQ(column(w, CellName), QStringList({"a.b 1"}));
    w = search(QStringLiteral("\\^]"));
    EXPECT_EQ(column(w, CellName), QStringList({"x\\^]y"}));
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(FoundWindow, TextsHeldAsNoTextAreNeverSearched)
{
    RecordsModule::Etext[2] = QStringLiteral("NOTEXT");
    Wfind *w = search(QStringLiteral("text"));
    EXPECT_EQ(column(w, CellName), QStringList()) << "the record store's placeholder is no text";
}

TEST_F(FoundWindow, EnlargingKeepsTheControlsFittedAndCtrlWCloses)
{
    Wfind *w = search(QStringLiteral("cat"));
    w->setSize(400, 400);
    w->Event_Resized();
    EXPECT_EQ(w->ListBox1()->geometry(), QRect(5, 55, 395, 345));
    EXPECT_EQ(w->PBTEXT()->x(), 341);
    EXPECT_EQ(w->StaticText2()->x(), 338);
    EXPECT_EQ(w->EFTEXT()->width(), 395);
    EXPECT_EQ(w->PushButton1()->pos(), QPoint(20, 7));

    holdModifiers(Qt::ControlModifier);
    EXPECT_FALSE(w->Event_KeyDown(QStringLiteral("x")));
    EXPECT_EQ(Wfind::Find(), w);
    EXPECT_FALSE(w->Event_KeyDown(QStringLiteral("W")));
    EXPECT_EQ(Wfind::Find(), nullptr);
}

TEST_F(FoundWindow, ADeletedEventReindexesAtTheNextActivation)
{
    Wfind *w = search(QStringLiteral("cat"));
    // Event 1 goes, as the event editor deletes it, and flags the window.
    using namespace RecordsModule;
    for (int i = 1; i < Ecount; ++i) {
        Ename[std::size_t(i)] = Ename[std::size_t(i + 1)];
        Etext[std::size_t(i)] = Etext[std::size_t(i + 1)];
    }
    --Ecount;
    w->eventschanged = true;
    bool indexingShown = false;
    EventPump::setHook([&] { indexingShown = indexingShown || w->StaticText2()->isVisible(); });
    w->Event_Activate();
    // The run pumps events: it starts from the event loop, not inside the
    // activation Qt is still delivering.
    EXPECT_FALSE(indexingShown);
    QCoreApplication::processEvents();
    EXPECT_TRUE(indexingShown);
    EXPECT_EQ(column(w, CellName), QStringList({"cats", "cat cat", "cat, cat", "Cat"}));
    EXPECT_EQ(column(w, CellIndex), QStringList({"1", "2", "3", "1"}));
    EXPECT_FALSE(w->eventschanged);
    EXPECT_EQ(w->Title(), "Search = cat");
    EXPECT_FALSE(w->StaticText2()->isVisible());
}

TEST_F(FoundWindow, ARowOfAReplacedDocumentSearchesAgainInsteadOfNamingAnotherRecord)
{
    Wfind *w = search(QStringLiteral("cat"));
    RecordsModule::resetToEmptyDocument(); // another document
    addEvent(QStringLiteral("dog"));
    w->ListBox1()->setListIndex(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ListBox1()->ListCount(), 0) << "the search ran again on the new document";
}

TEST_F(FoundWindow, AltOrShiftClickAfterASortOrdersWithinTheGroups)
{
    for (Qt::KeyboardModifier held : {Qt::AltModifier, Qt::ShiftModifier}) {
        Wfind *w = search(QStringLiteral("cat"));
        ListBox *list = w->ListBox1();
        list->setCell(0, CellFile, QStringLiteral("b"));
        list->setCell(5, CellFile, QStringLiteral("a"));
        list->PressHeader(CellName);
        ASSERT_TRUE(w->enablesecondsort);
        const QStringList names = column(w, CellName);
        holdModifiers(held);
        EXPECT_TRUE(w->ListBox1_HeaderPressed(CellFile));
        holdModifiers(Qt::NoModifier);
        EXPECT_EQ(column(w, CellName).join("|").toLower(), names.join("|").toLower()) << "the groups keep their places";
        EXPECT_EQ(list->SortedColumn(), int(CellName));
        // The "cat" group (event 1's name and text, the span "Cat") now goes by file.
        const int first = int(names.indexOf(QRegularExpression("^cat$", QRegularExpression::CaseInsensitiveOption)));
        EXPECT_EQ(column(w, CellFile).mid(first, 3), QStringList({"a", "b", "Memory"}));
        // A group shares a band (names equal but for letter case); the next group takes the other.
        EXPECT_EQ(w->rowBand(first), w->rowBand(first + 2));
        EXPECT_NE(w->rowBand(first + 2), w->rowBand(first + 3));
    }
}

TEST_F(FoundWindow, WithoutASortAltClickSortsLikeAPlainClick)
{
    Wfind *w = search(QStringLiteral("cat"));
    holdModifiers(Qt::AltModifier);
    EXPECT_FALSE(w->ListBox1_HeaderPressed(CellName));
    EXPECT_NE(w->rowBand(0), w->rowBand(1)) << "unsorted rows alternate";
}

TEST_F(FoundWindow, StopKeepsTheRowsFoundSoFarAndEndsTheRun)
{
    for (int i = 0; i < 20; ++i)
        addEvent(QStringLiteral("cat %1").arg(i));
    RecordsModule::searchRecent = true;
    setRecentFiles({writeDocument(QStringLiteral("other.zorv"), {{QStringLiteral("cat")}})});
    Wfind *w = Wfind::Instance();
    int turns = 0;
    EventPump::setHook([&] {
        if (++turns == 4)
            w->PushButton1_Action();
    });
    search(QStringLiteral("cat"));
    const int rows = w->ListBox1()->ListCount();
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 10);
    EXPECT_EQ(column(w, CellSource).filter(QStringLiteral("0")).size(), 0) << "the recent files were not searched";
    EXPECT_TRUE(w->interrupted);
    EXPECT_FALSE(w->PushButton1()->isVisible());
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    RecordsModule::searchRecent = false;
}

TEST_F(FoundWindow, StopDuringAReindexReportsAndClosesTheWindow)
{
    Wfind *w = search(QStringLiteral("cat"));
    w->eventschanged = true;
    EventPump::setHook([w] { w->PushButton1_Action(); });
    w->Event_Activate();
    QCoreApplication::processEvents(); // the run starts after the activation
    EventPump::setHook(nullptr);
    ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
    EXPECT_EQ(ScriptedDialogs::messages().first(),
              "Search reindex (due to deleted record) Stopped.\rClosing window to avoid wrong index value.");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Wfind::Find(), nullptr);
}

TEST_F(FoundWindow, ClosingMidRunStopsTheRunAndClosesAfterIt)
{
    for (int i = 0; i < 20; ++i)
        addEvent(QStringLiteral("cat %1").arg(i));
    Wfind *w = Wfind::Instance();
    QPointer<Wfind> alive(w);
    bool closedDuringRun = false;
    EventPump::setHook([&] {
        if (alive && alive->Running()) {
            alive->Close();
            closedDuringRun = closedDuringRun || !alive || alive->isClosed();
        }
    });
    search(QStringLiteral("cat"));
    EventPump::setHook(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closedDuringRun);
    EXPECT_TRUE(alive.isNull()) << "the window closed once the run had unwound";
}

// The window system activates the Found window after a delete: the run
// starts after the activation, and a window closed from it meanwhile is
// not deleted under the activation.
TEST_F(FoundWindow, ARunAfterADeleteStartsOnlyOnceTheActivationHasReturned)
{
    Wfind *w = search(QStringLiteral("cat"));
    QPointer<Window> other = Window::Make<Window>();
    other->Show(); // the Found window goes behind it
    w->eventschanged = true;
    bool ranInsideShow = false, inShow = false;
    EventPump::setHook([&] { ranInsideShow = ranInsideShow || inShow; });
    inShow = true;
    w->Show();
    inShow = false;
    EXPECT_FALSE(ranInsideShow);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->eventschanged) << "the run came after the show";
    delete other.data();
}

// Quit (Ctrl+Q) while the run pumps, asked in the Found window or in the
// timeline window the user clicked meanwhile: nothing closes then, wherever
// the window that refuses stands; the run stops, and the quit goes on after
// it, closing every window.
class FoundWindowQuit : public FoundWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(FoundWindowQuit, AQuitDuringARunStopsItAndThenQuitsWhole)
{
    const bool timelineInFront = GetParam();
    for (int i = 0; i < 20; ++i)
        addEvent(QStringLiteral("cat %1").arg(i));
    QPointer<NewTimelineW> main = RecordsModule::w_timeline[0];
    main->Show();
    int quits = 0;
    Application::setQuitHook([&] { ++quits; });
    RunWatch run;
    bool refused = false, mainOpenAfterRefusal = false;
    bool inFront = false; // the window meant to be in front was, when asked
    watchRun(run, [&](Wfind &found) {
        if (timelineInFront)
            main->systemActivated(); // a click on it: the window manager activates it
        inFront = Window::WindowAt(0) == (timelineInFront ? static_cast<Window *>(main.data()) : &found);
        refused = !Application::Quit();
        mainOpenAfterRefusal = !RecordsModule::w_timeline.empty() && !RecordsModule::w_timeline[0]->isClosed();
    });
    search(QStringLiteral("cat"));
    EventPump::setHook(nullptr);
    EXPECT_TRUE(run.acted);
    ASSERT_TRUE(inFront);
    EXPECT_TRUE(refused) << "the quit waits for the run to stop";
    EXPECT_TRUE(mainOpenAfterRefusal) << "nothing closed while the run went on";
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Application::setQuitHook(nullptr);
    EXPECT_EQ(quits, 1) << "the quit went on once the run had stopped";
    EXPECT_TRUE(main.isNull() || main->isClosed());
    EXPECT_TRUE(run.found.isNull());
}

INSTANTIATE_TEST_SUITE_P(AskedIn, FoundWindowQuit, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "TheTimelineWindow" : "TheFoundWindow";
                         });

// File > Revert chosen in the Found window while its run is under way (Edit >
// Find..., Search): the document goes and the window is asked to close, so
// the run stops and the window closes once the run has unwound; no turn of
// the run comes after the window is gone.
TEST_F(FoundWindow, RevertDuringARunClosesTheWindowAfterTheRun)
{
    std::vector<DocRecord> cats;
    for (int i = 0; i < 20; ++i)
        cats.push_back({QStringLiteral("cat %1").arg(i)});
    App::Event_OpenDocument(writeDocument(QStringLiteral("saved.zorv"), cats));
    ASSERT_EQ(RecordsModule::Ecount, 20);
    addEvent(QStringLiteral("cat unsaved"));
    App::thefileissaved = true; // saved since it was opened: Revert is offered
    App::theFileIsChanged = true;
    NewTimelineW &main = *RecordsModule::w_timeline[0];
    main.systemActivated();
    RunWatch run;
    watchRun(run, [](Wfind &found) {
        Wnotes::Instance()->Show();
        found.systemActivated();
        EXPECT_TRUE(MenuClicks::choose(found, QStringLiteral("File"), QStringLiteral("Revert")));
    });
    // The revert question is Qt's own box, with a loop of its own; the user
    // takes its default button.
    auto scripted = Dialogs::setBackend(std::make_unique<QtDialogsBackend>());
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible() && !box->buttons().isEmpty())
                QTest::mouseClick(box->defaultButton() ? box->defaultButton() : box->buttons().first(), Qt::LeftButton);
    });
    answer.start();
    Window::setModalHook([](Window *dialog) {
        auto &find = dynamic_cast<WSearch &>(*dialog);
        find.EditField1()->setText(QStringLiteral("cat"));
        QTest::mouseClick(find.PushButton1(), Qt::LeftButton);
    });
    ASSERT_TRUE(MenuClicks::choose(main, QStringLiteral("Edit"), QStringLiteral("Find...")));
    answer.stop();
    Dialogs::setBackend(std::move(scripted));
    Window::setModalHook(nullptr);
    EventPump::setHook(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.turnsAfterItWent, 0) << "the run went on after its window was deleted";
    EXPECT_TRUE(run.found.isNull()) << "the window closed once the run had unwound";
    EXPECT_EQ(RecordsModule::Ecount, 20) << "the saved document is back";
}

// The window deleted by the program while its run pumps events (the
// campaign's File > Revert from the Found window): the run finishes on a
// window that is still there, closed for the program, and the window goes
// once the run has unwound.
TEST_F(FoundWindow, AWindowDeletedDuringItsRunGoesOnceTheRunHasUnwound)
{
    for (int i = 0; i < 20; ++i)
        addEvent(QStringLiteral("cat %1").arg(i));
    RunWatch run;
    watchRun(run, [](Wfind &found) {
        // From a loop of its own, as from a message box's: the deletion is
        // due at the run's next turn.
        QEventLoop box;
        QTimer::singleShot(0, [&] {
            found.deleteLater();
            box.quit();
        });
        box.exec();
    });
    search(QStringLiteral("cat"));
    EventPump::setHook(nullptr);
    EXPECT_TRUE(run.acted);
    EXPECT_EQ(run.turnsAfterItWent, 0) << "the run went on after its window was deleted";
    ASSERT_FALSE(run.found.isNull()) << "deleted before the run had unwound";
    EXPECT_FALSE(run.found->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(run.found.isNull()) << "the window went once the run had unwound";
}

TEST_F(FoundWindow, AFindOrADropDuringARunStartsNothing)
{
    Wfind *w = Wfind::Instance();
    const QString doc = writeDocument(QStringLiteral("dropped.zorv"), {{QStringLiteral("cat")}});
    bool tried = false;
    EventPump::setHook([&] {
        if (tried)
            return;
        tried = true;
        RecordsModule::searchstringtext = QStringLiteral("dog");
        w->wakeup(false);
        Window::setModalHook([](Window *dialog) { dialog->Close(); });
        EXPECT_TRUE(w->_editfind_Action());
        Window::setModalHook(nullptr);
        EXPECT_EQ(Window::FindAny<WSearch>(), nullptr);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(doc)});
        w->Event_DropObject(&data, 10, 10);
    });
    search(QStringLiteral("cat"));
    EventPump::setHook(nullptr);
    EXPECT_TRUE(tried);
    EXPECT_EQ(w->Title(), "Search = cat");
    EXPECT_EQ(column(w, CellSource), QStringList(6, "M")) << "the drop searched nothing";
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(FoundWindow, ChoosingRowsShowsTheirDatesAndTheMenuFitsTheSource)
{
    RecordsModule::Estring[1] = QStringLiteral("2000,03,04,5,06,07");
    RecordsModule::Sstring[1] = {QString(), QStringLiteral("1999,01,02,0,00,00"), QStringLiteral("2001,12,31,23,59,59")};
    Wfind *w = search(QStringLiteral("cat"));
    w->ListBox1()->setListIndex(0);
    EXPECT_TRUE(w->StaticText1()->isVisible());
    EXPECT_TRUE(w->PBTEXT()->isVisible());
    EXPECT_EQ(w->StaticText1()->Text(), RecordsModule::makedatestring(RecordsModule::Estring[1], true, true));
    w->ListBox1()->setListIndex(4);
    EXPECT_EQ(w->StaticText1()->Text().count(QLatin1Char('\n')), 1) << "a span shows start and end";
    MenuItem base;
    EXPECT_TRUE(w->ListBox1_ConstructContextualMenu(&base, 0, 0));
    ASSERT_EQ(base.Count(), 1);
    EXPECT_EQ(base.Item(0)->Text(), "Edit Record");
    w->ListBox1()->setListIndex(-1);
    EXPECT_FALSE(w->StaticText1()->isVisible());
    EXPECT_FALSE(w->PBTEXT()->isVisible());
}

TEST_F(FoundWindow, HelpNamesRightClickAndTheSecondSortGestures)
{
    Wfind *w = search(QStringLiteral("cat"));
    w->_ZORVHelpWindow_Action();
    EXPECT_EQ(WHelp::Instance()->Title(), "search Help");
    const QString help = WHelp::Instance()->EditField1()->toPlainText();
    EXPECT_TRUE(help.startsWith("Listbox legend: \nN = Name, D = descriptive text;\nE = Event,  S = Span."));
    EXPECT_TRUE(help.contains("Right-click selected item for options."));
    EXPECT_TRUE(help.contains("Alt-click or Shift-click"));
}

// The headings read whole over their columns, and a double click on a row
// does what the row's menu offers: here, the event editor opens the record.
TEST_F(FoundWindow, HeadingsFitTheirColumnsAndADoubleClickOpensTheRecord)
{
    Wfind *w = search(QStringLiteral("cats"));
    w->Show();
    ListBox &list = *w->ListBox1();
    const QFontMetrics metrics(list.font());
    for (int c = 0; c < 6; ++c)
        EXPECT_GE(list.ColumnWidthActual(c), metrics.horizontalAdvance(list.Heading(c)) + 12) << list.Heading(c).toStdString();
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) {
        QCoreApplication::processEvents();
        w->grab().save(shots + QStringLiteral("/found-window.png"));
    }

    auto *view = list.findChild<QTreeView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(list.ListCount(), 1);
    const QPoint at = view->visualRect(view->model()->index(0, 1)).center();
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &twice);
    Window1 *editor = Window::FindAny<Window1>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(RecordsModule::TheRecordToEdit, 2);
    editor->Close();
}
