// Where the user's next keys go after each step that gives a window, drawer
// or field the keyboard focus, as a user meets it: the clicks and keys come
// from the X server (xdotool) under Xvfb and openbox, where the app_under_x
// test runs these (offscreen they skip), then the typed text is looked for
// in the field the step names. A drawer that takes the keys leaves its host
// the active window, with its menus. ZORV_SHOTS=<folder> keeps a picture of
// the screen after each typing.

#include "SampleWindowsFixture.h"

#include "MenuClicks.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "database/WDatabase.h"
#include "database/wDbEdit.h"
#include "editors/DateInputCC.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "editors/Wtimezone.h"
#include "editors/timezoneCC.h"
#include "model/ZORVtimezone.h"
#include "picture/NewGraph.h"
#include "picture/wPicText.h"
#include "platform/BevelButton.h"
#include "platform/Database.h"
#include "platform/ImageWell.h"
#include "platform/ListBox.h"
#include "platform/ListingArea.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The text a field shows, for a line or a text area.
QString textOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *area = qobject_cast<QTextEdit *>(field))
        return area->toPlainText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->toPlainText();
    return {};
}

// Where typed keys went: the focused control and its window's title.
std::string whereKeysGo()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return "no control";
    QString text = QString::fromLatin1(focus->metaObject()->className());
    if (!focus->objectName().isEmpty())
        text += QLatin1Char(' ') + focus->objectName();
    const QString shown = textOf(focus);
    if (!shown.isEmpty())
        text += QStringLiteral(" holding \"") + shown + QLatin1Char('"');
    return (text + QStringLiteral(" in \"") + focus->window()->windowTitle() + QLatin1Char('"')).toStdString();
}

class FocusSteps : public SampleWindowsFixture {
protected:
    void SetUp() override
    {
        // Offscreen Qt hands the keys to whichever window asks: only a
        // window manager shows where a user's keys go.
        if (!underX())
            GTEST_SKIP() << "where the keys go is the window manager's doing: run under X (app_under_x)";
        SampleWindowsFixture::SetUp();
    }

    // The user clicks control at at (its middle by default) with the X
    // server's pointer, so that the window manager sees the click. The hand
    // comes from beside the point, as a user's does: openbox does not focus
    // a window for a press with no motion before it.
    static void userClicks(QWidget *control, QPoint at = QPoint(-1, -1))
    {
        if (at.x() < 0)
            at = control->rect().center();
        const QPoint global = control->mapToGlobal(at);
        runXTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x() + 4),
                  QString::number(global.y() + 3), QStringLiteral("mousemove"), QStringLiteral("--sync"),
                  QString::number(global.x()), QString::number(global.y()), QStringLiteral("click"),
                  QStringLiteral("1")});
        QTest::qWait(150);
        QCoreApplication::processEvents();
    }
    // The user clicks row of list.
    static void userClicksRow(ListBox *list, int row)
    {
        auto *view = list->findChild<QTreeView *>();
        ASSERT_TRUE(view);
        userClicks(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
    }
    // Records named names, with the texts "<name> text", listed.
    static void addRecords(WDatabase *db, const QStringList &names)
    {
        int id = 1;
        for (const QString &name : names)
            ASSERT_TRUE(RecordsModule::db->SQLExecute(
                QStringLiteral("insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, "
                               "description, ZORVtime, filename, filepath, id, color, timezone) values "
                               "(?, '', 'event', '2000/01/01', '12:00:00', '', '', ?, '', '', '', ?, '1,2,3', '')"),
                {name, name + QStringLiteral(" text"), id++}));
        RecordsModule::db->Commit();
        db->ShowRecords(0);
    }

    // The user types text into whatever window has the keys: the keys come
    // from the X server (xdotool), as a keyboard's do.
    static void userTypes(const QString &text)
    {
        runXTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("--"), text},
                 10000);
        QTest::qWait(100);
    }

    // Waits until the window system has handed the keys to w's window
    // (under X the manager grants a focus request a moment later), or
    // for a while, so that keys typed now go where the user's would.
    static void settleKeysOn(QWidget *w)
    {
        (void)QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->window()->windowHandle(); }, 3000);
        QTest::qWait(50);
    }

    // Types after the step and looks for the text in field; the host must
    // still be the active window, showing the menus it showed before.
    void expectTypingLandsIn(const std::function<QWidget *()> &field, Window *host, const QStringList &hostMenus,
                             const QString &shot)
    {
        QWidget *target = field();
        ASSERT_TRUE(target) << "the step showed no field";
        settleKeysOn(target);
        const QString before = textOf(target);
        userTypes(QStringLiteral("typed"));
        // Wherever the text cursor stood: the field's text with "typed" in it.
        auto typedIn = [&](const QString &now) {
            const qsizetype at = now.indexOf(QStringLiteral("typed"));
            return at >= 0 && QString(now).remove(at, 5) == before;
        };
        const bool landed = QTest::qWaitFor([&] { return typedIn(textOf(field())); }, 3000);
        keepScreen(shot);
        EXPECT_TRUE(landed) << "the keys went to " << whereKeysGo();
        EXPECT_EQ(Window::ActiveWindow(), host) << "the host is still the active window";
        EXPECT_EQ(Window::FrontVisibleWindow(), host) << "the host's menus serve";
        EXPECT_EQ(MenuClicks::shownWindowMenus(), hostMenus) << "the host keeps its menus";
    }

