// Every menu item a user can choose does something the user can see. Each
// kind of window is brought to the front in each state the user meets it in
// (rows selected, a time zone set, media listed, a picture made, an import
// staged, every view of the database window); its bar's menus are enabled as
// their opening enables them, and every enabled, shown item must find a
// command there (a handler of the window or of the application, or an
// action of its own). Then, with the state built afresh for each, every
// enabled item of the bar is chosen (through its key where the key reaches
// it) and every item of every contextual menu the window offers (at its
// surface and at each of its controls, rows, fields and canvases): each
// must change something a user can observe (VisibleState: windows shown,
// hidden, moved, retitled or brought forward, focus, controls, unsaved
// changes, the clipboard, the window's own pixels; CommandEffects: dialogs
// and modal windows shown, prints, launches, web pages, beeps, speech, a
// quit, files written, the document's records, the menus' marks and texts),
// or be named, with its reason, on the one list below of items left without
// effect in that state. A chosen item that found no command is named by the
// walk itself. Each window state is a test of its own, so that ctest runs
// them side by side; each prints what it walked. It runs offscreen only:
// under a window manager, its late answers (focus, a drawer placed again)
// land at their own time, inside or past the wait for an effect, so what
// an item changed would differ from run to run; the menus under X are
// WindowMenus' (app_xcb_windows).

#include "CommandEffects.h"
#include "SampleWindowsFixture.h"
#include "VisibleState.h"

#include "app/AboutZOR.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "database/wDbEdit.h"
#include "dialogs/Wglobalsettings.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "editors/Wtimezone.h"
#include "import/IcsReader.h"
#include "import/Wical1.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "lists/WSpanCompare.h"
#include "media/MediaRefs.h"
#include "media/WgetMedia.h"
#include "media/WmediaList.h"
#include "media/WshowMedia.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_menus.h"
#include "model/RecordsModule_prompts.h"
#include "model/ZORVtimezone.h"
#include "picture/NewGraph.h"
#include "picture/wPicText.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuRenderer.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"
#include "search/Wfind.h"
#include "search/WSearch.h"
#include "timeline/Wnotes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <cctype>
#include <functional>
#include <iostream>
#include <string_view>

namespace {

// The shown leaves of a menu, in menu order.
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

// The leaves of a contextual menu a user can choose.
std::vector<MenuItem *> choosable(MenuItem *base)
{
    std::vector<MenuItem *> leaves;
    shownLeaves(base, leaves);
    std::erase_if(leaves, [](MenuItem *i) { return !i->effectivelyEnabled(); });
    return leaves;
}

// A contextual menu told from another by its items' texts.
QString signature(const std::vector<MenuItem *> &leaves)
{
    QStringList texts;
    for (const MenuItem *i : leaves)
        texts << i->Text();
    return texts.join(QLatin1Char('|'));
}

// The bar's enabled, shown items, as the opening of its menus enables them.
std::vector<MenuItem *> enabledBarItems(MenuItem *bar)
{
    MenuDispatcher::runEnabling(bar);
    std::vector<MenuItem *> out;
    std::function<void(MenuItem *)> walk = [&](MenuItem *menu) {
        for (int i = 0; i < menu->Count(); ++i) {
            MenuItem *item = menu->Item(i);
            if (item->isSeparator() || item->Text().isEmpty() || !item->Visible() || !item->Enabled())
                continue;
            if (item->Count() > 0)
                walk(item);
            else
                out.push_back(item);
        }
    };
    walk(bar);
    return out;
}

// One thing a user can choose in a window state, found again in the state
// made afresh by its label.
struct Choice {
    enum class Way { Bar, Key, Contextual };
    Way way = Way::Bar;
    QString label; // "Menu > Item", or "contextual menu at <control> > Item"
    QKeyCombination key;
    QPoint at;     // a contextual menu's point on the surface
    QString menu;  // that menu's signature
    int leaf = 0;

