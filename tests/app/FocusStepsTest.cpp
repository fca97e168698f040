// Where the user's next keys go after each step that gives a window, drawer
// or field the keyboard focus, as a user meets it: the clicks and keys come
// from the X server (xdotool) under Xvfb and openbox, where the app_under_x
// test runs these (offscreen they skip), then the typed text is looked for
// in the field the step names, and in no other field. A drawer that takes
// the keys leaves its host the active window, with its menus. The user types
// as soon as a step returns, as a fast typist does: a test waits for its
// clicks and keys to reach the program, and for the state it looks for,
// never for a time. ZORV_SHOTS=<folder> keeps a picture of the screen after
// each typing.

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
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/ImageWell.h"
#include "platform/ListBox.h"
#include "platform/ListingArea.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/QtDialogsBackend.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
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

// The user's clicks and keys as they reach the program's windows (each
// once, at its window, before any control sees it): a test waits for the
// events of its step to arrive, not for a time.
class Arrivals : public QObject {
public:
    static Arrivals &counted()
    {
        static Arrivals *arrivals = [] {
            auto *a = new Arrivals;
            QCoreApplication::instance()->installEventFilter(a);
            return a;
        }();
        return *arrivals;
    }
    int clicks = 0; // button releases
    int keys = 0;   // presses of keys other than modifiers

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            ++clicks;
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat() && !isModifier(key->key()))
                ++keys;
        }
        return false;
    }

private:
    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
            || key == Qt::Key_AltGr;
    }
};

// Waits until count has grown by by, as the user's events arrive.
bool arrived(const int &count, int before, int by)
{
    return QTest::qWaitFor([&] { return count >= before + by; }, 5000);
}

// The text of every shown field of the program, to tell afterwards which
// of them the user's keys reached.
std::vector<std::pair<QPointer<QWidget>, QString>> shownFieldTexts()
{
    std::vector<std::pair<QPointer<QWidget>, QString>> fields;
    for (QWidget *w : QApplication::allWidgets()) {
        const bool field = qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
        if (field && w->isVisible())
            fields.emplace_back(w, textOf(w));
    }
    return fields;
}

// A field's name for a failure report: its class, name and window.
std::string fieldName(QWidget *field)
{
    QString text = QString::fromLatin1(field->metaObject()->className());
    if (!field->objectName().isEmpty())
        text += QLatin1Char(' ') + field->objectName();
    return (text + QStringLiteral(" in \"") + field->window()->windowTitle() + QLatin1Char('"')).toStdString();
}

// Whether now is before with typed put in at one place (wherever the text
// cursor stood).
bool typedInto(const QString &now, const QString &before, const QString &typed)
{
    const qsizetype at = now.indexOf(typed);
    return at >= 0 && QString(now).remove(at, typed.size()) == before;
}

// Answers each box and dialog of Qt's own that shows, once it holds the
// window system's focus, as the user does: Return for a box, Escape (cancel)
// for a file dialog, with the keyboard of the X server. It runs inside the
// dialog's own loop.
class DialogAnswerer {
public:
    DialogAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(10);
    }
    int answered = 0;
    QStringList texts; // what each answered box said

    // No dialog is open any more: the last answer has closed it.
    static bool noneOpen() { return !qobject_cast<QDialog *>(QApplication::activeModalWidget()); }

