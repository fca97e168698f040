#include "Explorer.h"

#include "ExplorerInput.h"
#include "ExplorerLog.h"

#include "app/Menu.h"
#include "platform/ApplicationWindow.h"
#include "platform/Canvas.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/MenuRenderer.h"
#include "platform/Window.h"

#include "platform/Application.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <execinfo.h>
#include <typeinfo>

namespace {

// Deeper than this, steps only answer the front dialog, so that nested
// loops unwind rather than pile up.
constexpr int maxDepth = 12;

bool usable(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0;
}

// The window a top-level window belongs to, as Qt counts a dialog's owner.
QWidget *ownerOf(const QWidget *w)
{
    QWidget *parent = w->parentWidget();
    return parent ? parent->window() : nullptr;
}

bool isAncestor(const QWidget *ancestor, const QWidget *w)
{
    for (const QWidget *x = w ? ownerOf(w) : nullptr; x; x = ownerOf(x)) {
        if (x == ancestor)
            return true;
    }
    return false;
}

// The menu shortcuts an item tree offers (the quit item's apart).
void collectShortcuts(const MenuItem *item, std::vector<QKeySequence> &keys, std::vector<QKeySequence> &quits)
{
    for (int i = 0; i < item->Count(); ++i) {
        const MenuItem *child = item->Item(i);
        const QKeySequence key = child->shortcutKey();
        if (!key.isEmpty())
            (qobject_cast<const QuitMenuItem *>(child) || child->Name().contains(QStringLiteral("quit"), Qt::CaseInsensitive)
                     || child->Text().startsWith(QStringLiteral("Quit"))
                 ? quits
                 : keys)
                .push_back(key);
        collectShortcuts(child, keys, quits);
    }
}

const char *const words[] = {"Berlin", "New York", "a", "Rome", "Crête trip", "event", "1999", "Ünïcödé 日本 🙂",
                             "<b>bold</b>", "%1 %s %n", "\"';--", "..", "/", "CET", "+1", "0", "-"};

} // namespace

Explorer::Explorer(const Settings &settings)
    : m_settings(settings), m_rng(settings.seed), m_files(settings.scratch, [this](std::size_t n) { return pick(n); })
{
    m_nextQuit = std::uint64_t(m_settings.quitEvery / 2) + pick(std::size_t(std::max(1, m_settings.quitEvery)));
    m_quitWait = chance(50) ? std::uint64_t(m_settings.quitEvery / 3) : 0;
    qApp->installEventFilter(this);
}

void Explorer::begin()
{
    m_stepClock.start();
    QTimer::singleShot(0, this, [this] { step(0); });
}

bool Explorer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
        m_shown[static_cast<QWidget *>(watched)] = ++m_showCount;
    return false;
}

// The step before this one is judged now that what it posted has run: it
// acted when the program's state changed (VisibleState). Futile steps and
// menu navigation do not count, and a long run of steps that acted on
// nothing is a window the explorer (and so a user) cannot reach.
void Explorer::judgeLastStep()
{
    ExplorerLog::stepFinished();
    // The wait on a drag that brought no drop is the explorer's own.
    const qint64 ms = m_stepClock.restart() - m_drag.takeLostWaitMs();
    if (ExplorerLog::stepsRecorded() == 0) {
        m_state.judge(windows());
        return;
    }
    if (ms > qint64(m_settings.slowSeconds) * 1000) {
        ++m_slow;
        const QString line = QStringLiteral("slow step (%1 s): ").arg(double(ms) / 1000.0, 0, 'f', 1) + ExplorerLog::lastStep();
        std::fprintf(stderr, "explorer: %s\n", qPrintable(line));
        ExplorerLog::note(line);
        m_reach.count(QStringLiteral("slow step"), ExplorerLog::lastStep().section(QLatin1Char(' '), 2, 4));
    }
    switch (m_state.judge(windows())) {
    case VisibleState::Change::State:
        ++m_acted;
        m_futileInARow = 0;
        m_stillInARow = 0;
        return;
    case VisibleState::Change::MenusOnly:
        ++m_navigated;
        ExplorerLog::note(QStringLiteral("menus only"));
        break;
    case VisibleState::Change::None:
        ++m_futile;
        ++m_futileInARow;
        ExplorerLog::note(QStringLiteral("futile"));
        break;
    }
    if (++m_stillInARow >= 2000)
        ExplorerLog::finding(QStringLiteral("out of reach"),
                             QStringLiteral("%1 steps in a row acted on nothing").arg(m_stillInARow));
}

// What followed a file dialog's answer and whether a question was answered
// late: both are seen at the next step.
void Explorer::noteFollowUps()
{
    if (m_lateQuestion.isNull() || !m_lateQuestion->isVisible()) {
        if (!m_lateKey.isEmpty())
            m_reach.count(QStringLiteral("question answered late"), m_lateKey);
        m_lateKey.clear();
        m_lateQuestion = nullptr;
    }
    if (!m_followUp.pending)
        return;
    m_followUp.pending = false;
    QStringList followed;
    QWidget *newest = nullptr;
    for (QWidget *w : windows()) {
        if (m_shown.value(w) > m_followUp.shownBefore)
            newest = w;
    }
    if (auto *box = qobject_cast<QMessageBox *>(newest))
        followed << QStringLiteral("told: ") + box->text().left(50);
    else if (newest)
        followed << QStringLiteral("window ") + windowKey(newest);
    const QFileInfo file(m_followUp.path);
    if (file.exists() && file.lastModified().secsTo(QDateTime::currentDateTime()) < 5
        && m_followUp.path.contains(QStringLiteral("/saves/")))
        followed << QStringLiteral("written");
    if (followed.isEmpty())
        followed << QStringLiteral("nothing shown");
    m_reach.count(QStringLiteral("file dialog"), m_followUp.key + QStringLiteral(" -> ") + followed.join(QStringLiteral(", ")));
}

ExplorerReach &Explorer::reach()
{
    for (const QString &key : std::as_const(m_enabledSeen))
        m_reach.count(QStringLiteral("menu seen enabled (runs)"), key);
    m_enabledSeen.clear();
    return m_reach;
}