    std::string told() const
    {
        const char *how = way == Way::Key ? "by its key " : way == Way::Bar ? "from the bar: " : "";
        return how + (way == Way::Key ? QKeySequence(key).toString() + QStringLiteral(": ") : QString()).toStdString() +
               label.toStdString();
    }
};

// The items left without effect in a state, each with its reason. state
// null: in every state where the item is enabled (it may act in some);
// ending in '*': in every state whose name begins so.
struct WithoutEffect {
    const char *state;
    const char *item;
    const char *reason;
};

const WithoutEffect withoutEffect[] = {
    {nullptr, "ZORV Windows > Bring All to Front", "every window of the program is in front already"},
    {nullptr, "Edit > Redo", "Redo walks a timeline's history: outside a timeline window there is nothing to redo"},
    {"database window, *", "ZORV Windows > DataBase", "the window's own item, while it is in front"},
    {"timeline, line view", "ZORV Windows > timelines > main", "the window's own item, while it is in front"},
    {"timeline, clock view", "ZORV Windows > timelines > main", "the window's own item, while it is in front"},
    {"timeline, the blur list shown", "ZORV Windows > timelines > main", "the window's own item, while it is in front"},
    {"events list, a row selected", "ZORV Windows > EventsEditList", "the window's own item, while it is in front"},
    {"span list, a row selected", "ZORV Windows > SpanEditList", "the window's own item, while it is in front"},
    {"settings", "ZORV Windows > global settings...", "the window's own item, while it is in front"},
    {"iCalendar import", "ZORV Windows > ical import", "the window's own item, while it is in front"},
    {"timeline, line view", "Options > Time Line", "the line view shows already"},
    {"timeline, the blur list shown", "Options > Time Line", "the line view shows already"},
    {"timeline, clock view", "Options > Time Circle", "the clock view shows already"},
    {"timeline, line view", "Options > Stretch Line > X 1", "the line is at its own length already"},
    {"timeline, the blur list shown", "Options > Stretch Line > X 1", "the line is at its own length already"},
    {"timeline, line view", "Options > Event Categories > show ALL", "every category shows already"},
    {"timeline, clock view", "Options > Event Categories > show ALL", "every category shows already"},
    {"timeline, the blur list shown", "Options > Event Categories > show ALL", "every category shows already"},
    {"timeline, clock view", "Options > Cycle Circle Spans > Level 0", "the spans are at level 0 already"},
    {"timeline, the blur list shown", "contextual menu at ListBox > 5", "the seek range is 5 pixels already (checked)"},
    {"timeline, the blur list shown", "contextual menu at ListBox > Blur Seek Range (\u00b1pixels)",
     "the menu's caption, over the ranges it offers"},
    {"event editor, new record", "Options > Zero Time", "the record's time reads 00:00:00 already"},
    {"event editor, a record with a time zone", "Options > Zero Time", "the record's time reads 00:00:00 already"},
    {"span editor, a record", "Options > Zero Time", "the record's time reads 00:00:00 already"},
    {"settings", "Edit > Undo", "nothing was typed into the window's fields yet"},
    {"get media", "Edit > Paste", "the clipboard is empty"},
    {"media viewer, a record's picture", "Options > shrink", "the picture is at its smallest zoom already"},
    {"media viewer, a record's picture", "Options > default", "the picture is at its default zoom already"},
    {"media viewer, a record's picture", "Options > pictures > shown", "the record's pictures show already"},
    {"picture", "Options > Events go > Right", "the events go right already"},
    {"picture", "Options > Time Goes > Up", "time goes up already"},
    {"picture's text", "ZORVwindows > Text > w/ text", "the listing has the records' texts already"},
    {"picture's text", "Edit > Find > Next", "nothing was looked for yet"},
    {"picture's text", "contextual menu at QPlainTextEdit > 10", "the listing's text is 10 pixels high already"},
    {"database window, connected", "Database > Show ALL", "all records show already"},
    {"database window, records", "Database > Show ALL", "all records show already"},
    {"database window, editable records", "Database > EditAble Records", "the editable records show already"},
    {"database window, an editable record selected", "Database > EditAble Records",
     "the editable records show already"},
    {"database window, trash", "Database > Trash > Show", "the trash shows already"},
    {"database window, a trash row selected", "Database > Trash > Show", "the trash shows already"},
    {"database window, a record selected", "Database > + to Subset",
     "the record goes into the subset, which only Show Subset shows"},
    {"database window, a category and a record of its own selected", "Database > + to Subset",
     "the record goes into the subset, which only Show Subset shows"},
    {"database window, a category and a record of its own selected", "ZORV Windows > ZORV Help > Window...",
     "the categories view has no help of its own: nothing is shown, by design"},
    {"database window, a category selected", "Database > Categories > Put Records in", "no record is selected"},
    {"database window, categories", "ZORV Windows > ZORV Help > Window...",
     "the categories view has no help of its own: nothing is shown, by design"},
    {"database window, a category selected", "ZORV Windows > ZORV Help > Window...",
     "the categories view has no help of its own: nothing is shown, by design"},
    {"database window, an import staged", "contextual menu at ListBox > clear", "the row's field is not mapped"},
    {"database window, an import staged", "contextual menu at ListBox > clear all", "no field is mapped"},
};

const WithoutEffect *listedWithoutEffect(const std::string &state, const QString &item)
{
    for (const WithoutEffect &w : withoutEffect) {
        const std::string_view listed = w.state ? w.state : "*";
        const bool inState = listed.ends_with('*') ? state.starts_with(listed.substr(0, listed.size() - 1)) : state == listed;
        if (inState && item == QString::fromUtf8(w.item))
            return &w;
    }
    return nullptr;
}

// The windows a user sees: every shown window but pop-ups and tips, sheets
// and drawers (windows with a parent) too.
std::vector<QWidget *> shownWindows()
{
    std::vector<QWidget *> out;
    for (QWidget *w : QApplication::allWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && w->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            out.push_back(w);
    }
    return out;
}

} // namespace