public:
    NewTimelineW *timeline() const { return main; }
    // The hosts, each active when opened (the rows of the tables below).
    Window1 *eventEditor()
    {
        press(main, Qt::Key_E);
        Window1 *editor = Window1::Find();
        EXPECT_TRUE(editor && becomesActive(editor));
        if (editor) {
            editor->datebox->EFyear()->setText(QStringLiteral("2000")); // a year that takes a zone
            editor->holdTZ = std::make_shared<ZORVtimezone>();
        }
        return editor;
    }
    Window2 *spanEditor()
    {
        press(main, Qt::Key_R);
        Window2 *editor = Window2::Find();
        EXPECT_TRUE(editor && becomesActive(editor));
        if (editor) {
            editor->datebox1->EFyear()->setText(QStringLiteral("2000"));
            editor->holdTZ = std::make_shared<ZORVtimezone>();
        }
        return editor;
    }
    // The database window in its editable records (Ctrl+Alt+E), the record
    // "Rec A" taken into the edit panel (the panel covers the list's first
    // rows) and its Name field clicked.
    WDatabase *editableRecords()
    {
        auto *db = static_cast<WDatabase *>(connectedDatabaseWindow());
        EXPECT_TRUE(db && becomesActive(db));
        if (!db)
            return nullptr;
        addRecords(db, {QStringLiteral("Rec A")});
        press(db, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(db->CurrentProcess, 1) << "Ctrl+Alt+E shows the editable records";
        db->listbox1(1)->setListIndex(0);
        EXPECT_EQ(db->EFname()->text(), QStringLiteral("Rec A"));
        db->holdTZ = std::make_shared<ZORVtimezone>();
        userClicks(db->EFname());
        return db;
    }

protected:
    static QWidget *placeField(TimeZoneHost *host)
    {
        return host && host->TZW && host->TZW->tz ? host->TZW->tz->EFplace() : nullptr;
    }
    static QWidget *recordText()
    {
        wDbEdit *text = wDbEdit::Find();
        return text && text->isVisible() ? text->EditField1() : nullptr;
    }

    void closeAllButMain()
    {
        for (int guard = 0; guard < 20; ++guard) {
            Window *other = nullptr;
            for (int i = 0; i < Window::WindowCount() && !other; ++i)
                if (Window::WindowAt(i) != main && !Window::WindowAt(i)->drawerHost())
                    other = Window::WindowAt(i);
            if (!other)
                break;
            other->Close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// The user presses key (an xdotool key name) where the keys are.
void userPresses(const QString &key)
{
    runXTool({QStringLiteral("key"), key});
    QTest::qWait(150);
}

// A focus step: the window the user works in (a drawer's host), opened
// fresh, the user's step there, the field the step names.
struct FocusStep {
    const char *name;
    std::function<Window *(FocusSteps &)> window;
    std::function<void(Window *)> step;
    std::function<QWidget *(Window *)> field;
};

} // namespace

// A drawer opened for typing takes the keys: the record text window after
// "Text" and after Show Text..., the time-zone window's place field after
// the globe, the menu's "time zone" and File > "File time zone".
TEST_F(FocusSteps, ADrawerOpenedForTypingTakesTheKeys)
{
    ASSERT_TRUE(main && becomesActive(main));
    auto zoneHost = [](Window *w) { return dynamic_cast<TimeZoneHost *>(w); };
    const FocusStep steps[] = {
        {"database record text after Text", [](FocusSteps &t) -> Window * { return t.editableRecords(); },
         [](Window *db) { userClicks(static_cast<WDatabase *>(db)->BevelButton1(1)); },
         [](Window *) { return recordText(); }},
        {"database record text after Show Text...", [](FocusSteps &t) -> Window * { return t.editableRecords(); },
         [](Window *db) { press(db, Qt::Key_T); }, [](Window *) { return recordText(); }},
        {"database time zone", [](FocusSteps &t) -> Window * { return t.editableRecords(); },
         [](Window *db) { press(db, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier); },
         [&](Window *db) { return placeField(zoneHost(db)); }},
        {"event editor globe", [](FocusSteps &t) -> Window * { return t.eventEditor(); },
         [](Window *e) { userClicks(static_cast<Window1 *>(e)->IWtz()); },
         [&](Window *e) { return placeField(zoneHost(e)); }},
        {"span editor globe", [](FocusSteps &t) -> Window * { return t.spanEditor(); },
         [](Window *e) { userClicks(static_cast<Window2 *>(e)->IWtz()); },
         [&](Window *e) { return placeField(zoneHost(e)); }},
        {"File time zone at the event editor", [](FocusSteps &t) -> Window * { return t.eventEditor(); },
         [](Window *) { MenuDispatcher::choose(Filetimezone()); },
         [&](Window *e) { return placeField(zoneHost(e)); }},
    };
    for (const FocusStep &s : steps) {
        SCOPED_TRACE(s.name);
        Window *host = s.window(*this);
        ASSERT_TRUE(host);
        const QStringList hostMenus = MenuClicks::shownWindowMenus();
        s.step(host);
        expectTypingLandsIn([&] { return s.field(host); }, host, hostMenus,
                            QStringLiteral("focus-") + QString::fromLatin1(s.name).replace(QLatin1Char(' '), u'-'));
        closeAllButMain();
        ASSERT_TRUE(becomesActive(main));
    }
}

// While the record text window holds the keys, the database window's menu
// keys still act on the database window: Ctrl+Alt+T typed in the text opens
// the record's time-zone window there.
TEST_F(FocusSteps, TheHostsMenuKeysServeWhileItsDrawerHoldsTheKeys)
{
    ASSERT_TRUE(main && becomesActive(main));
    WDatabase *db = editableRecords();
    ASSERT_TRUE(db);
    userClicks(db->BevelButton1(1));
    ASSERT_TRUE(recordText());
    settleKeysOn(recordText());
    ASSERT_EQ(QApplication::focusWidget(), recordText()) << "the keys went to " << whereKeysGo();
    const QString text = textOf(recordText());
    userPresses(QStringLiteral("ctrl+alt+t"));
    EXPECT_TRUE(QTest::qWaitFor([db] { return db->TZW && db->TZW->isVisible(); }, 3000))
        << "Database > time zone did not act";
    EXPECT_EQ(Window::ActiveWindow(), db);
    EXPECT_EQ(textOf(recordText()), text) << "the menu key was typed into the text";
}

// A host moved while its time-zone window shows brings the window back
// beside it with the keys in its place field, wherever they were.
TEST_F(FocusSteps, ATimeZoneWindowFollowingItsMovedHostTakesTheKeys)
{
    ASSERT_TRUE(main && becomesActive(main));
    const struct {
        const char *name;
        std::function<Window *(FocusSteps &)> host;
        std::function<QWidget *(Window *)> hostField; // where the user was typing
    } hosts[] = {
        {"event editor", [](FocusSteps &t) -> Window * { return t.eventEditor(); },
         [](Window *e) -> QWidget * { return static_cast<Window1 *>(e)->EditField2(); }},
        {"span editor", [](FocusSteps &t) -> Window * { return t.spanEditor(); },
         [](Window *e) -> QWidget * { return static_cast<Window2 *>(e)->EditField2(); }},
        {"database window", [](FocusSteps &t) -> Window * { return t.editableRecords(); },
         [](Window *db) -> QWidget * { return static_cast<WDatabase *>(db)->EFname(); }},
    };
    for (const auto &h : hosts) {
        SCOPED_TRACE(h.name);
        Window *host = h.host(*this);
        ASSERT_TRUE(host);
        auto *zoneHost = dynamic_cast<TimeZoneHost *>(host);
        ASSERT_TRUE(zoneHost);
        zoneHost->openTimeZoneDrawer(zoneHost->zoneHostKind());
        const QStringList hostMenus = MenuClicks::shownWindowMenus();
        // The user goes back to the host's field, then moves the host.
        settleKeysOn(placeField(zoneHost));
        userClicks(h.hostField(host));
        settleKeysOn(host);
        ASSERT_EQ(QApplication::focusWidget(), h.hostField(host)) << "keys went to " << whereKeysGo();
        const QPoint from = host->pos();
        host->move(from + QPoint(30, 20));
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->pos() != from; }, 3000));
        expectTypingLandsIn([&] { return placeField(zoneHost); }, host, hostMenus,
                            QStringLiteral("focus-moved-") + QString::fromLatin1(h.name).replace(QLatin1Char(' '), u'-'));
        closeAllButMain();
        ASSERT_TRUE(becomesActive(main));
    }
}