void Explorer::fileChosen(const QString &title, const QString &path, bool refused)
{
    const QString key = QStringLiteral("%1: %2").arg(title.isEmpty() ? QStringLiteral("(untitled)") : title,
                                                     ExplorerFiles::kindOf(path));
    if (refused) {
        m_reach.count(QStringLiteral("file dialog"), key + QStringLiteral(" -> refused (outside the scratch folder)"));
        return;
    }
    m_followUp = {key, path, m_showCount, true};
}

void Explorer::log(const QString &what)
{
    ExplorerLog::step(QStringLiteral("[%1] ").arg(m_depth) + what);
}

// A title as the reach report keeps it: a document's name stands for all.
QString Explorer::titleOf(const QWidget *w)
{
    const QString title = w->windowTitle();
    return title.contains(QStringLiteral(".zorv")) ? QStringLiteral("(a document)") : title.left(40);
}

QString Explorer::windowKey(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(gone)");
    const QString kind = kindOf(w);
    return kind.endsWith(QLatin1Char('"')) ? kind : kind + QStringLiteral(" \"") + titleOf(w) + QLatin1Char('"');
}

QString Explorer::describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(gone)");
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (dynamic_cast<const Canvas *>(w))
        d = QStringLiteral("Canvas");
    if (!w->objectName().isEmpty())
        d += QLatin1Char('#') + w->objectName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        d += QStringLiteral(" '") + b->text() + QLatin1Char('\'');
    if (w->isWindow())
        d += QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"');
    else
        d += QStringLiteral(" in \"") + w->window()->windowTitle() + QLatin1Char('"');
    return d;
}

// The next step is set before this one acts: should it open a dialog, the
// following steps run in the dialog's loop. A step waits its turn twice
// before it acts, so that what the last one posted (a chosen menu item's
// command, a window's close) runs first, as it does before a user's next
// input arrives.
void Explorer::step(int waits)
{
    if (m_stopped)
        return;
    if (m_settled) {
        if (!m_settled() && m_settleClock.elapsed() < 500) {
            QTimer::singleShot(10, this, [this, waits] { step(waits); });
            return;
        }
        m_settled = nullptr;
    }
    if (waits > 0) {
        QTimer::singleShot(0, this, [this, waits] { step(waits - 1); });
        return;
    }
    if (waitForDrag())
        return;
    watchTheQuit();
    judgeLastStep();
    noteFollowUps();
    if (m_typing.pending())
        judgeTyping();
    if (m_acted >= m_settings.steps)
        ++m_ending;
    // Answering what is open and quitting takes a few steps; far more is a
    // quit that cannot end the program.
    if (m_ending > 500)
        ExplorerLog::finding(QStringLiteral("no end"), QStringLiteral("the program's quit did not end it in 500 steps"));
    QTimer::singleShot(0, this, [this] { step(2); });
    ++m_depth;
    if (m_ending)
        endRun();
    else
        act();
    --m_depth;
}

// While a drag travels through the window system no step acts (a click
// or a menu's grab would take the pointer from it); the wait is no step.
// Once the program got the drop, the next steps weigh the closers up.
bool Explorer::waitForDrag()
{
    if (m_drag.waiting()) {
        ExplorerLog::stepFinished();
        QTimer::singleShot(20, this, [this] { step(0); });
        return true;
    }
    if (std::exchange(m_dragStarted, false) && m_drag.delivered()) {
        m_closerTurns = 4;
        m_droppedOn = m_drag.droppedOn();
    }
    const QString outcome = m_drag.takeOutcome();
    if (!outcome.isEmpty()) {
        ++m_systemDrops;
        m_systemDropsTaken += outcome.contains(QStringLiteral(": taken,")) ? 1 : 0;
        m_reach.count(QStringLiteral("window-system drop"), outcome);
        ExplorerLog::note(QStringLiteral("drop: ") + outcome + m_drag.detail());
    }
    return false;
}

// Under the X window system the window manager answers a close or an
// activation later, through the X server: the next step waits for it a
// little, so that the step that asked is judged on what it did.
void Explorer::settle(std::function<bool()> done)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_settled = std::move(done);
    m_settleClock.start();
}

void Explorer::closeByWindowManager(QWidget *window)
{
    QPointer<QWidget> guard(window);
    const std::uint64_t shown = m_showCount;
    ExplorerInput::closeByWindowManager(window);
    settle([this, guard, shown] { return !guard || !guard->isVisible() || m_showCount != shown; });
}

std::vector<QWidget *> Explorer::windows() const
{
    std::vector<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowHandle())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        shown.push_back(w);
    }
    std::sort(shown.begin(), shown.end(),
              [this](const QWidget *a, const QWidget *b) { return m_shown.value(a) < m_shown.value(b); });
    return shown;
}

// Every top-level widget as the first step with no window to act on finds
// it: the state a run left with nothing on screen is read from these lines.
void Explorer::noteTopLevels() const
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const auto *window = qobject_cast<const Window *>(w);
        ExplorerLog::note(QStringLiteral("top level %1: visible %2, hidden %3, handle %4, type 0x%5, modality %6%7")
                              .arg(describe(w))
                              .arg(int(w->isVisible()))
                              .arg(int(w->isHidden()))
                              .arg(int(w->windowHandle() != nullptr))
                              .arg(int(w->windowType()), 0, 16)
                              .arg(int(w->windowModality()))
                              .arg(window ? QStringLiteral(", closed %1").arg(int(window->isClosed())) : QString()));
    }
}

bool Explorer::blocked(QWidget *window) const
{
    std::vector<QWidget *> modals;
    for (QWidget *w : windows()) {
        if (w->windowModality() != Qt::NonModal)
            modals.push_back(w);
    }
    // Newest first, as Qt keeps its modal windows.
    std::reverse(modals.begin(), modals.end());
    for (QWidget *modal : modals) {
        if (modal == window || isAncestor(modal, window))
            return false;
        if (modal->windowModality() == Qt::ApplicationModal)
            return true;
        // Window-modal: the modal's family up from its owner is blocked.
        for (const QWidget *w = window; w; w = ownerOf(w)) {
            if (isAncestor(w, modal))
                return true;
        }
    }
    return false;
}

template <class W> std::vector<W *> Explorer::visibleIn(QWidget *window) const
{
    std::vector<W *> found;
    for (W *w : window->findChildren<W *>()) {
        if (usable(w) && w->window() == window && w->visibleRegion().boundingRect().isValid())
            found.push_back(w);
    }
    return found;
}