private:
    void answer()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last || QGuiApplication::focusWindow() != dialog->windowHandle())
            return;
        m_last = dialog;
        ++answered;
        auto *box = qobject_cast<QMessageBox *>(dialog);
        texts << (box ? box->text() : QString::fromLatin1(dialog->metaObject()->className()));
        runXTool({QStringLiteral("key"), box ? QStringLiteral("Return") : QStringLiteral("Escape")});
    }

    QTimer m_timer;
    QPointer<QDialog> m_last;
};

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
        userClicksAt(control->mapToGlobal(at));
    }
    static void userClicksAt(QPoint global, const char *button = "1")
    {
        const int before = Arrivals::counted().clicks;
        runXTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x() + 4),
                  QString::number(global.y() + 3), QStringLiteral("mousemove"), QStringLiteral("--sync"),
                  QString::number(global.x()), QString::number(global.y()), QStringLiteral("click"),
                  QString::fromLatin1(button)});
        EXPECT_TRUE(arrived(Arrivals::counted().clicks, before, 1)) << "the click never reached the program";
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
    // Returns once every key has reached the program.
    static void userTypes(const QString &text)
    {
        const int before = Arrivals::counted().keys;
        runXTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("--"), text},
                 10000);
        EXPECT_TRUE(arrived(Arrivals::counted().keys, before, int(text.size()))) << "the keys never reached the program";
    }

    // The window system has handed the keys to w's window and w holds them.
    static bool keysReach(QWidget *w)
    {
        return QTest::qWaitFor([w] {
            return QGuiApplication::focusWindow() == w->window()->windowHandle() && QApplication::focusWidget() == w;
        }, 3000);
    }

    // Types "typed" at once after the step and looks for the text in field,
    // and in no other field of the program; the host must still be the
    // active window, showing the menus it showed before.
    void expectTypingLandsIn(const std::function<QWidget *()> &field, Window *host, const QStringList &hostMenus,
                             const QString &shot)
    {
        const QString typed = QStringLiteral("typed");
        QWidget *target = field();
        ASSERT_TRUE(target) << "the step showed no field";
        const QString before = textOf(target);
        const auto others = shownFieldTexts();
        userTypes(typed);
        const bool landed = QTest::qWaitFor([&] { return typedInto(textOf(field()), before, typed); }, 3000);
        keepScreen(shot);
        EXPECT_TRUE(landed) << "the keys went to " << whereKeysGo();
        expectUnchangedBut(others, field());
        EXPECT_TRUE(keysReach(field())) << "the field never held the system's focus: it went to " << whereKeysGo();
        if (host) {
            EXPECT_EQ(Window::ActiveWindow(), host) << "the host is still the active window";
            EXPECT_EQ(Window::FrontVisibleWindow(), host) << "the host's menus serve";
            EXPECT_EQ(MenuClicks::shownWindowMenus(), hostMenus) << "the host keeps its menus";
        }
    }
    // Every field of fields but target holds the text it held.
    static void expectUnchangedBut(const std::vector<std::pair<QPointer<QWidget>, QString>> &fields, QWidget *target)
    {
        for (const auto &[other, text] : fields) {
            if (other && other != target) {
                EXPECT_EQ(textOf(other), text) << "the keys reached " << fieldName(other);
            }
        }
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
    const int before = Arrivals::counted().keys;
    runXTool({QStringLiteral("key"), key});
    EXPECT_TRUE(arrived(Arrivals::counted().keys, before, 1)) << key.toStdString() << " never reached the program";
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
    ASSERT_TRUE(keysReach(recordText())) << "the keys went to " << whereKeysGo();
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
        ASSERT_TRUE(keysReach(placeField(zoneHost))) << "keys went to " << whereKeysGo();
        userClicks(h.hostField(host));
        ASSERT_TRUE(keysReach(h.hostField(host))) << "keys went to " << whereKeysGo();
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
// follows the record; Tab out of the record text brings the database
// window forward and leaves the keys in the text, not in the record's Name.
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
    userPresses(QStringLiteral("Down"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->ListIndex() == 1; }, 3000))
        << "the Down key went to " << whereKeysGo();
    EXPECT_TRUE(QTest::qWaitFor([] { return recordText() && textOf(recordText()) == "Troy text"; }, 3000));

    // The time-zone window shown beside the list follows the record the
    // keys walk to, and leaves the keys in the list.
    userPresses(QStringLiteral("ctrl+alt+t"));
    ASSERT_TRUE(QTest::qWaitFor([db] { return db->TZW && db->TZW->isVisible(); }, 3000));
    userClicksRow(list, 0);
    userPresses(QStringLiteral("Down"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->ListIndex() == 1; }, 3000))
        << "with the zone shown, the Down key went to " << whereKeysGo();
    EXPECT_TRUE(db->TZW && db->TZW->isVisible());

    // "Text" in the editable records, then Tab out of the record text.
    press(db, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    db->listbox1(1)->setListIndex(0);
    userClicks(db->EFname());
    userClicks(db->BevelButton1(1));
    ASSERT_TRUE(keysReach(recordText())) << "the keys went to " << whereKeysGo();
    const QStringList menus = MenuClicks::shownWindowMenus();
    const QString name = db->EFname()->text();
    userPresses(QStringLiteral("Tab"));
    expectTypingLandsIn(recordText, db, menus, QStringLiteral("focus-tab-out-of-record-text"));
    EXPECT_EQ(db->EFname()->text(), name) << "the record's Name took the keys";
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

// A box or dialog shown while a drawer holds the keys hands them back to the
// drawer's field as it closes: "set timezone first" at the first letter
// typed into the place field where no zone is held (each letter asks
// again), and the Save dialog of Ctrl+S over the time-zone window and over
// the record text. Qt's own dialogs show and the user answers them with the
// X server's keyboard: their closing is where the window system hands the
// focus on. The letter typed next lands in the drawer's field, never in
// the host's Name (which Record or Update would store).
TEST_F(FocusSteps, AfterABoxOverADrawerTheKeysGoBackToTheDrawer)
{
    ASSERT_TRUE(main && becomesActive(main));
    auto zoneHost = [](Window *w) { return dynamic_cast<TimeZoneHost *>(w); };
    // A host holding no zone, as a record without one.
    auto noZone = [&](Window *w) {
        if (TimeZoneHost *h = zoneHost(w))
            h->holdTZ.reset();
        return w;
    };
    const std::shared_ptr<ZORVtimezone> fileZone = App::File_tz;
    auto typeFirstLetter = [] { userTypes(QStringLiteral("a")); };
    auto pressSave = [] { userPresses(QStringLiteral("ctrl+s")); };
    const struct {
        const char *name;
        std::function<Window *(FocusSteps &)> window;
        std::function<void(Window *)> step; // gives the drawer the keys
        std::function<QWidget *(Window *)> field;
        std::function<void()> raise; // what the user does that shows the box
    } boxes[] = {
        {"set timezone first: event editor", [&](FocusSteps &t) { return noZone(t.eventEditor()); },
         [](Window *e) { userClicks(static_cast<Window1 *>(e)->IWtz()); },
         [&](Window *e) { return placeField(zoneHost(e)); }, typeFirstLetter},
        {"set timezone first: span editor", [&](FocusSteps &t) { return noZone(t.spanEditor()); },
         [](Window *e) { userClicks(static_cast<Window2 *>(e)->IWtz()); },
         [&](Window *e) { return placeField(zoneHost(e)); }, typeFirstLetter},
        {"set timezone first: File time zone", [](FocusSteps &t) -> Window * {
             App::File_tz.reset();
             return t.eventEditor();
         },
         [](Window *) { MenuDispatcher::choose(Filetimezone()); },
         [&](Window *e) { return placeField(zoneHost(e)); }, typeFirstLetter},
        {"set timezone first: database time zone", [&](FocusSteps &t) { return noZone(t.editableRecords()); },
         [](Window *db) { press(db, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier); },
         [&](Window *db) { return placeField(zoneHost(db)); }, typeFirstLetter},
        {"Save over the zone window", [](FocusSteps &t) -> Window * { return t.eventEditor(); },
         [](Window *e) { userClicks(static_cast<Window1 *>(e)->IWtz()); },
         [&](Window *e) { return placeField(zoneHost(e)); }, pressSave},
        {"Save over the record text", [](FocusSteps &t) -> Window * { return t.editableRecords(); },
         [](Window *db) { userClicks(static_cast<WDatabase *>(db)->BevelButton1(1)); },
         [](Window *) { return recordText(); }, pressSave},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.name);
        Window *host = b.window(*this);
        ASSERT_TRUE(host);
        b.step(host);
        ASSERT_TRUE(b.field(host)) << "the step showed no field";
        ASSERT_TRUE(keysReach(b.field(host))) << "the keys went to " << whereKeysGo();
        {
            const struct RealDialogs {
                RealDialogs() : scripted(Dialogs::setBackend(std::make_unique<QtDialogsBackend>())) {}
                ~RealDialogs() { Dialogs::setBackend(std::move(scripted)); }
                std::unique_ptr<DialogsBackend> scripted;
            } real;
            DialogAnswerer answerer;
            b.raise();
            ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.answered > 0 && DialogAnswerer::noneOpen(); }, 5000))
                << "no box showed and closed";
            // The user types on as soon as the box has gone.
            const QString before = textOf(b.field(host));
            const auto others = shownFieldTexts();
            userTypes(QStringLiteral("Q"));
            const bool landed = QTest::qWaitFor(
                [&] { return typedInto(textOf(b.field(host)), before, QStringLiteral("Q")) && DialogAnswerer::noneOpen(); },
                5000);
            keepScreen(QStringLiteral("box-over-drawer-") + QString::fromLatin1(b.name).replace(QLatin1Char(' '), u'-').remove(u':'));
            EXPECT_TRUE(landed) << "after \"" << answerer.texts.join(QStringLiteral("\", \"")).toStdString()
                                << "\" the keys went to " << whereKeysGo();
            expectUnchangedBut(others, b.field(host));
            EXPECT_TRUE(keysReach(b.field(host))) << "the field never held the system's focus: it went to " << whereKeysGo();
        }
        App::File_tz = fileZone;
        closeAllButMain();
        ASSERT_TRUE(becomesActive(main));
    }
}

