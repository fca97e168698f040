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
// effect, by the states where they are so: where a listed item acts, or is
// not offered, the walk fails, and each entry names the state made for the
// item to have work, where it must be offered and act. A question a command
// asks is answered as a user would (a new file, a file of the kind asked
// for, yes, the action button) and the command must then act; an effect
// seen only through the next command is looked for there. A drawer's state
// walks its host's bar, whose items the drawer takes too; in the bare
// bar's state, with the only document window minimised, every key of an
// item the bar greys is typed as well and must act on nothing. A state may
// name items that have nothing to act on there: they must show greyed.
// A chosen item that found no command is named by the walk itself. Each window state is a test of its own, so that ctest runs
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
#include "editors/DateInputCC.h"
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
#include "platform/ApplicationWindow.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/ListingArea.h"
#include "platform/Slider.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuRenderer.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"
#include "search/Wfind.h"
#include "search/WSearch.h"
#include "timeline/Wnotes.h"

#include <QDir>
#include <QUrl>
#include <QMimeData>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTimeEdit>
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

// The bar's enabled, shown items, as its last enabling left them.
std::vector<MenuItem *> enabledLeaves(MenuItem *bar)
{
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
    bool silent = false; // a greyed item's key: it must act on nothing

    std::string told() const
    {
        const char *how = way == Way::Key ? "by its key " : way == Way::Bar ? "from the bar: " : "";
        return how + (way == Way::Key ? QKeySequence(key).toString() + QStringLiteral(": ") : QString()).toStdString() +
               label.toStdString();
    }
};

// The items left without effect, each with its reason, the states where
// it is so and the state made for it to have work. The walk fails an item
// where it acts although listed, and an entry whose state does not offer
// its item; in its worksIn state the item must be offered and act (null
// only where the item never has work, by design).
struct Idle {
    const char *item;
    const char *reason;
    std::vector<const char *> states;
    const char *worksIn;
};

// The states of windows with the application's window menu, the timeline's
// own and the database window's apart.
const std::vector<const char *> kOtherWindows = {"event editor, new record",
    "event editor, a record with a time zone",
    "span editor, a record",
    "events list, a row selected",
    "span list, a row selected",
    "span sizes",
    "Found window, a row of the open timeline",
    "Found window, a row of a document on disk",
    "Found window, a row of the database",
    "media viewer, a record's picture",
    "media list",
    "media list, a record's picture listed",
    "get media",
    "print settings",
    "settings",
    "help",
    "About",
    "iCalendar import",
    "media viewer, the picture magnified",
    "event editor, a time typed",
    "media viewer, the record's other picture shown"};
const std::vector<const char *> kDatabaseViews = {"database window, connected",
    "database window, records",
    "database window, a record selected",
    "database window, files",
    "database window, one file selected",
    "database window, a file's status",
    "database window, editable records",
    "database window, an editable record selected",
    "database window, trash",
    "database window, a trash row selected",
    "database window, categories",
    "database window, a category selected",
    "database window, a category and a record of its own selected",
    "database window, export",
    "database window, an import staged",
    "database window, an import staged, a field mapped",
    "database window, a row selected in Show ALL, then Show Subset",
    "database window, a row selected in Show ALL, then Trash > Show"};