// The menus (ExplorerMenus.cpp) look for bars too.
template std::vector<QMenuBar *> Explorer::visibleIn<QMenuBar>(QWidget *) const;

QPoint Explorer::randomPointIn(const QWidget *w)
{
    return {int(pick(std::size_t(std::max(1, w->width())))), int(pick(std::size_t(std::max(1, w->height()))))};
}

QWidget *Explorer::activeWindow() const
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWindow *focus = QGuiApplication::focusWindow();
    for (QWidget *w : windows()) {
        if (focus && w->windowHandle() == focus)
            return w;
    }
    return nullptr;
}

void Explorer::act()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        actOnPopup(popup);
        return;
    }
    m_heldInMenus = Qt::NoModifier; // the keys come up once the menus have gone
    // A click through the X server gave a field's window the keys: the
    // typing follows at once.
    if (std::exchange(m_typeAfterClick, false) && typeWhereTheKeysAre())
        return;
    if (m_depth > maxDepth) {
        answerTopModal();
        return;
    }
    std::vector<QWidget *> open;
    for (QWidget *w : windows()) {
        if (!blocked(w))
            open.push_back(w);
    }
    if (open.empty()) {
        log(QStringLiteral("no window to act on"));
        if (!m_noWindowNoted)
            noteTopLevels();
        m_noWindowNoted = true;
        return;
    }
    m_noWindowNoted = false;
    if (m_closerTurns > 0) {
        --m_closerTurns;
        if (chance(50)) {
            chooseCloser(open);
            return;
        }
    }
    QWidget *active = activeWindow();
    const bool activeOpen = std::find(open.begin(), open.end(), active) != open.end();
    // After a few steps that changed nothing, no more bringing to front:
    // act in the window that has the focus, or in any open one.
    if (m_futileInARow >= 4) {
        actOnWindow(activeOpen && chance(50) ? active : open[pick(open.size())]);
        return;
    }
    if (activeOpen && chance(80)) {
        actOnWindow(active);
        return;
    }
    // Half the time the kind of window acted on least so far: a window
    // that opens rarely and briefly (the media viewer) gets its turns while
    // it is open, and its bar's items their choices.
    QWidget *other = open[chance(50) ? favourLeast(open, [this](QWidget *w) { return m_actedOnKind.value(kindOf(w)); }, m_rng)
                                     : pick(open.size())];
    if (other == active) {
        actOnWindow(other);
        return;
    }
    // A click on another window brings it to the front first.
    log(QStringLiteral("bring to front ") + describe(other));
    QPointer<QWidget> guard(other);
    other->raise();
    other->activateWindow();
    settle([this, guard] { return !guard || activeWindow() == guard; });
}

// The steps are done: what is open is answered, then the program's own
// quit ends the run through its shutdown.
void Explorer::endRun()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        log(QStringLiteral("end: Escape in popup ") + describe(popup));
        ExplorerInput::key(popup, Qt::Key_Escape);
        return;
    }
    for (QWidget *w : windows()) {
        if (w->windowModality() != Qt::NonModal) {
            answerTopModal();
            return;
        }
    }
    quitProgram(nullptr);
}

// The quit as a user asks for it: through the menu, its key, or the window
// manager's close of the application window; at the end of the run the
// command itself, whatever window is in front.
void Explorer::quitProgram(QWidget *window)
{
    m_quitChosen = window != nullptr;
    m_quitAtEnd = !window;
    if (window)
        m_quitAt = m_acted;
    ExplorerLog::note(window ? QStringLiteral("quit chosen after %1 steps").arg(m_acted)
                             : QStringLiteral("quit at the end of the steps"));
    m_nextQuit = m_acted + std::uint64_t(m_settings.quitEvery / 2) + pick(std::size_t(std::max(1, m_settings.quitEvery)));
    m_quitWait = chance(50) ? std::uint64_t(m_settings.quitEvery / 3) : 0;
    m_reach.count(QStringLiteral("quit"), window ? QStringLiteral("chosen") : QStringLiteral("at the end of the steps"));
    QuitMenuItem *quit = FileQuit();
    if (!window || !quit) {
        log(QStringLiteral("quit (the steps are done)"));
        if (quit)
            MenuDispatcher::choose(quit);
        else
            Application::Quit();
        return;
    }
    // The picture's bar has a quit of its own, and a run quits once: most
    // times one shows, the quit is taken there.
    if (QWidget *own = windowWithOwnQuit(quit); own && chance(75)) {
        m_target.clear();
        for (MenuItem *i = quitOfBar(own, quit); i && i->Parent(); i = i->Parent())
            m_target.insert(m_target.begin(), i);
        openMenuOfBar(own);
        return;
    }
    switch (pick(3)) {
    case 0:
        if (auto *app = qobject_cast<ApplicationWindow *>(window)) {
            log(QStringLiteral("quit: window manager closes ") + describe(app));
            closeByWindowManager(app);
            return;
        }
        [[fallthrough]];
    case 1:
        if (!quit->shortcutKey().isEmpty()) {
            const QKeyCombination k = quit->shortcutKey()[0];
            log(QStringLiteral("quit: shortcut ") + quit->shortcutKey().toString() + QStringLiteral(" in ") + describe(window));
            ExplorerInput::key(window, int(k.key()), k.keyboardModifiers());
            return;
        }
        [[fallthrough]];
    default:
        // The quit of the window's own bar (the picture's has one too).
        m_target.clear();
        for (MenuItem *i = quitOfBar(window, quit); i && i->Parent(); i = i->Parent())
            m_target.insert(m_target.begin(), i);
        openMenuOfBar(window);
    }
}

// The program's quit may begin outside any step (a command the event loop
// runs, the window system's close) and wait in questions while steps go
// on: the quit command's own (whether to save the document, and where),
// then those of the windows it closes. The steps then run in their loops,
// the quit on the stack below them. The first step in it notes the step it
// began after; the first step that finds it over notes it cancelled,
// chosen or not.
namespace {

// Whether a function whose name holds "Quit" is on the main thread's stack
// (the quit command, the program's quit). Steps come through few paths: each
// return address is looked up once.
bool quitOnStack()
{
    static QHash<void *, bool> names;
    void *frames[128];
    const int n = backtrace(frames, 128);
    for (int i = 0; i < n; ++i) {
        auto known = names.constFind(frames[i]);
        if (known == names.constEnd()) {
            char **symbol = backtrace_symbols(frames + i, 1);
            known = names.insert(frames[i], symbol && std::strstr(symbol[0], "Quit"));
            std::free(symbol);
        }
        if (*known)
            return true;
    }
    return false;
}

} // namespace