// Where a step brings the database window to the front after giving the
// record text its focus, the database window keeps the keys: browsing the
// records, the next key walks the list, also while the time-zone window
// follows the record; Tab out of the record text hands the keys back to the
// database window.
TEST_F(FocusSteps, TheDatabaseWindowTakesTheKeysBackWhereAStepBringsItToTheFront)
{
    ASSERT_TRUE(main && becomesActive(main));
    auto *db = static_cast<WDatabase *>(connectedDatabaseWindow());
    ASSERT_TRUE(db && becomesActive(db));
    addRecords(db, {QStringLiteral("Rome"), QStringLiteral("Troy")});
    ListBox *list = db->listbox1(0);
    ASSERT_EQ(list->ListCount(), 2);

    // Browsing: a click on the first record shows its text beside the list.
    userClicksRow(list, 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return recordText() && textOf(recordText()) == "Rome text"; }, 3000));
    settleKeysOn(db);
    userPresses(QStringLiteral("Down"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->ListIndex() == 1; }, 3000))
        << "the Down key went to " << whereKeysGo();
    EXPECT_TRUE(QTest::qWaitFor([] { return recordText() && textOf(recordText()) == "Troy text"; }, 3000));

    // The time-zone window shown beside the list follows the record the
    // keys walk to, and leaves the keys in the list.
    userPresses(QStringLiteral("ctrl+alt+t"));
    ASSERT_TRUE(QTest::qWaitFor([db] { return db->TZW && db->TZW->isVisible(); }, 3000));
    userClicksRow(list, 0);
    settleKeysOn(db);
    userPresses(QStringLiteral("Down"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->ListIndex() == 1; }, 3000))
        << "with the zone shown, the Down key went to " << whereKeysGo();
    EXPECT_TRUE(db->TZW && db->TZW->isVisible());

    // "Text" in the editable records, then Tab out of the record text.
    press(db, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    db->listbox1(1)->setListIndex(0);
    userClicks(db->EFname());
    userClicks(db->BevelButton1(1));
    settleKeysOn(recordText());
    userTypes(QStringLiteral("\t"));
    settleKeysOn(db);
    const QString recordBefore = textOf(recordText());
    userTypes(QStringLiteral("Z"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == db->windowHandle(); }, 3000))
        << "after Tab the keys went to " << whereKeysGo();
    EXPECT_EQ(textOf(recordText()), recordBefore) << "the record text kept the keys";
    keepScreen(QStringLiteral("focus-tab-out-of-record-text"));
}