class InWindowState : public SampleWindowsFixture, public ::testing::WithParamInterface<std::size_t> {
public:
    // A window state and how the walk brings it about.
    struct State {
        const char *name;
        std::function<Window *(InWindowState &)> open;
    };
    static const std::vector<State> &states();
    static Window *connectedDatabase() { return connectedDatabaseWindow(); }

protected:
    void SetUp() override
    {
        removeTimelineDatabase();
        AppStartFixture::SetUp();
        // A copy of the sample: what Save writes goes there, not into the
        // tests' data.
        const QString copy = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("centuries.zorv"));
        QDir().mkpath(TestSupport::scratchFolder());
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("centuries.zorv")), copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
        App::Event_Open();
        App::Event_OpenDocument(copy);
        main = RecordsModule::w_timeline[0];
        ScriptedDialogs::clear();
        // The walk names a chosen item that found no command itself.
        MenuDispatcher::setDeadCommandHook([this](const MenuItem *item) { m_dead << MenuDispatcher::commandPath(item); });
    }
    void TearDown() override
    {
        MenuRenderer::setPopUpHook(nullptr);
        RecordsModule::w_LinePics.assign(1, nullptr);
        SampleWindowsFixture::TearDown();
        removeTimelineDatabase();
        App::weareconnected = false;
        App::databaseexists = false;
        App::databaseHasFile = false;
        RecordsModule::searchRecent = false;
        RecordsModule::searchDataBase = false;
    }

    // The state brought about and its window in front; null when it is not.
    Window *bringAbout(const State &state)
    {
        Window *w = state.open(*this);
        if (!w)
            return nullptr;
        if (!w->isVisible())
            w->Show();
        QCoreApplication::processEvents();
        // A drawer's host stays the front window, whose bar the drawer shows.
        Window *front = w->drawerHost() ? w->drawerHost() : w;
        return becomesActive(front) && MenuDispatcher::frontWindow() == front && w->isVisible() ? w : nullptr;
    }

    // What the user can choose in w: its bar's enabled items and the items
    // of every contextual menu it offers (each menu once, at the first
    // point that offers it; those points go to menuPoints).
    static std::vector<Choice> offered(Window *w, std::vector<QPoint> &menuPoints)
    {
        std::vector<Choice> out;
        MenuItem *bar = w->menuBar();
        for (MenuItem *item : MenuDispatcher::frontWindow() == w ? enabledBarItems(bar) : std::vector<MenuItem *>{}) {
            Choice c;
            c.label = MenuDispatcher::commandPath(item);
            const QKeySequence key = item->shortcutKey();
            // The platform's Select All key stays with a focused text or a
            // list that selects many (MenuDispatcher): its item is chosen
            // from the bar.
            const bool selectAll = key.matches(QKeySequence::SelectAll) == QKeySequence::ExactMatch;
            if (!key.isEmpty() && !selectAll && MenuDispatcher::shortcutTarget(bar, key[0]) == item) {
                c.way = Choice::Way::Key;
                c.key = key[0];
            }
            out.push_back(c);
        }
        QSet<QString> menus;
        for (const QPoint &at : surfacePoints(w)) {
            QStringList texts; // read while the menu lives
            MenuRenderer::setPopUpHook([&](MenuItem *base) -> MenuItem * {
                for (const MenuItem *leaf : choosable(base))
                    texts << leaf->Text();
                return nullptr;
            });
            w->showContextualMenuAt(at.x(), at.y());
            MenuRenderer::setPopUpHook(nullptr);
            const QString sig = texts.join(QLatin1Char('|'));
            if (texts.isEmpty() || menus.contains(sig))
                continue;
            menus.insert(sig);
            menuPoints.push_back(at);
            for (qsizetype k = 0; k < texts.size(); ++k) {
                Choice c;
                c.way = Choice::Way::Contextual;
                c.label = QStringLiteral("contextual menu at ") + placeName(w, at) + QStringLiteral(" > ") + texts[k];
                c.at = at;
                c.menu = sig;
                c.leaf = int(k);
                out.push_back(c);
            }
        }
        return out;
    }

    // The middle of the surface and of every control shown on it, however
    // deep, in surface coordinates.
    static std::vector<QPoint> surfacePoints(Window *w)
    {
        QWidget *surface = w->surface();
        std::vector<QPoint> points{surface->rect().center()};
        for (QWidget *control : surface->findChildren<QWidget *>()) {
            if (control->isVisible() && control->window() == w)
                points.push_back(control->mapTo(surface, control->rect().center()));
        }
        return points;
    }

    // The control at a point, as the report names it: its object name, else
    // the program's own class nearest it (a list, a canvas, a listing).
    static QString placeName(Window *w, const QPoint &at)
    {
        QWidget *under = w->surface()->childAt(at);
        QString qtKind; // else the Qt class nearest it that is more than a plain widget
        for (QWidget *named = under; named && named != w->surface(); named = named->parentWidget()) {
            if (!named->objectName().isEmpty() && !named->objectName().startsWith(QLatin1String("qt_")))
                return named->objectName();
            const QString kind = QString::fromLatin1(named->metaObject()->className());
            if (!kind.startsWith(QLatin1Char('Q')))
                return kind;
            if (qtKind.isEmpty() && kind != QLatin1String("QWidget"))
                qtKind = kind;
        }
        return under ? qtKind : QStringLiteral("the surface");
    }

    // Waits until neither what the windows show nor what lies outside them
    // changes any more: the state's own drawing and runs are over.
    static quint64 settled(VisibleState &seen, CommandEffects &effects)
    {
        quint64 outside = effects.fingerprint();
        seen.judge(shownWindows());
        QTest::qWait(10);
        (void)QTest::qWaitFor(
            [&] {
                const bool still = seen.judge(shownWindows()) != VisibleState::Change::State;
                const quint64 now = std::exchange(outside, effects.fingerprint());
                return still && now == outside;
            },
            3000);
        return outside;
    }

    // Chooses c in w as the user would.
    void choose(Window *w, const Choice &c)
    {
        switch (c.way) {
        case Choice::Way::Key:
            QTest::keyClick(w->windowHandle(), c.key.key(), c.key.keyboardModifiers());
            return;
        case Choice::Way::Bar:
            for (MenuItem *item : enabledBarItems(w->menuBar())) {
                if (MenuDispatcher::commandPath(item) == c.label) {
                    MenuDispatcher::choose(item);
                    return;
                }
            }
            ADD_FAILURE() << c.told() << ": not offered in the state made again";
            return;
        case Choice::Way::Contextual:
            bool found = false;
            MenuRenderer::setPopUpHook([&](MenuItem *base) -> MenuItem * {
                const std::vector<MenuItem *> leaves = choosable(base);
                found = signature(leaves) == c.menu && std::size_t(c.leaf) < leaves.size();
                return found ? leaves[std::size_t(c.leaf)] : nullptr;
            });
            w->showContextualMenuAt(c.at.x(), c.at.y());
            MenuRenderer::setPopUpHook(nullptr);
            EXPECT_TRUE(found) << c.told() << ": not offered in the state made again";
            return;
        }
    }

    // Whether choosing c in the state made afresh changed anything a user
    // can observe.
    bool acts(const State &state, const Choice &c, const std::vector<QPoint> &menuPoints)
    {
        TearDown();
        SetUp();
        VisibleState seen; // before the state is made: every paint of it is seen
        Window *w = bringAbout(state);
        if (!w) {
            ADD_FAILURE() << state.name << " does not come to the front again";
            return true;
        }
        CommandEffects effects;
        effects.watchMenusAt(w, menuPoints);
        const quint64 before = settled(seen, effects);
        m_dead.clear();
        choose(w, c);
        const bool changed = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents();
                return seen.judge(shownWindows()) == VisibleState::Change::State || effects.fingerprint() != before;
            },
            1000);
        return changed && m_dead.isEmpty();
    }

    NewGraph *picture()
    {
        main->_Timelinepicture_Action();
        return RecordsModule::w_LinePics.back().get();
    }

    QStringList m_dead;
};