void Explorer::watchTheQuit()
{
    if (quitOnStack() == m_quitSeen)
        return;
    m_quitSeen = !m_quitSeen;
    if (m_quitSeen) {
        m_quitBeganAfter = ExplorerLog::lastStep();
        ExplorerLog::note(QStringLiteral("the program's quit began after step: ") + m_quitBeganAfter
                          + QStringLiteral("; its way in (innermost first): ") + quitWayIn());
        return;
    }
    ExplorerLog::note(QStringLiteral("the program's quit was cancelled"));
    m_quitBeganAfter.clear();
    m_quitChosen = m_quitAtEnd = false;
}

void Explorer::quitCarriedOut()
{
    m_quitCarriedOut = true;
    if (!m_quitChosen && !m_quitAtEnd)
        judgeAQuitNobodyChose();
    ExplorerLog::note(QStringLiteral("the program's quit carried out: ") + howItEnded());
}

namespace {

// The quit's own path that a step took unawares, told by the way into the
// program's quit and the step's line ("N [depth] what"): the application
// window's close, the menu's Quit, or its key. Empty for none.
QString quitPathTaken(const QString &way, const QString &step, const QKeySequence &quitKey)
{
    const QString what = step.section(QLatin1Char(' '), 2);
    if (way.contains(QLatin1String("ApplicationWindow::closeEvent"))
        && what.contains(QLatin1String("window manager closes ApplicationWindow")))
        return QStringLiteral("the application window's close");
    if (!way.contains(QLatin1String("QuitMenuItem::Event_Action")))
        return QString();
    if (what.startsWith(QLatin1String("choose menu item")) && what.contains(QLatin1String("> Quit")))
        return QStringLiteral("the menu's Quit");
    if (!quitKey.isEmpty() && what.startsWith(QStringLiteral("shortcut ") + quitKey.toString() + QLatin1Char(' ')))
        return QStringLiteral("the quit's key");
    return QString();
}

} // namespace

// The functions on the stack that tell where a quit came in from.
QString Explorer::quitWayIn()
{
    return ExplorerLog::framesNaming({QStringLiteral("Quit"), QStringLiteral("close"), QStringLiteral("Close"),
                                      QStringLiteral("Menu"), QStringLiteral("Shortcut"), QStringLiteral("QAction"),
                                      QStringLiteral("Xcb"), QStringLiteral("Explorer"), QStringLiteral("Timer"),
                                      QStringLiteral("EventDelivery"), QStringLiteral("::exec")});
}

// A quit the explorer did not choose: the log says where it came in and
// after which step it began. A step that took a quit's own path unawares
// chose it; otherwise the program quit on its own, or a step did what no
// user means as a quit: a finding either way.
void Explorer::judgeAQuitNobodyChose()
{
    const QString way = quitWayIn();
    const QString after = m_quitBeganAfter.isEmpty() ? ExplorerLog::lastStep() : m_quitBeganAfter;
    ExplorerLog::note(QStringLiteral("a quit no step chose, begun after step: ") + after);
    ExplorerLog::note(QStringLiteral("its way in (innermost first): ") + way);
    QuitMenuItem *quit = FileQuit();
    const QString path = quitPathTaken(way, after, quit ? quit->shortcutKey() : QKeySequence());
    if (path.isEmpty())
        ExplorerLog::finding(QStringLiteral("quit nobody chose"),
                             howItEnded() + QStringLiteral(", begun after step: ") + after
                                 + QStringLiteral("\nits way in (innermost first): ") + way);
    m_quitChosen = true;
    m_quitAt = m_acted;
    ExplorerLog::note(QStringLiteral("quit chosen after %1 steps").arg(m_acted));
    m_reach.count(QStringLiteral("quit"), QStringLiteral("chosen by a step unawares: ") + path);
}

QString Explorer::howItEnded() const
{
    if (!m_quitCarriedOut)
        return QStringLiteral("ended without the program's quit");
    if (m_quitChosen)
        return QStringLiteral("ended through the program's quit, chosen after %1 steps").arg(m_quitAt);
    return m_quitAtEnd ? QStringLiteral("ended through the program's quit after the steps")
                       : QStringLiteral("ended through a quit nobody chose after %1 steps").arg(m_acted);
}

QWidget *Explorer::windowWithOwnQuit(MenuItem *appQuit)
{
    for (QWidget *w : windows()) {
        if (!blocked(w) && quitOfBar(w, appQuit) != appQuit)
            return w;
    }
    return nullptr;
}

void Explorer::answerTopModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        log(QStringLiteral("deep, nothing modal: wait"));
        return;
    }
    const auto buttons = visibleIn<QAbstractButton>(modal);
    if (buttons.empty() || chance(20)) {
        log(QStringLiteral("answer: Escape in ") + describe(modal));
        ExplorerInput::key(modal, Qt::Key_Escape);
        return;
    }
    QAbstractButton *b = buttons[pick(buttons.size())];
    log(QStringLiteral("answer: click ") + describe(b));
    ExplorerInput::click(b, b->rect().center());
}

void Explorer::actOnPopup(QWidget *popup)
{
    if (auto *menu = qobject_cast<QMenu *>(popup)) {
        actOnMenu(menu);
        return;
    }
    const auto views = visibleIn<QAbstractItemView>(popup);
    QAbstractItemView *view = views.empty() ? nullptr : views.front();
    const int rows = view && view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
    if (rows == 0 || chance(15)) {
        log(QStringLiteral("Escape in popup ") + describe(popup));
        ExplorerInput::key(popup, Qt::Key_Escape);
        return;
    }
    const QModelIndex index = view->model()->index(int(pick(std::size_t(rows))), 0, view->rootIndex());
    view->scrollTo(index);
    log(QStringLiteral("choose row %1 of popup ").arg(index.row()) + describe(popup));
    ExplorerInput::click(view->viewport(), view->visualRect(index).center());
}