// A step that moves the focus inside the window the user works in puts the
// next keys in the field it names: Tab and Shift-Tab between the quick date
// field and the name in the editors with Text Input on, the picture text
// window at its opening and its Find..., the help window's Find (its text is read-only, so the
// keys' place is checked).
TEST_F(FocusSteps, AStepInsideAWindowPutsTheKeysInTheFieldItNames)
{
    ASSERT_TRUE(main && becomesActive(main));
    // With Text Input on (Ctrl+Alt+T), the user clicks a field and presses key.
    using Field = std::function<QWidget *(Window *)>;
    auto quickEntryKey = [](Field from, const char *key) {
        return [from, key](Window *editor) {
            press(editor, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
            userClicks(from(editor));
            userPresses(QString::fromLatin1(key));
        };
    };
    const Field eventName = [](Window *e) -> QWidget * { return static_cast<Window1 *>(e)->EditField2(); };
    const Field eventQuick = [](Window *e) -> QWidget * { return static_cast<Window1 *>(e)->EFQ1(); };
    const Field spanName = [](Window *e) -> QWidget * { return static_cast<Window2 *>(e)->EditField2(); };
    const Field spanQuickEnd = [](Window *e) -> QWidget * { return static_cast<Window2 *>(e)->EFQ2(); };
    auto eventEditor = [](FocusSteps &t) -> Window * { return t.eventEditor(); };
    auto spanEditor = [](FocusSteps &t) -> Window * { return t.spanEditor(); };
    // Ctrl+Alt+P's picture, its text window brought forward as the
    // picture's command does.
    auto pictureText = [](FocusSteps &t) -> Window * {
        press(t.timeline(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        NewGraph *picture = RecordsModule::w_LinePics.empty() ? nullptr : RecordsModule::w_LinePics.back().get();
        if (!picture)
            return nullptr;
        wPicText *text = &picture->textWindow();
        text->Show();
        EXPECT_TRUE(becomesActive(text));
        return text;
    };
    const FocusStep steps[] = {
        {"event editor: Tab from the quick date", eventEditor, quickEntryKey(eventQuick, "Tab"), eventName},
        {"event editor: Shift-Tab from the name", eventEditor, quickEntryKey(eventName, "shift+Tab"), eventQuick},
        {"span editor: Tab from the quick end date", spanEditor, quickEntryKey(spanQuickEnd, "Tab"), spanName},
        {"span editor: Shift-Tab from the name", spanEditor, quickEntryKey(spanName, "shift+Tab"), spanQuickEnd},
        {"picture text window at opening", pictureText, [](Window *) {},
         [](Window *text) -> QWidget * { return static_cast<wPicText *>(text)->EditField1(); }},
        {"picture text window: Find...", pictureText, [](Window *text) { press(text, Qt::Key_F); },
         [](Window *text) -> QWidget * { return static_cast<wPicText *>(text)->FindEditfield; }},
        {"help window: Find",
         [](FocusSteps &) -> Window * {
             MenuDispatcher::choose(ZORVHelpGeneral());
             WHelp *help = WHelp::Find();
             EXPECT_TRUE(help && becomesActive(help));
             return help;
         },
         [](Window *w) {
             auto *help = static_cast<WHelp *>(w);
             const QString text = help->EditField1()->toPlainText();
             userClicks(help->EditField2());
             userTypes(text.simplified().left(4)); // a text the help holds
             userClicks(help->PushButton2());
         },
         [](Window *w) -> QWidget * { return static_cast<WHelp *>(w)->EditField1(); }},
    };
    for (const FocusStep &s : steps) {
        SCOPED_TRACE(s.name);
        Window *w = s.window(*this);
        ASSERT_TRUE(w);
        settleKeysOn(w);
        s.step(w);
        QWidget *field = s.field(w);
        ASSERT_TRUE(field);
        auto *area = qobject_cast<QTextEdit *>(field);
        if (area && area->isReadOnly()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 3000))
                << "the keys went to " << whereKeysGo();
            EXPECT_EQ(QGuiApplication::focusWindow(), w->windowHandle()) << "the window holds the keys";
        } else {
            const QStringList menus = MenuClicks::shownWindowMenus();
            expectTypingLandsIn([&] { return s.field(w); }, w, menus,
                                QStringLiteral("focus-") + QString::fromLatin1(s.name).replace(QLatin1Char(' '), u'-').remove(u':'));
        }
        closeAllButMain();
        ASSERT_TRUE(becomesActive(main));
    }
}