std::vector<const char *> joined(std::initializer_list<std::vector<const char *>> lists)
{
    std::vector<const char *> all;
    for (const auto &list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

const std::vector<Idle> &idleItems()
{
    static const std::vector<Idle> all{
        {"ZORV Windows > Bring All to Front", "every window of the program is in front already",
         joined({kOtherWindows, kDatabaseViews, {"timeline, line view",
                 "timeline, clock view",
                 "timeline, the blur list shown",
                 "timeline, a zoom undone, the line stretched, a category hidden",
                 "timeline, clock view, the spans at another level",
                 "timeline, the blur list shown, another seek range chosen",
                 "search",
                 "notes"}}),
         "the only document window minimised"},
        {"Edit > Redo", "Redo walks a timeline's history: outside a timeline window there is nothing to redo",
         joined({kOtherWindows, {"event categories",
                 "event editor, its time zone drawer",
                 "settings, a slider moved",
                 "the only document window minimised",
                 "get media beside its viewer, an address on the clipboard",
                 "get media beside its viewer, a file on the clipboard",
                 "get media beside its viewer, a picture on the clipboard"}}),
         "timeline, a zoom undone, the line stretched, a category hidden"},
        {"ZORV Windows > DataBase", "the window's own item, while it is in front",
         kDatabaseViews,
         "timeline, line view"},
        {"ZORV Windows > timelines > main", "the window's own item, while it is in front",
         {"timeline, line view",
          "timeline, clock view",
          "timeline, the blur list shown",
          "timeline, a zoom undone, the line stretched, a category hidden",
          "timeline, clock view, the spans at another level",
          "timeline, the blur list shown, another seek range chosen"},
         "events list, a row selected"},
        {"ZORV Windows > EventsEditList", "the window's own item, while it is in front", {"events list, a row selected"},
         "timeline, line view"},
        {"ZORV Windows > SpanEditList", "the window's own item, while it is in front", {"span list, a row selected"},
         "timeline, line view"},
        {"ZORV Windows > global settings...", "the window's own item, while it is in front", {"settings",
          "settings, a slider moved"},
         "timeline, line view"},
        {"ZORV Windows > ical import", "the import's own entry of the window menu, which takes no command", {"iCalendar import"},
         nullptr},
        {"Options > Time Line", "the line view shows already", {"timeline, line view",
          "timeline, the blur list shown",
          "timeline, a zoom undone, the line stretched, a category hidden",
          "timeline, the blur list shown, another seek range chosen"},
         "timeline, clock view"},
        {"Options > Time Circle", "the clock view shows already", {"timeline, clock view",
          "timeline, clock view, the spans at another level"},
         "timeline, line view"},
        {"Options > Stretch Line > X 1", "the line is at its own length already",
         {"timeline, line view",
          "timeline, the blur list shown",
          "timeline, the blur list shown, another seek range chosen"},
         "timeline, a zoom undone, the line stretched, a category hidden"},
        {"Options > Stretch Line > X 2", "the line is stretched twice already", {"timeline, a zoom undone, the line stretched, a category hidden"}, "timeline, line view"},
        {"Options > Event Categories > show ALL", "every category shows already",
         {"timeline, line view",
          "timeline, clock view",
          "timeline, the blur list shown",
          "timeline, the blur list shown, another seek range chosen"},
         "timeline, a zoom undone, the line stretched, a category hidden"},
        {"Options > Cycle Circle Spans > Level 0", "the spans are at level 0 already", {"timeline, clock view"},
         "timeline, clock view, the spans at another level"},
        {"Options > Cycle Circle Spans > Level 1", "the spans are at level 1 already", {"timeline, clock view, the spans at another level"},
         "timeline, clock view"},
        {"contextual menu at ListBox > 5", "the seek range is 5 pixels already (checked)",
         {"timeline, the blur list shown"}, "timeline, the blur list shown, another seek range chosen"},
        {"contextual menu at ListBox > 3", "the seek range is 3 pixels already (checked)",
         {"timeline, the blur list shown, another seek range chosen"}, "timeline, the blur list shown"},
        {"contextual menu at ListBox > Blur Seek Range (\u00b1pixels)", "the menu's caption, over the ranges it offers",
         {"timeline, the blur list shown",
          "timeline, the blur list shown, another seek range chosen"}, nullptr},
        {"Options > Zero Time", "the record's time reads 00:00:00 already",
         {"event editor, new record",
          "event editor, a record with a time zone",
          "span editor, a record",
          "event editor, its time zone drawer"},
         "event editor, a time typed"},
        {"Edit > Undo", "no menu or slider of the window was changed yet", {"settings"}, "settings, a slider moved"},
        {"Edit > Paste", "the clipboard is empty", {"get media"}, "get media beside its viewer, an address on the clipboard"},
        {"Edit > Paste", "Paste takes a web address, which is text: a file or a picture alone is not taken",
         {"get media beside its viewer, a picture on the clipboard"},
         "get media beside its viewer, an address on the clipboard"},
        {"Options > shrink", "the picture is at its smallest zoom already", {"media viewer, a record's picture",
          "media viewer, the record's other picture shown",
          "get media beside its viewer, an address on the clipboard",
          "get media beside its viewer, a file on the clipboard",
          "get media beside its viewer, a picture on the clipboard"},
         "media viewer, the picture magnified"},
        {"Options > default", "the picture is at its default zoom already", {"media viewer, a record's picture",
          "media viewer, the record's other picture shown",
          "get media beside its viewer, an address on the clipboard",
          "get media beside its viewer, a file on the clipboard",
          "get media beside its viewer, a picture on the clipboard"},
         "media viewer, the picture magnified"},
        {"Options > pictures > shown", "the record's pictures show already", {"media viewer, a record's picture",
          "get media beside its viewer, an address on the clipboard",
          "get media beside its viewer, a file on the clipboard",
          "get media beside its viewer, a picture on the clipboard"},
         "media viewer, the record's other picture shown"},
        {"Options > pictures > second", "the record's other picture shows already",
         {"media viewer, the record's other picture shown"}, "media viewer, a record's picture"},
        {"Options > add Media", "the get-media window shows already", {"get media beside its viewer, an address on the clipboard",
          "get media beside its viewer, a file on the clipboard",
          "get media beside its viewer, a picture on the clipboard"}, "media viewer, a record's picture"},
        {"contextual menu at ListBox > name", "the row's field is mapped to name already",
         {"database window, an import staged, a field mapped"}, "database window, an import staged"},
        {"Database > Show Subset", "the subset shows already", {"database window, a row selected in Show ALL, then Show Subset"}, "database window, records"},
        {"Database > Show Text...", "the record's text shows already", {"database window, a record's text beside it"},
         "database window, a record selected"},
        {"Options > Events go > Right", "the events go right already", {"picture"}, "picture, time going down, events going left"},
        {"Options > Events go > Left", "the events go left already", {"picture, time going down, events going left"}, "picture"},
        {"Options > Time Goes > Up", "time goes up already", {"picture"}, "picture, time going down, events going left"},
        {"Options > Time Goes > Down", "time goes down already", {"picture, time going down, events going left"}, "picture"},
        {"ZORVwindows > Text > w/ text", "the listing has the records' texts already", {"picture's text"}, "picture's text, names only, another text size"},
        {"Edit > Find > Next", "nothing was looked for yet", {"picture's text",
          "picture's text, names only, another text size"},
         "picture's text, a word looked for"},
        {"contextual menu at QPlainTextEdit > 10", "the listing's text is 10 pixels high already", {"picture's text"},
         "picture's text, names only, another text size"},
        {"contextual menu at QPlainTextEdit > 12", "the listing's text is 12 pixels high already", {"picture's text, names only, another text size"},
         "picture's text"},
        {"Database > Show ALL", "all records show already", {"database window, connected",
          "database window, records"},
         "database window, trash"},
        {"Database > EditAble Records", "the editable records show already",
         {"database window, editable records",
          "database window, an editable record selected"},
         "database window, records"},
        {"Database > Trash > Show", "the trash shows already", {"database window, trash",
          "database window, a trash row selected",
          "database window, a row selected in Show ALL, then Trash > Show"},
         "database window, records"},
        {"ZORV Windows > ZORV Help > Window...", "the categories view has no help of its own: nothing is shown, by design",
         {"database window, categories",
          "database window, a category selected",
          "database window, a category and a record of its own selected",
          "database window, a row selected in Show ALL, then Show Subset"},
         "database window, records"},
        {"Database > Categories > Put Records in", "no record is selected", {"database window, a category selected"},
         "database window, a category and a record of its own selected"},
        {"contextual menu at ListBox > clear", "the row's field is not mapped", {"database window, an import staged"},
         "database window, an import staged, a field mapped"},
        {"contextual menu at ListBox > clear all", "no field is mapped", {"database window, an import staged"},
         "database window, an import staged, a field mapped"},
    };
    return all;
}

const Idle *listedIdle(const std::string &state, const QString &item)
{
    for (const Idle &idle : idleItems()) {
        if (item != QString::fromUtf8(idle.item))
            continue;
        for (const char *listed : idle.states) {
            if (state == listed)
                return &idle;
        }
    }
    return nullptr;
}

// Items whose effect a user sees only through the command after them: the
// walk chooses that one next, and compares with it chosen alone.
struct SeenThrough {
    const char *state;
    const char *item;
    const char *then;
};

const SeenThrough seenThrough[] = {
    {"database window, a record selected", "Database > + to Subset", "Database > Show Subset"},
    {"database window, a category and a record of its own selected", "Database > + to Subset", "Database > Show Subset"},
    {"database window, an editable record selected", "Database > + to Subset", "Database > Show Subset"},
    {"database window, a record's text beside it", "Database > + to Subset", "Database > Show Subset"},
    {"database window, a record's time zone drawer", "Database > + to Subset", "Database > Show Subset"},
};

const char *thenOf(const std::string &state, const QString &item)
{
    for (const SeenThrough &s : seenThrough) {
        if (state == s.state && item == QString::fromUtf8(s.item))
            return s.then;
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
        // Items that have nothing to act on here and must show greyed.
        std::vector<const char *> greyed{};
        // The state is the bare bar's, no document window on screen: its
        // items are chosen there, and every key of an item it does not
        // enable is typed too, which must act on nothing.
        bool bareBar = false;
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
        m_bare.reset();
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
    // Its bar and the window showing it go to m_bar and m_barWindow: the
    // window's own, a drawer's host's, or the bare bar's.
    Window *bringAbout(const State &state)
    {
        Window *w = state.open(*this);
        if (!w)
            return nullptr;
        if (state.bareBar)
            return bareBarInFront(w) ? w : nullptr;
        if (!w->isVisible())
            w->Show();
        QCoreApplication::processEvents();
        // A drawer's host stays the front window, whose bar the drawer shows.
        Window *front = w->drawerHost() ? w->drawerHost() : w;
        m_bar = front->menuBar();
        m_barWindow = front;
        return becomesActive(front) && MenuDispatcher::frontWindow() == front && w->isVisible() ? w : nullptr;
    }

    // The bare bar holds the menus once minimised moved the only document
    // window off the screen.
    bool bareBarInFront(Window *minimised)
    {
        m_bare = std::make_unique<ApplicationWindow>(QStringLiteral("ZORV"), MenuDispatcher::appMenuBar());
        m_bare->refresh();
        minimised->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor([this] { return m_bare->isVisible(); }, 3000))
            return false;
        m_bare->activateWindow();
        m_bar = MenuDispatcher::appMenuBar();
        m_barWindow = m_bare.get();
        return QTest::qWaitFor([minimised] { return minimised->isMinimized(); }, 3000);
    }

    // The window the bar's menus belong to; null for the bare bar's.
    Window *barOwner() const { return qobject_cast<Window *>(m_barWindow.data()); }

    // The bar's enabled, shown items, as the opening of its menus enables them.
    std::vector<MenuItem *> barItems() const
    {
        MenuDispatcher::runEnablingFor(m_bar, barOwner());
        return enabledLeaves(m_bar);
    }

    // What the user can choose in w: its bar's enabled items and the items
    // of every contextual menu it offers (each menu once, at the first
    // point that offers it; those points go to menuPoints).
    std::vector<Choice> offered(const State &state, Window *w, std::vector<QPoint> &menuPoints)
    {
        std::vector<Choice> out;
        MenuItem *bar = m_bar;
        QSet<QKeyCombination> keys;
        for (MenuItem *item : barItems()) {
            Choice c;
            c.label = MenuDispatcher::commandPath(item);
            const QKeySequence key = item->shortcutKey();
            // The platform's Select All key stays with a focused text or a
            // list that selects many (MenuDispatcher): its item is chosen
            // from the bar.
            const bool selectAll = key.matches(QKeySequence::SelectAll) == QKeySequence::ExactMatch;
            if (!key.isEmpty() && !selectAll && shortcutTakes(bar, key[0], item)) {
                c.way = Choice::Way::Key;
                c.key = key[0];
                keys.insert(c.key);
            }
            out.push_back(c);
        }
        if (state.bareBar) {
            for (const Choice &c : silentKeys(bar, keys))
                out.push_back(c);
            return out; // no window of the program is on screen to offer a contextual menu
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

    // Whether key chooses item in this bar: for the bare bar, which belongs
    // to no window, the enabled item of the key's.
    bool shortcutTakes(MenuItem *bar, const QKeyCombination &key, MenuItem *item) const
    {
        if (barOwner())
            return MenuDispatcher::shortcutTarget(bar, key) == item;
        return true;
    }

    // The keys of the bar's items that it does not enable now, each once:
    // typed, they must act on nothing.
    static std::vector<Choice> silentKeys(MenuItem *bar, const QSet<QKeyCombination> &taken)
    {
        std::vector<Choice> out;
        QSet<QKeyCombination> seen = taken;
        std::function<void(MenuItem *)> walk = [&](MenuItem *menu) {
            for (int i = 0; i < menu->Count(); ++i) {
                MenuItem *item = menu->Item(i);
                if (item->Count() > 0) {
                    walk(item);
                    continue;
                }
                const QKeySequence key = item->shortcutKey();
                if (key.isEmpty() || seen.contains(key[0]) || key.matches(QKeySequence::SelectAll) == QKeySequence::ExactMatch)
                    continue;
                seen.insert(key[0]);
                Choice c;
                c.way = Choice::Way::Key;
                c.key = key[0];
                c.silent = true;
                c.label = MenuDispatcher::commandPath(item) + QStringLiteral(" (greyed)");
                out.push_back(c);
            }
        };
        walk(bar);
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
        case Choice::Way::Key: {
            QWidget *receiver = m_bare ? static_cast<QWidget *>(m_bare.get()) : w;
            QTest::keyClick(receiver->windowHandle(), c.key.key(), c.key.keyboardModifiers());
            return;
        }
        case Choice::Way::Bar:
            if (!chooseFromBar(c.label))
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

    // Chooses the bar's enabled item of that label as the user would in
    // its menu; false when the bar does not offer it.
    bool chooseFromBar(const QString &label)
    {
        for (MenuItem *item : barItems()) {
            if (MenuDispatcher::commandPath(item) == label)
                return MenuDispatcher::chooseInMenuOf(item, m_barWindow), true;
        }
        return false;
    }

    // What a user reads in the windows shown: their titles and every list's rows.
    static QString readout()
    {
        QStringList out;
        for (QWidget *w : shownWindows()) {
            out << w->windowTitle();
            for (const ListBox *list : w->findChildren<ListBox *>()) {
                if (!list->isVisible())
                    continue;
                for (int r = 0; r < list->ListCount(); ++r)
                    for (int col = 0; col < list->ColumnCount(); ++col)
                        out << list->Cell(r, col);
            }
        }
        return out.join(QLatin1Char('|'));
    }

    // The answers a user gives the dialogs a command asked: yes, the
    // action button, a file of the kind asked for, a new file or folder of
    // the scratch folder, a colour.
    static void answerAsAUser(const QList<ShownDialog> &dialogs)
    {
        const QDir scratch(TestSupport::scratchFolder());
        for (const ShownDialog &d : dialogs) {
            using K = ShownDialog::Kind;
            switch (d.kind) {
            case K::MessageBox: break;
            case K::YesNo:
            case K::OkCancel:
            case K::PageSetup:
            case K::Print: ScriptedDialogs::answerYes(true); break;
            case K::MessageDialog: ScriptedDialogs::answerButton(MessageDialogButton::Action); break;
            case K::SelectColor: ScriptedDialogs::answerColor(Color(20, 160, 90)); break;
            case K::SaveFile: {
                // A new name, as the user types one: no file stands there.
                const QString path = scratch.filePath(
                    QStringLiteral("answered-") + (d.suggestedName.isEmpty() ? QStringLiteral("file") : d.suggestedName));
                QFile::remove(path);
                ScriptedDialogs::answerPath(path);
                break;
            }
            case K::SelectFolder: {
                const QString folder = scratch.filePath(QStringLiteral("answered folder"));
                QDir().mkpath(folder);
                ScriptedDialogs::answerPath(folder);
                break;
            }
            case K::OpenFile: ScriptedDialogs::answerPath(fileToOpen(d.filters.join(u' ').toLower())); break;
            }
        }
    }

    // Whether a dialog asks something the command goes on with: a message,
    // a message dialog with one button and the page setup (whose answer is
    // the setup, which a print reads later) are what the command does.
    static bool asks(const ShownDialog &d)
    {
        using K = ShownDialog::Kind;
        return d.kind != K::MessageBox && d.kind != K::PageSetup && !(d.kind == K::MessageDialog && d.buttons.size() <= 1);
    }

    // A file of the kind an open dialog asks for, in the scratch folder.
    static QString fileToOpen(const QString &filters)
    {
        const QDir scratch(TestSupport::scratchFolder());
        const auto copyOf = [&](const char *sample) {
            const QString path = scratch.filePath(QStringLiteral("answered-") + QLatin1String(sample));
            QFile::remove(path);
            EXPECT_TRUE(QFile::copy(TestSupport::dataPath(QLatin1String(sample)), path));
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
            return path;
        };
        if (filters.contains(QLatin1String("database"))) {
            // Another timeline database: a copy of the one connected.
            const QString path = scratch.filePath(QStringLiteral("answered database"));
            QFile::remove(path);
            const WDatabase *w = WDatabase::Find();
            EXPECT_TRUE(w && QFile::copy(w->dbfilepath, path));
            return path;
        }
        if (filters.contains(QLatin1String("ics")))
            return copyOf("calendar.ics");
        if (filters.contains(QLatin1String("txt")) || filters.contains(QLatin1String("text"))) {
            const QString path = scratch.filePath(QStringLiteral("answered.txt"));
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("name\tdate1\ntrip\t2000/01/01\n");
            return path;
        }
        if (filters.contains(QLatin1String("png")) || filters.contains(QLatin1String("jp"))) {
            const QString path = scratch.filePath(QStringLiteral("answered.png"));
            QImage image(20, 20, QImage::Format_RGB32);
            image.fill(Qt::darkRed);
            EXPECT_TRUE(image.save(path, "PNG"));
            return path;
        }
        return copyOf("centuries.zorv");
    }

    // How choosing c in the state made afresh went.
    enum class Outcome { Nothing, Acted, OnlyAsked };

    // Chooses c in the state made afresh, then then (a bar item's label)
    // when given, with answers queued; returns what changed and, through
    // asked, the dialogs shown. With then, readout gets what the windows
    // show after it.
    Outcome run(const State &state, const Choice &c, const std::vector<QPoint> &menuPoints,
                const QList<ShownDialog> &answers, QList<ShownDialog> *asked = nullptr, const char *then = nullptr,
                QString *after = nullptr)
    {
        TearDown();
        SetUp();
        VisibleState seen; // before the state is made: every paint of it is seen
        Window *w = bringAbout(state);
        if (!w) {
            ADD_FAILURE() << state.name << " does not come to the front again";
            return Outcome::Acted;
        }
        answerAsAUser(answers); // the files it makes ready are part of the state
        CommandEffects effects;
        effects.watchMenusAt(w, menuPoints);
        const quint64 before = settled(seen, effects);
        const quint64 beforeAsking = effects.fingerprint(false);
        const qsizetype dialogsBefore = ScriptedDialogs::shown().size();
        m_dead.clear();
        if (c.way == Choice::Way::Bar && c.label.isEmpty()) {
            // the command after alone, for comparison
        } else {
            choose(w, c);
        }
        bool visible = false;
        const bool changed = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents();
                visible = visible || seen.judge(shownWindows()) == VisibleState::Change::State;
                return visible || effects.fingerprint() != before;
            },
            1000);
        if (then) {
            (void)settled(seen, effects);
            EXPECT_TRUE(chooseFromBar(QString::fromUtf8(then))) << state.name << ": " << then << " is not offered";
            (void)settled(seen, effects);
            *after = readout();
        }
        if (asked)
            *asked = ScriptedDialogs::shown().mid(dialogsBefore);
        if (!changed || !m_dead.isEmpty())
            return Outcome::Nothing;
        // A question the user answered no further is an effect only where
        // the command then acts once it is answered.
        const QList<ShownDialog> shown = ScriptedDialogs::shown().mid(dialogsBefore);
        const auto firstQuestion = std::find_if(shown.begin(), shown.end(), [](const ShownDialog &d) { return asks(d); });
        const bool question = firstQuestion != shown.end();
        (void)settled(seen, effects);
        // Once the user answered, a message the command then shows tells what it did.
        const bool toldAfterAnswer = !answers.isEmpty() && question
                                     && std::any_of(firstQuestion + 1, shown.end(), [](const ShownDialog &d) { return !asks(d); });
        const bool beyond = visible || toldAfterAnswer || seen.judge(shownWindows()) == VisibleState::Change::State
                            || effects.fingerprint(false) != beforeAsking;
        return question && !beyond ? Outcome::OnlyAsked : Outcome::Acted;
    }

    // Whether choosing c in the state made afresh changed anything a user
    // can observe. A question it asks is answered as a user would, and the
    // command must then act; an effect seen only through the command after
    // it is looked for there.
    bool acts(const State &state, const Choice &c, const std::vector<QPoint> &menuPoints)
    {
        if (const char *then = thenOf(state.name, c.label)) {
            QString alone, after;
            run(state, Choice{}, menuPoints, {}, nullptr, then, &alone);
            run(state, c, menuPoints, {}, nullptr, then, &after);
            return m_dead.isEmpty() && after != alone;
        }
        QList<ShownDialog> asked;
        Outcome outcome = run(state, c, menuPoints, {}, &asked);
        // Each round answers the questions the last one saw; a command may
        // ask again once answered.
        QList<ShownDialog> answers;
        for (int round = 0; round < 3 && outcome == Outcome::OnlyAsked; ++round) {
            answers = asked;
            outcome = run(state, c, menuPoints, answers, &asked);
        }
        if (outcome == Outcome::OnlyAsked) {
            QStringList texts;
            for (const ShownDialog &d : asked)
                texts << d.text();
            ADD_FAILURE() << state.name << ": " << c.told() << " asked, and answered as a user would, did nothing: "
                          << texts.join(QStringLiteral("; ")).toStdString();
            return true; // told here
        }
        return outcome == Outcome::Acted;
    }

    NewGraph *picture()
    {
        main->_Timelinepicture_Action();
        return RecordsModule::w_LinePics.back().get();
    }

    QStringList m_dead;
    std::unique_ptr<ApplicationWindow> m_bare;
    MenuItem *m_bar = nullptr;
    QPointer<QWidget> m_barWindow;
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

// Pictures of those names (each of its own colour) among the media of the
// first event, in the document's media.
void eventWithAPicture(const QStringList &names = {QStringLiteral("shown")})
{
    QDir().mkpath(TestSupport::scratchFolder());
    const QString key = QStringLiteral("E1");
    std::vector<MediaRefs::Entry> entries;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString path = QDir(TestSupport::scratchFolder()).filePath(names[i] + QStringLiteral(".png"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(i == 0 ? Qt::darkCyan : Qt::darkMagenta);
        EXPECT_TRUE(image.save(path, "PNG"));
        RecordsModule::getfileinfodic.SetValue(MediaRefs::fileInfoKey(key, QStringLiteral("p"), names[i]), path);
        entries.push_back({QStringLiteral("p"), names[i]});
    }
    RecordsModule::MediaDic.SetValue(key, MediaRefs::mediaString(entries));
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

// A word of text whose first two places lie the most lines apart: found
// again, the listing scrolls.
QString wordFarApart(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QHash<QString, int> first;
    QString best;
    int bestGap = 0;
    for (int l = 0; l < lines.size(); ++l) {
        for (const QString &word : lines[l].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.size() < 4)
                continue;
            const auto seen = first.constFind(word);
            if (seen == first.cend())
                first.insert(word, l);
            else if (l - *seen > bestGap)
                bestGap = l - *seen, best = word;
        }
    }
    EXPECT_GT(bestGap, 0) << "a word of the listing occurs twice";
    return best;
}

// Shown and activated, as the user first meets it.
void activated(Window *w)
{
    w->Show();
    QCoreApplication::processEvents();
    w->systemActivated();
    QCoreApplication::processEvents();
}

// Chooses, as a user opening w's menus would, the enabled item of that
// label; a label ending in " > " takes the first enabled item of that menu.
void chosenInBar(Window *w, const QString &label)
{
    MenuItem *bar = w->menuBar();
    MenuDispatcher::runEnablingFor(bar, w);
    const bool first = label.endsWith(QLatin1String(" > "));
    for (MenuItem *item : enabledLeaves(bar)) {
        const QString path = MenuDispatcher::commandPath(item);
        if (first ? path.startsWith(label) : path == label) {
            MenuDispatcher::chooseInMenuOf(item, w);
            QCoreApplication::processEvents();
            return;
        }
    }
    ADD_FAILURE() << label.toStdString() << " is not offered";
}

// Chooses the item of that text in the contextual menu of control, a
// control of w.
void chosenInContextualMenu(Window *w, QWidget *control, const QString &text)
{
    const QPoint at = control->mapTo(w->surface(), control->rect().center());
    bool found = false;
    MenuRenderer::setPopUpHook([&](MenuItem *base) -> MenuItem * {
        for (MenuItem *leaf : choosable(base)) {
            if (leaf->Text() == text)
                return found = true, leaf;
        }
        return nullptr;
    });
    w->showContextualMenuAt(at.x(), at.y());
    MenuRenderer::setPopUpHook(nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(found) << "no item " << text.toStdString() << " in the contextual menu";
}

// The line view in front, zoomed by a drag to the right along its axis with
// Ctrl held and the zoom undone: the window's history has a step to redo.
// The line then stretched and a category hidden.
Window *lineViewChanged(NewTimelineW *w)
{
    activated(w);
    const QString title = w->Title();
    const int y = w->eventplacement + 5;
    QTest::mousePress(w->CLine, Qt::LeftButton, Qt::ControlModifier, QPoint(100, y));
    QTest::mouseMove(w->CLine, QPoint(200, y));
    QTest::mouseMove(w->CLine, QPoint(300, y));
    QTest::mouseRelease(w->CLine, Qt::LeftButton, Qt::ControlModifier, QPoint(300, y));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Title(), QStringLiteral("sub: ") + title) << "the drag zoomed";
    chosenInBar(w, QStringLiteral("Edit > Undo"));
    EXPECT_EQ(w->Title(), title) << "the zoom is undone";
    chosenInBar(w, QStringLiteral("Options > Stretch Line > X 2"));
    chosenInBar(w, QStringLiteral("Options > Event Categories > hide > "));
    return w;
}

// The import panel with a staged text file, its first field row chosen.
WDatabase *importStaged()
{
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
}

// The get-media window beside the media viewer of a record's picture, as
// its add-media command shows it, with the clipboard filled; with keys,
// the user has clicked into it.
Window *getMediaBesideItsViewer(bool keys, const std::function<void(QClipboard &)> &fill)
{
    eventWithAPicture();
    RecordsModule::DealWithMedia(QStringLiteral("E1"));
    WshowMedia *viewer = WshowMedia::Find();
    activated(viewer);
    viewer->_zorvmediaaddMedia_Action();
    WgetMedia *get = WgetMedia::Find();
    if (!get || get->drawerHost() != viewer) {
        ADD_FAILURE() << "the get-media window does not show beside the viewer";
        return nullptr;
    }
    fill(*QGuiApplication::clipboard());
    if (keys) {
        get->takeKeys();
        EXPECT_TRUE(get->holdsKeys());
    }
    return get;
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
        {"timeline, a zoom undone, the line stretched, a category hidden",
         [](InWindowState &t) { return lineViewChanged(t.main); }},
        {"timeline, clock view, the spans at another level",
         [](InWindowState &t) {
             t.main->Show();
             becomesActive(t.main);
             MenuDispatcher::choose(windowsTimeCircle());
             chosenInBar(t.main, QStringLiteral("Options > Cycle Circle Spans > Level 1"));
             return t.main;
         }},
        {"timeline, the blur list shown, another seek range chosen",
         [](InWindowState &t) -> Window * {
             Window *w = blurList(t.main);
             if (w)
                 chosenInContextualMenu(w, t.main->LBblur, QStringLiteral("3"));
             return w;
         }},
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
        {"event editor, a time typed",
         [](InWindowState &) -> Window * {
             RecordsModule::Edittheeventrecord(1);
             Window1 *w = Window1::Find();
             activated(w);
             TimeControl *time = w->datebox->TC1();
             QWidget *line = time->editor()->findChild<QLineEdit *>();
             QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(3, line->height() / 2));
             QTest::keyClicks(time->editor(), QStringLiteral("1230"));
             EXPECT_EQ(QTime(time->Hours(), time->Minutes(), time->Seconds()), QTime(12, 30)) << "the time typed";
             return w;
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
        {"database window, an import staged", [](InWindowState &) -> Window * { return importStaged(); }},
        {"database window, an import staged, a field mapped",
         [](InWindowState &) -> Window * {
             WDatabase *w = importStaged();
             w->ListBox2_ContextualMenuAction(QStringLiteral("name"));
             return w;
         }},
        {"database window, a row selected in Show ALL, then Show Subset",
         [](InWindowState &) -> Window * {
             auto *w = static_cast<WDatabase *>(databaseShowing(nullptr, allRecords));
             w->_DatabaseShowSubset_Action();
             return w;
         },
         {"Database > - From Subset", "Database > time zone", "Database > Show Text...", "Database > Trash > Move to Trash",
          "Database > Add to TimeLine > Add Selection"}},
        {"database window, a row selected in Show ALL, then Trash > Show",
         [](InWindowState &) -> Window * {
             auto *w = static_cast<WDatabase *>(databaseShowing(nullptr, allRecords));
             w->_TrashShow_Action();
             return w;
         },
         {"Database > + to Subset", "Database > time zone", "Database > Show Text...", "Database > Trash > Move to Trash",
          "Database > Add to TimeLine > Add Selection", "Database > Trash > Move to db", "Database > Trash > Empty"}},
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
        {"picture, time going down, events going left",
         [](InWindowState &t) -> Window * {
             NewGraph *w = t.picture();
             activated(w);
             chosenInBar(w, QStringLiteral("Options > Time Goes > Down"));
             chosenInBar(w, QStringLiteral("Options > Events go > Left"));
             return w;
         }},
        {"picture's text", [](InWindowState &t) { return &t.picture()->listedTextWindow(); }},
        {"picture's text, names only, another text size",
         [](InWindowState &t) -> Window * {
             wPicText *w = &t.picture()->listedTextWindow();
             activated(w);
             chosenInBar(w, QStringLiteral("ZORVwindows > Text > names"));
             chosenInContextualMenu(w, w->EditField1(), QStringLiteral("12"));
             return w;
         }},
        {"picture's text, a word looked for",
         [](InWindowState &t) -> Window * {
             wPicText *w = &t.picture()->listedTextWindow();
             w->Show();
             w->FindEditfield->setText(wordFarApart(w->EditField1()->toPlainText()));
             w->FindButton_Action();
             return w;
         }},
        {"media viewer, a record's picture",
         [](InWindowState &) {
             eventWithAPicture({QStringLiteral("shown"), QStringLiteral("second")});
             RecordsModule::DealWithMedia(QStringLiteral("E1"));
             return static_cast<Window *>(WshowMedia::Find());
         }},
        {"media viewer, the record's other picture shown",
         [](InWindowState &) -> Window * {
             eventWithAPicture({QStringLiteral("shown"), QStringLiteral("second")});
             RecordsModule::DealWithMedia(QStringLiteral("E1"));
             WshowMedia *w = WshowMedia::Find();
             activated(w);
             chosenInBar(w, QStringLiteral("Options > pictures > second"));
             return w;
         }},
        {"media viewer, the picture magnified",
         [](InWindowState &) -> Window * {
             eventWithAPicture();
             RecordsModule::DealWithMedia(QStringLiteral("E1"));
             WshowMedia *w = WshowMedia::Find();
             w->Show();
             w->_zorvmediamagnify_Action();
             return w;
         }},
        {"get media beside its viewer, an address on the clipboard",
         [](InWindowState &) {
             return getMediaBesideItsViewer(true, [](QClipboard &c) { c.setText(QStringLiteral("http://www.example.org/page")); });
         }},
        {"get media beside its viewer, a file on the clipboard",
         [](InWindowState &) {
             return getMediaBesideItsViewer(false, [](QClipboard &c) {
                 auto *data = new QMimeData;
                 data->setUrls({QUrl::fromLocalFile(QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("shown.png")))});
                 c.setMimeData(data);
             });
         }},
        {"get media beside its viewer, a picture on the clipboard",
         [](InWindowState &) {
             return getMediaBesideItsViewer(true, [](QClipboard &c) {
                 QImage image(16, 16, QImage::Format_RGB32);
                 image.fill(Qt::darkGreen);
                 c.setImage(image);
             });
         }},
        {"the only document window minimised",
         [](InWindowState &t) -> Window * {
             t.main->Show();
             return becomesActive(t.main) ? t.main : nullptr;
         },
         {},
         true},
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
        {"settings, a slider moved",
         [](InWindowState &) -> Window * {
             Wglobalsettings *w = Wglobalsettings::Instance();
             activated(w);
             Slider *red = w->SliderRED();
             const int held = red->value();
             red->setFocus();
             QTest::keyClick(red, held == red->maximum() ? Qt::Key_Home : Qt::Key_End);
             EXPECT_NE(red->value(), held) << "the slider moved";
             return w;
         }},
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
        MenuDispatcher::runEnablingFor(m_bar, barOwner());
        const QStringList deadInBar = itemsWithNoCommand(m_bar, &barItems);
        EXPECT_TRUE(deadInBar.isEmpty()) << state.name << ": enabled with no command: "
                                         << deadInBar.join(QStringLiteral("; ")).toStdString();
        choices = offered(state, w, menuPoints);
    }
    const auto isOffered = [&choices](const QString &label) {
        return std::any_of(choices.begin(), choices.end(), [&](const Choice &c) { return !c.silent && c.label == label; });
    };
    // What this state was made for, and what it must not offer.
    for (const Idle &idle : idleItems()) {
        if (idle.worksIn && state.name == std::string_view(idle.worksIn)) {
            EXPECT_TRUE(isOffered(QString::fromUtf8(idle.item)))
                << state.name << ": " << idle.item << " is greyed, although it has work here";
        }
        for (const char *listed : idle.states) {
            if (state.name == std::string_view(listed)) {
                EXPECT_TRUE(isOffered(QString::fromUtf8(idle.item)))
                    << state.name << ": " << idle.item << " is listed without effect here, but not offered";
            }
        }
    }
    for (const char *greyed : state.greyed)
        EXPECT_FALSE(isOffered(QString::fromUtf8(greyed))) << state.name << ": " << greyed
                                                           << " is enabled with nothing to act on";
    int byKey = 0, contextual = 0, silent = 0;
    QStringList listed;
    for (const Choice &c : choices) {
        byKey += c.way == Choice::Way::Key && !c.silent;
        contextual += c.way == Choice::Way::Contextual;
        silent += c.silent;
        bool acted = acts(state, c, menuPoints);
        if (c.silent) {
            EXPECT_FALSE(acted && m_dead.isEmpty()) << state.name << ": " << c.told() << " acted";
            continue;
        }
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
        const Idle *idle = listedIdle(state.name, c.label);
        if (!m_dead.isEmpty())
            ADD_FAILURE() << state.name << ": " << c.told() << " found no command";
        else if (!acted && !idle)
            ADD_FAILURE() << state.name << ": " << c.told() << " changed nothing a user can see";
        else if (acted && idle)
            ADD_FAILURE() << state.name << ": " << c.told() << " acted, but is listed as without effect ("
                          << idle->reason << ")";
        else if (idle)
            listed << c.label + QStringLiteral(" (") + QLatin1String(idle->reason) + QLatin1Char(')');
    }
    std::cout << "walked " << state.name << ": " << choices.size() - std::size_t(contextual + silent)
              << " items of its bar (" << byKey << " by their keys), " << contextual << " contextual items in "
              << menuPoints.size() << " menus, " << silent << " keys of greyed items; without effect, as listed: "
              << (listed.isEmpty() ? QStringLiteral("none") : listed.join(QStringLiteral("; "))).toStdString() << "\n";
}

// The list of items without effect names states the walk makes.
TEST(EveryCommandTable, EveryIdleEntryNamesStatesTheWalkMakes)
{
    const auto known = [](const char *name) {
        const auto &all = InWindowState::states();
        return std::any_of(all.begin(), all.end(), [name](const InWindowState::State &s) { return s.name == std::string_view(name); });
    };
    for (const Idle &idle : idleItems()) {
        EXPECT_FALSE(idle.states.empty()) << idle.item;
        for (const char *state : idle.states)
            EXPECT_TRUE(known(state)) << idle.item << ": no state " << state;
        if (idle.worksIn) {
            EXPECT_TRUE(known(idle.worksIn)) << idle.item << ": no state " << idle.worksIn;
        }
    }
    for (const SeenThrough &s : seenThrough)
        EXPECT_TRUE(known(s.state)) << s.item << ": no state " << s.state;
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