// A window's kind is its own class, whether or not it declares itself to
// Qt's meta-objects (the erase-stamp sheet and the timeline's windows do
// not); a window of a bare base class is told by its title.
QString Explorer::kindOf(const QWidget *w)
{
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    QString kind = QString::fromLatin1(status == 0 && name ? name : w->metaObject()->className());
    std::free(name);
    static const QStringList bare = {QStringLiteral("Window"), QStringLiteral("QWidget"), QStringLiteral("QDialog"),
                                     QStringLiteral("QFrame"), QStringLiteral("QMainWindow")};
    if (bare.contains(kind))
        kind += QStringLiteral(" \"") + titleOf(w) + QLatin1Char('"');
    return kind;
}

void Explorer::actedOn(QWidget *window)
{
    m_reach.count(QStringLiteral("window"), windowKey(window));
    ++m_actedOnKind[kindOf(window)];
    // A question passed over now is answered late when a step answers it.
    for (QWidget *w : windows()) {
        if (w != window && qobject_cast<QMessageBox *>(w))
            m_passedOver[w] = true;
    }
    if (qobject_cast<QMessageBox *>(window) && m_passedOver.value(window)) {
        m_lateQuestion = window;
        m_lateKey = static_cast<QMessageBox *>(window)->text().left(60);
    }
}

void Explorer::actOnWindow(QWidget *window)
{
    actedOn(window);
    if (auto *files = qobject_cast<QFileDialog *>(window)) {
        actOnFileDialog(files);
        return;
    }
    // Half the quits wait a while for a window whose bar has a quit of its
    // own (the picture's): a run quits once, and such windows come and go.
    if (m_acted >= m_nextQuit && (m_acted >= m_nextQuit + m_quitWait || windowWithOwnQuit(FileQuit()))) {
        quitProgram(window);
        return;
    }
    struct Choice {
        int weight;
        void (Explorer::*act)(QWidget *);
    };
    static const Choice choices[] = {
        {20, &Explorer::openMenuOfBar}, {20, &Explorer::pressButton}, {12, &Explorer::typeIntoField},
        {10, &Explorer::chooseRow},     {10, &Explorer::useCanvas},   {6, &Explorer::contextMenu},
        {5, &Explorer::clickControl},   {12, &Explorer::pressKey},    {2, &Explorer::closeWindow},
        {3, &Explorer::dropFiles},
    };
    // A window that takes drops (the search window, the editors, Get
    // Media) gets them more often: each is a place where a drop asks.
    const auto controls = visibleIn<QWidget>(window);
    const bool takesDrops = std::any_of(controls.begin(), controls.end(), [](QWidget *w) { return w->acceptDrops(); });
    const auto weightOf = [takesDrops](const Choice &c) { return c.act == &Explorer::dropFiles && takesDrops ? 16 : c.weight; };
    int total = 0;
    for (const Choice &c : choices)
        total += weightOf(c);
    int r = int(pick(std::size_t(total)));
    for (const Choice &c : choices) {
        if (r < weightOf(c)) {
            (this->*c.act)(window);
            return;
        }
        r -= weightOf(c);
    }
}

void Explorer::pressButton(QWidget *window)
{
    const auto buttons = visibleIn<QAbstractButton>(window);
    if (buttons.empty()) {
        clickControl(window);
        return;
    }
    QAbstractButton *b = buttons[pick(buttons.size())];
    log(QStringLiteral("click ") + describe(b));
    ExplorerInput::click(b, b->rect().center());
}

QString Explorer::randomText()
{
    switch (pick(9)) {
    case 0:
        return QString();
    case 1: {
        static const char *const dates[] = {"2001,03,04", "-4000,01,01", "1999/12/31", "31.12.1999", "2000-02-30",
                                            "0,0,0",      "9999,99,99",  "1,1,1,25,61,61", "12:30", "1e400"};
        return QString::fromUtf8(dates[pick(std::size(dates))]);
    }
    case 2: {
        static const char *const numbers[] = {"0", "-1", "99999999999999999999", "1e308", "3.5", "NaN", "-0", "2147483648"};
        return QString::fromUtf8(numbers[pick(std::size(numbers))]);
    }
    case 3: {
        QString text;
        const int n = 20 + int(pick(80));
        for (int i = 0; i < n; ++i)
            text += QString::fromUtf8(words[pick(std::size(words))]) + QLatin1Char(' ');
        return text;
    }
    case 4: {
        static const char16_t controls[] = {u'\t', u'\r', u'\x01', u'\x7f', u'\x1b', u'\0', u'\x08'};
        QString text;
        for (int i = 0, n = 1 + int(pick(4)); i < n; ++i)
            text += QChar(controls[pick(std::size(controls))]);
        return text;
    }
    default:
        return QString::fromUtf8(words[pick(std::size(words))]);
    }
}

void Explorer::typeIntoField(QWidget *window)
{
    std::vector<QWidget *> fields;
    for (QWidget *w : visibleIn<QWidget>(window)) {
        if (auto *line = qobject_cast<QLineEdit *>(w); line && !line->isReadOnly())
            fields.push_back(w);
        else if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            fields.push_back(w);
    }
    if (fields.empty()) {
        pressKey(window);
        return;
    }
    QWidget *field = fields[pick(fields.size())];
    QWidget *target = field;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(field))
        target = area->viewport();
    if (chance(10)) {
        // Text left selected: the edit menus' Cut, Copy and Clear act on it.
        log(QStringLiteral("select all in ") + describe(field));
        ExplorerInput::click(target, target->rect().center());
        ExplorerInput::key(window, Qt::Key_A, Qt::ControlModifier);
        return;
    }
    if (m_settings.keysThroughX && chance(50)) {
        typeThroughWindowSystem(window, field);
        return;
    }
    const bool replace = chance(60);
    const bool paste = chance(5);
    const QString text = paste ? QString(5000 + int(pick(20000)), QLatin1Char('x')) : randomText();
    log(QStringLiteral("type %1%2 chars into ").arg(replace ? QStringLiteral("over all, ") : QString()).arg(text.size())
        + describe(field) + QStringLiteral(": ") + (paste ? QStringLiteral("(pasted)") : text.left(60).toHtmlEscaped()));
    QPointer<QWidget> guard(target);
    ExplorerInput::click(target, target->rect().center());
    if (!guard)
        return;
    if (replace)
        ExplorerInput::key(window, Qt::Key_A, Qt::ControlModifier);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        ExplorerInput::key(window, Qt::Key_V, Qt::ControlModifier);
    } else {
        ExplorerInput::type(window, text);
    }
}