namespace {

// The database window on a new database that holds a record of the open
// document, one of its own (which its edit panel takes), one in the trash,
// the document among its files and a category.
WDatabase *databaseWithRecords()
{
    auto *w = static_cast<WDatabase *>(InWindowState::connectedDatabase());
    const QString document = App::f ? App::f->AbsolutePath() : QString();
    Database &db = *RecordsModule::db;
    EXPECT_TRUE(db.SQLExecute(QStringLiteral("insert into zorv_files values (?, ?)"), {App::fname, document}));
    const QString row = QStringLiteral(
        "insert into %1 (name, category, recordtype, date1, time1, description, ZORVtime, filename, filepath, id, "
        "color, timezone) values (?, ?, 'event', '2000/01/01', '12:00:00', 'its text', '', ?, ?, ?, '1,2,3', '')");
    EXPECT_TRUE(db.SQLExecute(row.arg(QStringLiteral("zorv_records")), {QStringLiteral("a record from the document"), QStringLiteral("trips"), App::fname, document, 1}));
    EXPECT_TRUE(db.SQLExecute(row.arg(QStringLiteral("zorv_records")), {QStringLiteral("a record of its own"), QString(), QStringLiteral("notes"), QString(), 2}));
    EXPECT_TRUE(db.SQLExecute(row.arg(QStringLiteral("deleted_R")), {QStringLiteral("thrown away"), QString(), QStringLiteral("notes"), QString(), 3}));
    db.Commit();
    w->CategoryNewProcess(QStringLiteral("trips"));
    w->ShowRecords(0);
    return w;
}

// The database window with the given command run and the row of a list selected.
Window *databaseShowing(bool (WDatabase::*command)(), ListBox *(*list)(WDatabase &) = nullptr, int row = 0)
{
    WDatabase *w = databaseWithRecords();
    if (command)
        (w->*command)();
    if (list)
        list(*w)->setListIndex(row);
    return w;
}

ListBox *allRecords(WDatabase &w) { return w.listbox1(0); }
ListBox *secondPane(WDatabase &w) { return w.listbox1(1); }
ListBox *sideList(WDatabase &w) { return w.ListBoxFC(); }

// A picture among the media of the first event, in the document's media.
void eventWithAPicture()
{
    const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("shown.png"));
    QDir().mkpath(TestSupport::scratchFolder());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    EXPECT_TRUE(image.save(path, "PNG"));
    const QString key = QStringLiteral("E1");
    RecordsModule::getfileinfodic.SetValue(MediaRefs::fileInfoKey(key, QStringLiteral("p"), QStringLiteral("shown")), path);
    RecordsModule::MediaDic.SetValue(key, MediaRefs::mediaString({{QStringLiteral("p"), QStringLiteral("shown")}}));
    ++RecordsModule::MediaCount;
}