// A drawer moved to another edge by its own contextual menu keeps the keys
// it held: the user types at once after choosing "Left", before the window
// system has brought the moved drawer its focus, and the text lands in the
// drawer's field, not in the host's Name.
TEST_F(FocusSteps, ADrawerMovedByItsOwnMenuKeepsTheKeys)
{
    ASSERT_TRUE(main && becomesActive(main));
    auto zoneHost = [](Window *w) { return dynamic_cast<TimeZoneHost *>(w); };
    const struct {
        const char *name;
        std::function<Window *(FocusSteps &)> window;
        std::function<void(Window *)> step; // gives the drawer the keys
        std::function<QWidget *(Window *)> field;
        std::function<QWidget *(Window *)> menuAt; // where the user right-clicks
    } drawers[] = {
        {"record text window", [](FocusSteps &t) -> Window * { return t.editableRecords(); },
         [](Window *db) { userClicks(static_cast<WDatabase *>(db)->BevelButton1(1)); },
         [](Window *) { return recordText(); }, [](Window *) { return recordText(); }},
        {"time-zone window", [](FocusSteps &t) -> Window * { return t.eventEditor(); },
         [](Window *e) { userClicks(static_cast<Window1 *>(e)->IWtz()); },
         [&](Window *e) { return placeField(zoneHost(e)); },
         [&](Window *e) -> QWidget * { return zoneHost(e)->TZW->tz->Canvas1(); }},
    };
    for (const auto &d : drawers) {
        SCOPED_TRACE(d.name);
        Window *host = d.window(*this);
        ASSERT_TRUE(host);
        d.step(host);
        ASSERT_TRUE(d.field(host));
        ASSERT_TRUE(keysReach(d.field(host))) << "the keys went to " << whereKeysGo();
        QWidget *drawer = d.field(host)->window();
        const QStringList hostMenus = MenuClicks::shownWindowMenus();
        const QRect from = drawer->geometry();
        // The menu runs a loop of its own inside the right-click: the user
        // chooses "Left" from there, once the menu shows.
        QTimer chooser;
        bool chosen = false;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (chosen || !menu || !menu->windowHandle() || !menu->windowHandle()->isExposed())
                return;
            for (QAction *a : menu->actions()) {
                if (a->text() != QLatin1String("Left"))
                    continue;
                chosen = true;
                const QPoint at = menu->mapToGlobal(menu->actionGeometry(a).center());
                runXTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                          QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
            }
        });
        chooser.start(10);
        userClicksAt(d.menuAt(host)->mapToGlobal(QPoint(6, 6)), "3");
        ASSERT_TRUE(chosen) << "the right-click showed no menu with Left";
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 3000));
        expectTypingLandsIn([&] { return d.field(host); }, host, hostMenus,
                            QStringLiteral("menu-move-") + QString::fromLatin1(d.name).replace(QLatin1Char(' '), u'-'));
        EXPECT_NE(drawer->geometry(), from) << "the drawer did not move";
        closeAllButMain();
        ASSERT_TRUE(becomesActive(main));
    }
}