// A word of the run's own that no field holds, for finding where typed
// keys went: digits for a field that only takes those.
QString Explorer::marker(const QWidget *field)
{
    static const char letters[] = "jkvwxy";
    QString word = ExplorerTyping::wantsDigits(field) ? QStringLiteral("7") : QStringLiteral("zq");
    for (int i = 0; i < 4; ++i)
        word += ExplorerTyping::wantsDigits(field) ? QChar(u'0' + int(pick(10))) : QChar(letters[pick(6)]);
    return word;
}

// Typing as it comes through the X server: at once into whatever holds the
// keys now, or after a real click on the field. In the window that holds
// the keys the typing follows the click at once; another window's keys
// come from the window manager a moment after the click, and the typing
// waits for them (a user's keys typed before that go where the focus was).
void Explorer::typeThroughWindowSystem(QWidget *window, QWidget *field)
{
    if (chance(35) && typeWhereTheKeysAre())
        return;
    const QPoint global = field->mapToGlobal(field->rect().center());
    if (QGuiApplication::focusWindow() == window->windowHandle() && ExplorerTyping::isTextField(field)) {
        const QString word = marker(field);
        log(QStringLiteral("click through X on ") + describe(field) + QStringLiteral(" and type at once: ") + word);
        ++m_typedThroughX;
        m_typing.clickAndType(global, field, word);
        settle([this] { return m_typing.arrived(); });
        return;
    }
    log(QStringLiteral("click through X on ") + describe(field) + QStringLiteral(", to type once its window holds the keys"));
    m_typing.clickAndType(global, field, QString());
    m_typeAfterClick = true;
    QPointer<QWidget> guard(window);
    settle([guard] { return !guard || QGuiApplication::focusWindow() == guard->windowHandle(); });
}

// The control the program gave the keys: the focused one of its active
// window (a drawer that took the keys included, before the window manager
// has moved them there), or of a dialog of Qt's own that holds them.
namespace {
QWidget *keysHolder()
{
    QWidget *active = QApplication::activeWindow();
    if (active && !qobject_cast<Window *>(active))
        return QApplication::focusWidget();
    Window *w = Window::ActiveWindow();
    return w && w->isVisible() && !w->isMinimized() ? w->focusWidget() : QApplication::focusWidget();
}
} // namespace

// Typed through the X server at once, aimed at the text field the program
// gave the keys, if it gave them one; false otherwise.
bool Explorer::typeWhereTheKeysAre()
{
    QWidget *focus = keysHolder();
    if (!ExplorerTyping::isTextField(focus) || blocked(focus->window()))
        return false;
    const QString word = marker(focus);
    m_typing.typeAtOnce(focus, word);
    ++m_typedThroughX;
    log(QStringLiteral("type through X into what holds the keys (") + m_typing.aimedAt() + QStringLiteral("): ") + word);
    settle([this] { return m_typing.arrived(); });
    return true;
}

// Where the last typing through the X server landed: in a field other than
// the one that held the keys as it began is a finding, as a user's letters
// would be there.
void Explorer::judgeTyping()
{
    const QString word = m_typing.marker(), aimed = m_typing.aimedAt();
    QString where;
    switch (m_typing.take(&where)) {
    case ExplorerTyping::Landed::Aimed:
        ++m_typedWhereAimed;
        ExplorerLog::note(QStringLiteral("typed through X: landed where aimed"));
        m_reach.count(QStringLiteral("typed through X"), QStringLiteral("landed where aimed"));
        return;
    case ExplorerTyping::Landed::Nowhere:
        ExplorerLog::note(QStringLiteral("typed through X: landed nowhere (aimed at ") + aimed + QLatin1Char(')'));
        m_reach.count(QStringLiteral("typed through X"), QStringLiteral("landed in no field: aimed at ") + aimed);
        return;
    case ExplorerTyping::Landed::Gone:
        ExplorerLog::note(QStringLiteral("typed through X: the field aimed at went (") + aimed + QLatin1Char(')'));
        m_reach.count(QStringLiteral("typed through X"), QStringLiteral("the field aimed at went"));
        return;
    case ExplorerTyping::Landed::Elsewhere:
        ExplorerLog::finding(QStringLiteral("keys landed elsewhere"),
                             QStringLiteral("typed \"%1\" through X with the keys in %2: it landed in %3").arg(word, aimed, where));
    }
}