// The Found window after a search for "a", with the first row whose source
// is the given one ("M" the open timeline, "D" the database, "" a document
// on disk) selected; the search also reads a copy of the sample on disk,
// and the database when one is connected.
Window *foundRow(const QString &source)
{
    RecordsModule::searchDataBase = App::weareconnected;
    const QString other = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("other.zorv"));
    QFile::remove(other);
    EXPECT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("centuries.zorv")), other));
    // The first recent file is the open document, which the search of the
    // open timeline covers.
    App::RecentFilesSTRINGS = {App::f->AbsolutePath(), other};
    App::RecentFilesCount = 2;
    RecordsModule::searchRecent = true;
    RecordsModule::searchstringtext = QStringLiteral("a");
    RecordsModule::searchString = WSearch::pattern(RecordsModule::searchstringtext);
    Wfind *w = Wfind::Instance();
    w->wakeup(false);
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->Running(); }, 10000));
    ListBox *rows = w->ListBox1();
    for (int r = 0; r < rows->ListCount(); ++r) {
        const QString from = rows->Cell(r, CellSource);
        if (source.isEmpty() ? from != QLatin1String("M") && from != QLatin1String("D") : from == source) {
            rows->setListIndex(r);
            return w;
        }
    }
    ADD_FAILURE() << "no row from " << (source.isEmpty() ? "a document on disk" : source.toStdString());
    return nullptr;
}