void Explorer::chooseRow(QWidget *window)
{
    std::vector<QAbstractItemView *> views;
    for (QAbstractItemView *v : visibleIn<QAbstractItemView>(window)) {
        if (!qobject_cast<QHeaderView *>(v) && v->model() && v->model()->rowCount(v->rootIndex()) > 0)
            views.push_back(v);
    }
    if (views.empty()) {
        useCanvas(window);
        return;
    }
    QAbstractItemView *view = views[pick(views.size())];
    const QModelIndex index = view->model()->index(int(pick(std::size_t(view->model()->rowCount(view->rootIndex())))),
                                                   0, view->rootIndex());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    if (chance(30)) {
        log(QStringLiteral("double-click row %1 of ").arg(index.row()) + describe(view));
        ExplorerInput::doubleClick(view->viewport(), at);
    } else {
        log(QStringLiteral("click row %1 of ").arg(index.row()) + describe(view));
        ExplorerInput::click(view->viewport(), at, Qt::LeftButton, chance(10) ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

void Explorer::useCanvas(QWidget *window)
{
    std::vector<QWidget *> canvases;
    for (QWidget *w : visibleIn<QWidget>(window)) {
        if (dynamic_cast<Canvas *>(w))
            canvases.push_back(w);
    }
    if (canvases.empty()) {
        clickControl(window);
        return;
    }
    QWidget *canvas = canvases[pick(canvases.size())];
    QPointer<QWidget> guard(canvas);
    const QPoint from = randomPointIn(canvas);
    switch (pick(3)) {
    case 0:
        log(QStringLiteral("double-click at %1,%2 on ").arg(from.x()).arg(from.y()) + describe(canvas));
        ExplorerInput::doubleClick(canvas, from);
        return;
    case 1: {
        const Qt::KeyboardModifiers mods = chance(20) ? Qt::ShiftModifier : chance(20) ? Qt::AltModifier : Qt::NoModifier;
        log(QStringLiteral("press at %1,%2 on ").arg(from.x()).arg(from.y()) + describe(canvas));
        ExplorerInput::click(canvas, from, Qt::LeftButton, mods);
        return;
    }
    default: {
        const QPoint to = randomPointIn(canvas);
        // With Control held a timeline zooms to what was dragged over.
        const Qt::KeyboardModifiers mods = chance(25) ? Qt::ControlModifier : Qt::NoModifier;
        log(QStringLiteral("%1drag %2,%3 to %4,%5 on ")
                .arg(mods ? QStringLiteral("Ctrl+") : QString())
                .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()) + describe(canvas));
        ExplorerInput::press(canvas, from, mods);
        for (int i = 1; i <= 4 && guard; ++i)
            ExplorerInput::moveTo(canvas, from + (to - from) * i / 4, mods);
        ExplorerInput::release(guard, to, mods);
    }
    }
}

void Explorer::contextMenu(QWidget *window)
{
    auto *w = qobject_cast<Window *>(window);
    QWidget *target = w ? w->surface() : window;
    const auto all = visibleIn<QWidget>(window);
    if (!all.empty() && chance(60))
        target = all[pick(all.size())];
    const QPoint at = randomPointIn(target);
    m_contextOf = kindOf(window);
    log(QStringLiteral("right-click at %1,%2 on ").arg(at.x()).arg(at.y()) + describe(target));
    ExplorerInput::click(target, at, Qt::RightButton);
}

// A click goes to a control (rarely to whatever lies under a point):
// buttons, fields, lists, pop-up menus, sliders, tabs, canvases.
void Explorer::clickControl(QWidget *window)
{
    std::vector<QWidget *> targets;
    for (QWidget *w : visibleIn<QWidget>(window)) {
        if (qobject_cast<QMenuBar *>(w))
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QTabBar *>(w) || dynamic_cast<Canvas *>(w) || (w->focusPolicy() & Qt::ClickFocus)
            || chance(3))
            targets.push_back(w);
    }
    QWidget *target = targets.empty() ? window : targets[pick(targets.size())];
    const QPoint at = randomPointIn(target);
    log(QStringLiteral("click at %1,%2 on ").arg(at.x()).arg(at.y()) + describe(target));
    ExplorerInput::click(target, at);
}

void Explorer::pressKey(QWidget *window)
{
    static const int plain[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter,
                                Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Up,
                                Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,  Qt::Key_PageDown,
                                Qt::Key_Home,   Qt::Key_End,    Qt::Key_Space};
    std::vector<QKeySequence> shortcuts, quits;
    auto *w = qobject_cast<Window *>(window);
    if (MenuItem *bar = w ? w->menuBar() : MenuDispatcher::appMenuBar())
        collectShortcuts(bar, shortcuts, quits);
    if (!shortcuts.empty() && chance(45)) {
        // The quit's key is the quit's own choice (quitProgram).
        const QKeySequence key = shortcuts[pick(shortcuts.size())];
        const QKeyCombination k = key[0];
        log(QStringLiteral("shortcut ") + key.toString() + QStringLiteral(" in ") + describe(window));
        m_reach.count(QStringLiteral("shortcut"), key.toString());
        ExplorerInput::key(window, int(k.key()), k.keyboardModifiers());
        return;
    }
    const int k = plain[pick(std::size(plain))];
    const QString text = k == Qt::Key_Escape ? QStringLiteral("\x1b")
                         : k == Qt::Key_Return || k == Qt::Key_Enter ? QStringLiteral("\r")
                         : k == Qt::Key_Tab ? QStringLiteral("\t")
                         : k == Qt::Key_Space ? QStringLiteral(" ")
                                              : QString();
    log(QStringLiteral("key ") + QKeySequence(k).toString() + QStringLiteral(" in ") + describe(window));
    ExplorerInput::key(window, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, text);
}

void Explorer::closeWindow(QWidget *window)
{
    // The application window's close is the quit: left to quitProgram.
    if (qobject_cast<ApplicationWindow *>(window)) {
        pressKey(window);
        return;
    }
    log(QStringLiteral("window manager closes ") + describe(window));
    closeByWindowManager(window);
}

// Files, a folder or text dropped. Under the X window system the drop
// comes from a drag source outside the program through the window
// system's own exchange (ExplorerDrag), and may land on any control: one
// that takes none refuses it. Elsewhere (offscreen) enter, move and drop
// events are sent to the window, which hands them to the control under the
// point.
void Explorer::dropFiles(QWidget *window)
{
    const bool system = ExplorerDrag::available();
    // A drag from outside may go to any window on screen: often one that
    // takes drops, the kind dropped on least favoured (the Found and Get
    // Media windows show rarely).
    if (system && chance(40)) {
        std::vector<QWidget *> takers;
        for (QWidget *w : windows()) {
            const auto controls = visibleIn<QWidget>(w);
            if (std::any_of(controls.begin(), controls.end(), [](QWidget *c) { return c->acceptDrops(); }))
                takers.push_back(w);
        }
        if (!takers.empty())
            window = takers[favourLeast(takers, [this](QWidget *w) { return m_droppedOnKind.value(kindOf(w)); }, m_rng)];
    }
    ++m_droppedOnKind[kindOf(window)];
    std::vector<QWidget *> targets;
    for (QWidget *w : visibleIn<QWidget>(window)) {
        if (w->acceptDrops())
            targets.push_back(w);
    }
    if (system && (targets.empty() || chance(15))) {
        targets = visibleIn<QWidget>(window);
        targets.push_back(window);
    }
    if (targets.empty()) {
        clickControl(window);
        return;
    }
    QWidget *target = targets[pick(targets.size())];
    const bool media = kindOf(window).contains(QStringLiteral("Media"));
    QStringList files;
    QString text, what;
    if (chance(85)) {
        QStringList kinds;
        files = m_files.forDrop(media);
        for (const QString &path : files)
            kinds << ExplorerFiles::kindOf(path);
        what = kinds.join(QLatin1Char('+'));
    } else {
        text = chance(50) ? QStringLiteral("http://example.org/page") : randomText();
        what = QStringLiteral("text");
    }
    if (system) {
        dropThroughWindowSystem(window, target, files, text, what);
        return;
    }
    QMimeData data;
    if (!files.isEmpty()) {
        QList<QUrl> urls;
        for (const QString &path : files)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        log(QStringLiteral("drop %1 file(s) (%2) on ").arg(urls.size()).arg(what) + describe(target) + QStringLiteral(": ")
            + files.first().section(QLatin1Char('/'), -1));
    } else {
        data.setText(text);
        log(QStringLiteral("drop text on ") + describe(target) + QStringLiteral(": ") + text.left(60));
    }
    QWindow *handle = window->windowHandle();
    const QPointF at = target->mapTo(window, randomPointIn(target));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    const bool taken = enter.isAccepted() && move.isAccepted();
    m_reach.count(QStringLiteral("drop"), QStringLiteral("%1 on %2: %3").arg(what, windowKey(window),
                                                                              taken ? QStringLiteral("taken") : QStringLiteral("refused")));
    if (!taken) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(handle, &leave);
        return;
    }
    // Its question or run may wait from now on: closers weigh more.
    m_closerTurns = 4;
    m_droppedOn = window;
    QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
}