// The line view's blur list, at the two event marks nearest each other.
Window *blurList(NewTimelineW *main)
{
    main->Show();
    QCoreApplication::processEvents();
    const std::vector<int> &marks = main->a1eventpoints;
    int best = -1;
    for (int i = 1; i + 1 < int(marks.size()) && i + 1 <= marks[0]; ++i) {
        if (best < 0 || marks[std::size_t(i + 1)] - marks[std::size_t(i)] < marks[std::size_t(best + 1)] - marks[std::size_t(best)])
            best = i;
    }
    if (best < 0 || marks[std::size_t(best + 1)] - marks[std::size_t(best)] > 10) {
        ADD_FAILURE() << "no two event marks lie close together";
        return nullptr;
    }
    ParametersModule::BlurSeekRange = 5;
    main->BlurX = (marks[std::size_t(best)] + marks[std::size_t(best + 1)]) / 2;
    main->BlurY = 1;
    main->Blurdo();
    return main;
}

} // namespace

const std::vector<InWindowState::State> &InWindowState::states()
{
    static const std::vector<State> all{
        {"timeline, line view", [](InWindowState &t) { return t.main; }},
        {"timeline, clock view",
         [](InWindowState &t) {
             t.main->Show();
             becomesActive(t.main);
             MenuDispatcher::choose(windowsTimeCircle());
             return t.main;
         }},
        {"timeline, the blur list shown", [](InWindowState &t) { return blurList(t.main); }},
        {"event editor, new record", [](InWindowState &) { return Window1::Instance(); }},
        {"event editor, a record with a time zone",
         [](InWindowState &) {
             RecordsModule::Edittheeventrecord(1);
             Window1 *w = Window1::Find();
             auto zone = std::make_shared<ZORVtimezone>();
             zone->zone = -5;
             zone->code = QStringLiteral("EST");
             w->holdTZ = zone;
             return w;
         }},
        {"event editor, its time zone drawer",
         [](InWindowState &) -> Window * {
             RecordsModule::Edittheeventrecord(1);
             Window1 *w = Window1::Find();
             w->openTimeZoneDrawer(1);
             return w->TZW;
         }},
        {"span editor, a record",
         [](InWindowState &) {
             RecordsModule::Editthespanrecord(1);
             return static_cast<Window *>(Window2::Find());
         }},
        {"events list, a row selected",
         [](InWindowState &) {
             App::_WindowsEventList_Action();
             Window3 *w = Window3::Find();
             w->ListBox1()->setListIndex(0);
             return w;
         }},
        {"span list, a row selected",
         [](InWindowState &) {
             App::_WindowsSpansList_Action();
             SpanList *w = SpanList::Find();
             w->ListBox1()->setListIndex(0);
             return w;
         }},
        {"span sizes",
         [](InWindowState &) {
             WSpanCompare *w = WSpanCompare::Instance();
             w->wakeup(0);
             return w;
         }},
        {"Found window, a row of the open timeline", [](InWindowState &) { return foundRow(QStringLiteral("M")); }},
        {"Found window, a row of a document on disk", [](InWindowState &) { return foundRow(QString()); }},
        {"Found window, a row of the database",
         [](InWindowState &) {
             databaseWithRecords();
             return foundRow(QStringLiteral("D"));
         }},
        {"search", [](InWindowState &) { return Window::Make<WSearch>(); }},
        {"database window, connected", [](InWindowState &) { return connectedDatabaseWindow(); }},
        {"database window, records", [](InWindowState &) { return databaseShowing(nullptr); }},
        {"database window, a record selected", [](InWindowState &) { return databaseShowing(nullptr, allRecords); }},
        {"database window, files", [](InWindowState &) { return databaseShowing(&WDatabase::_FilesShow_Action); }},
        {"database window, one file selected",
         [](InWindowState &) { return databaseShowing(&WDatabase::_FilesShow_Action, sideList); }},
        {"database window, a file's status",
         [](InWindowState &) {
             auto *w = static_cast<WDatabase *>(databaseShowing(&WDatabase::_FilesShow_Action));
             w->_FilesStatus_Action();
             w->ListBoxFC()->setListIndex(0);
             return w;
         }},
        {"database window, editable records",
         [](InWindowState &) { return databaseShowing(&WDatabase::_DatabaseSHOWEDITABLES_Action); }},
        {"database window, an editable record selected",
         [](InWindowState &) -> Window * {
             auto *w = static_cast<WDatabase *>(databaseShowing(&WDatabase::_DatabaseSHOWEDITABLES_Action, secondPane));
             EXPECT_EQ(w->PBsavedbedit()->text(), QStringLiteral("Update")) << "the record is in the edit panel";
             return w;
         }},
        {"database window, trash", [](InWindowState &) { return databaseShowing(&WDatabase::_TrashShow_Action); }},
        {"database window, a trash row selected",
         [](InWindowState &) { return databaseShowing(&WDatabase::_TrashShow_Action, secondPane); }},
        {"database window, categories",
         [](InWindowState &) { return databaseShowing(&WDatabase::_CategoriesShow_Action); }},
        {"database window, a category selected",
         [](InWindowState &) { return databaseShowing(&WDatabase::_CategoriesShow_Action, sideList); }},
        {"database window, a category and a record of its own selected",
         [](InWindowState &) -> Window * {
             auto *w = static_cast<WDatabase *>(databaseShowing(&WDatabase::_CategoriesShow_Action, sideList));
             ListBox *records = w->listbox1(0);
             for (int r = 0; r < records->ListCount(); ++r) {
                 if (records->Cell(r, 7) == QLatin1String("db"))
                     records->setListIndex(r);
             }
             return w;
         }},
        {"database window, export", [](InWindowState &) { return databaseShowing(&WDatabase::_DatabaseExport_Action); }},
        {"database window, an import staged",
         [](InWindowState &) {
             RecordsModule::theheldtextfile = QStringLiteral("--1");
             auto *w = static_cast<WDatabase *>(databaseShowing(&WDatabase::_DatabaseImport_Action));
             const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("three.txt"));
             QFile f(path);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("a\tb\tc\n");
             f.close();
             w->EFstartrecord()->setText(QStringLiteral("1"));
             w->Efnumberofrecords()->setText(QStringLiteral("9"));
             ScriptedDialogs::answerPath(path);
             w->PBopentextfile_Action();
             w->ListBox2()->setListIndex(0);
             return w;
         }},
        {"database window, a record's text beside it",
         [](InWindowState &) -> Window * {
             auto *w = static_cast<WDatabase *>(databaseShowing(nullptr, allRecords));
             w->_DatabaseShowText_Action();
             return wDbEdit::Find();
         }},
        {"database window, a record's time zone drawer",
         [](InWindowState &) -> Window * {
             auto *w = static_cast<WDatabase *>(databaseShowing(&WDatabase::_DatabaseSHOWEDITABLES_Action, secondPane));
             w->_DB_time_zoneMenu_Action();
             return w->TZW;
         }},
        {"picture", [](InWindowState &t) { return t.picture(); }},
        {"picture's text", [](InWindowState &t) { return &t.picture()->listedTextWindow(); }},
        {"media viewer, a record's picture",
         [](InWindowState &) {
             eventWithAPicture();
             RecordsModule::DealWithMedia(QStringLiteral("E1"));
             return static_cast<Window *>(WshowMedia::Find());
         }},
        {"media list", [](InWindowState &) {
             WmediaList *w = WmediaList::Instance();
             w->setmeup();
             return w;
         }},
        {"media list, a record's picture listed", [](InWindowState &) {
             eventWithAPicture();
             WmediaList *w = WmediaList::Instance();
             w->setmeup();
             return w;
         }},
        {"get media", [](InWindowState &) { return WgetMedia::Instance(); }},
        {"print settings",
         [](InWindowState &t) {
             Window4 *w = Window4::Instance();
             w->ShowWithin(t.main);
             return w;
         }},
        {"settings", [](InWindowState &) { return Wglobalsettings::Instance(); }},
        {"event categories", [](InWindowState &) { return Wcategories::Instance(); }},
        {"notes", [](InWindowState &) { return Wnotes::Instance(); }},
        {"help", [](InWindowState &) { return WHelp::Instance(); }},
        {"About", [](InWindowState &) { return AboutZOR::Instance(); }},
        {"iCalendar import",
         [](InWindowState &) {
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
    return all;
}

TEST_P(InWindowState, EveryEnabledItemChangesWhatTheUserSees)
{
    const State &state = states()[GetParam()];
    std::vector<Choice> choices;
    std::vector<QPoint> menuPoints;
    {
        Window *w = bringAbout(state);
        ASSERT_TRUE(w) << state.name << " does not come to the front";
        int barItems = 0;
        const QStringList deadInBar = itemsWithNoCommand(w->menuBar(), &barItems);
        EXPECT_TRUE(deadInBar.isEmpty()) << state.name << ": enabled with no command: "
                                         << deadInBar.join(QStringLiteral("; ")).toStdString();
        choices = offered(w, menuPoints);
    }
    int byKey = 0, contextual = 0;
    QStringList listed;
    for (const Choice &c : choices) {
        byKey += c.way == Choice::Way::Key;
        contextual += c.way == Choice::Way::Contextual;
        bool acted = acts(state, c, menuPoints);
        if (!acted && m_dead.isEmpty() && c.way == Choice::Way::Key) {
            // Told apart: a key that does not reach its item, or an item
            // that does nothing.
            Choice fromBar = c;
            fromBar.way = Choice::Way::Bar;
            if (acts(state, fromBar, menuPoints)) {
                ADD_FAILURE() << state.name << ": " << c.told() << " does nothing, chosen from the bar it acts";
                continue;
            }
        }
        const WithoutEffect *inert = listedWithoutEffect(state.name, c.label);
        if (!m_dead.isEmpty())
            ADD_FAILURE() << state.name << ": " << c.told() << " found no command";
        else if (!acted && !inert)
            ADD_FAILURE() << state.name << ": " << c.told() << " changed nothing a user can see";
        else if (acted && inert && inert->state && !std::string_view(inert->state).ends_with('*'))
            ADD_FAILURE() << state.name << ": " << c.told() << " acted, but is listed as without effect ("
                          << inert->reason << ")";
        else if (inert)
            listed << c.label + QStringLiteral(" (") + QLatin1String(inert->reason) + QLatin1Char(')');
    }
    std::cout << "walked " << state.name << ": " << choices.size() - std::size_t(contextual) << " items of its bar ("
              << byKey << " by their keys), " << contextual << " contextual items in " << menuPoints.size()
              << " menus; without effect, as listed: " << (listed.isEmpty() ? QStringLiteral("none") : listed.join(QStringLiteral("; "))).toStdString()
              << "\n";
}

namespace {

std::string testName(const ::testing::TestParamInfo<std::size_t> &info)
{
    std::string name;
    for (const char c : std::string(InWindowState::states()[info.param].name)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(EveryCommand, InWindowState, ::testing::Range<std::size_t>(0, InWindowState::states().size()),
                         testName);