void Explorer::dropThroughWindowSystem(QWidget *window, QWidget *target, const QStringList &files, const QString &text,
                                       const QString &what)
{
    const QPoint global = target->mapToGlobal(randomPointIn(target));
    log(QStringLiteral("drag from outside: %1 to %2,%3 over ").arg(what).arg(global.x()).arg(global.y()) + describe(target)
        + QStringLiteral(": ") + (files.isEmpty() ? text.left(60) : files.first().section(QLatin1Char('/'), -1)));
    // Mostly the source stays to hand over what it dragged, as a file
    // manager does; now and then it is gone before the program reads it.
    const int linger = chance(5) ? 0 : 3000;
    if (m_drag.start(files, text, global, linger, what + (linger ? QString() : QStringLiteral(" (source gone)")), kindOf(window)))
        m_dragStarted = true;
    else {
        ++m_dragsNotStarted;
        ExplorerLog::note(QStringLiteral("no drag: ") + m_drag.whyNotStarted());
    }
}

// What closes the window a drop went to, or all of them, while the drop's
// question or run may still wait: the window manager's close of that
// window, or New, Open, Revert, CLOSE WINDOW or Quit from a bar.
void Explorer::chooseCloser(const std::vector<QWidget *> &open)
{
    const bool droppedOnOpen = m_droppedOn && m_droppedOn->isVisible()
                               && !qobject_cast<ApplicationWindow *>(m_droppedOn.data());
    switch (pick(9)) {
    case 0:
    case 1:
    case 2:
        if (droppedOnOpen) {
            m_reach.count(QStringLiteral("closer after a drop"), QStringLiteral("window manager's close of ") + kindOf(m_droppedOn));
            log(QStringLiteral("closer: window manager closes ") + describe(m_droppedOn));
            closeByWindowManager(m_droppedOn);
            return;
        }
        break;
    case 3:
    case 4:
    case 5:
    case 6: {
        static MenuItem *(*const closers[])() = {&FileNew, &FileOpen, &Revert, &wfrontclose};
        if (aimAtItem(open, closers[pick(std::size(closers))]()))
            return;
        break;
    }
    case 7:
        // A run quits once: a quit after a drop comes only in the second
        // half of the wait for the next one.
        if (QWidget *window = open[pick(open.size())]; !qobject_cast<QFileDialog *>(window) && 2 * m_acted >= m_nextQuit) {
            m_reach.count(QStringLiteral("closer after a drop"), QStringLiteral("Quit"));
            quitProgram(window);
            return;
        }
        break;
    default:
        break;
    }
    QWidget *window = open[pick(open.size())];
    actOnWindow(window);
}

// Opens the menus of an open window whose bar holds item towards it; false
// when no open window shows it.
bool Explorer::aimAtItem(const std::vector<QWidget *> &open, MenuItem *item)
{
    if (!item)
        return false;
    std::vector<QWidget *> with;
    for (QWidget *w : open) {
        const auto bars = visibleIn<QMenuBar>(w);
        MenuRenderer *renderer = bars.empty() ? nullptr : bars.front()->findChild<MenuRenderer *>(QString(), Qt::FindDirectChildrenOnly);
        if (renderer && renderer->model() == item->root())
            with.push_back(w);
    }
    if (with.empty())
        return false;
    QWidget *window = with[pick(with.size())];
    m_reach.count(QStringLiteral("closer after a drop"), QString(item->Text()).remove(QLatin1Char('&')) + QStringLiteral(" in ") + kindOf(window));
    m_target.clear();
    for (MenuItem *i = item; i && i->Parent(); i = i->Parent())
        m_target.insert(m_target.begin(), i);
    m_aimed = true;
    openMenuOfBar(window);
    return true;
}

// A file dialog gets only paths inside the scratch folder, typed in full,
// and never a key or a click that could work on files outside it (the
// folder list's delete and rename, its new folder, going up).
void Explorer::actOnFileDialog(QFileDialog *dialog)
{
    const int r = int(pick(100));
    if (r < 60) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (field && usable(field)) {
            const QString path = m_files.pathFor(dialog);
            log(QStringLiteral("type path into file dialog: ") + path);
            ExplorerInput::click(field, field->rect().center());
            ExplorerInput::key(dialog, Qt::Key_A, Qt::ControlModifier);
            ExplorerInput::type(dialog, path);
            if (chance(85))
                ExplorerInput::key(dialog, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            return;
        }
    }
    if (r < 88) {
        if (auto *box = dialog->findChild<QDialogButtonBox *>()) {
            std::vector<QAbstractButton *> buttons;
            for (QAbstractButton *b : box->buttons()) {
                if (usable(b))
                    buttons.push_back(b);
            }
            if (!buttons.empty()) {
                QAbstractButton *b = buttons[pick(buttons.size())];
                log(QStringLiteral("click ") + describe(b));
                ExplorerInput::click(b, b->rect().center());
                return;
            }
        }
    }
    if (r < 96) {
        log(QStringLiteral("Escape in ") + describe(dialog));
        ExplorerInput::key(dialog, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        return;
    }
    log(QStringLiteral("window manager closes ") + describe(dialog));
    closeByWindowManager(dialog);
}
