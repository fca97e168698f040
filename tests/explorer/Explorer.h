#pragma once
// The seeded random user. Each step looks at what is on screen now and
// picks, with one random generator seeded once, from what a user could do:
// a menu item of a window's bar (the least chosen so far favoured, reached
// through its menus and submenus), a contextual menu, a button or another
// control, text typed into a field (under X with --keys-through-x half of
// it through the X server, ExplorerTyping), a row of a list, a press or drag on a
// canvas, a key (Escape, Return, Tab, the menus' shortcuts), files or text
// dropped (under the X window system from another program, ExplorerDrag;
// the closers weigh more for a few steps after a drop), another window
// brought to the front, a window closed by the window manager, now and then
// the quit. Dialogs are
// windows like any other: they are answered whenever a step picks them,
// maybe only after steps in other windows their modality leaves open. File
// dialogs get files of the scratch folder (ExplorerFiles).
//
// Steps run from zero-interval timers of the event loop, the next one set
// before a step acts (and made to wait behind what the step posted): a step
// that opens a dialog waits in the dialog's loop while the following steps
// go on there, as a user's clicks do. A step that changed nothing of the
// program's state (VisibleState) is futile: it does not count, and after a
// few in a row the explorer chooses otherwise; one that only opened or
// walked menus is navigation, and does not count either. Once
// the steps are done it answers what is open and quits the program, whose
// own shutdown ends the run.

#include "ExplorerDrag.h"
#include "ExplorerFiles.h"
#include "ExplorerReach.h"
#include "ExplorerTyping.h"
#include "VisibleState.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class MenuItem;
class MenuRenderer;
class QAction;
class QFileDialog;
class QMenu;
class QMenuBar;
class QWidget;
class QWindow;

class Explorer : public QObject {
    Q_OBJECT
public:
    struct Settings {
        std::uint64_t seed = 1;
        std::uint64_t steps = 1000;   // steps that act
        int slowSeconds = 2;          // a step longer than this is reported slow
        int quitEvery = 3000;         // steps that act between quits, on average
        bool keysThroughX = false;    // half the typing through the X server (ExplorerTyping)
        QString scratch;
    };
    explicit Explorer(const Settings &settings);

    void begin();
    // The program's quit ended the event loop: no step follows.
    void stop() { m_stopped = true; }
    std::uint64_t acted() const { return m_acted; }
    std::uint64_t futile() const { return m_futile; }
    // Drags from outside through the window system, and those the target took.
    std::uint64_t systemDrops() const { return m_systemDrops; }
    std::uint64_t systemDropsTaken() const { return m_systemDropsTaken; }
    // Drags from outside whose source never started a drag.
    std::uint64_t dragsNotStarted() const { return m_dragsNotStarted; }
    // Steps that only opened, walked or closed menus.
    std::uint64_t navigated() const { return m_navigated; }
    std::uint64_t slow() const { return m_slow; }
    // Typings through the X server, and those that landed where aimed.
    std::uint64_t typedThroughX() const { return m_typedThroughX; }
    std::uint64_t typedWhereAimed() const { return m_typedWhereAimed; }
    // The program's quit ends its event loop now; noted in the log. A quit
    // the explorer did not choose is a finding unless the step it began
    // after took a quit's own path.
    void quitCarriedOut();
    // How the run ended, for its end line: through the program's quit
    // (chosen by a step, once the steps were done, or by nobody), or
    // without it.
    QString howItEnded() const;
    // The reach report, with the bar items seen enabled in the run.
    ExplorerReach &reach();
    ExplorerFiles &files() { return m_files; }
    // A chosen item (of a bar, a shortcut or a contextual menu) found no
    // command: printed as an item that did not act, and counted.
    void deadCommand(const MenuItem *item);
    // A file dialog returned a path (or a refused one): what follows it is
    // noted at the next step.
    void fileChosen(const QString &title, const QString &path, bool refused);

    // Whether a modal dialog keeps input from window now, as Qt decides it:
    // the newest modal window first, its own descendants free, an
    // application-modal one blocking all else, a window-modal one its
    // parent's family.
    bool blocked(QWidget *window) const;
    void noteTopLevels() const;
    // A window's kind: its class, or for a bare base class its title.
    static QString kindOf(const QWidget *w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void judgeLastStep();
    void noteFollowUps();

    void step(int waits);
    void act();
    void endRun();
    void quitProgram(QWidget *window);
    void watchTheQuit();
    static QString quitWayIn();
    void judgeAQuitNobodyChose();
    void actOnPopup(QWidget *popup);
    void actOnMenu(QMenu *menu);
    void actOnWindow(QWidget *window);
    void actOnFileDialog(QFileDialog *dialog);
    void answerTopModal();

    void openMenuOfBar(QWidget *window);
    void pressButton(QWidget *window);
    void typeIntoField(QWidget *window);
    void typeThroughWindowSystem(QWidget *window, QWidget *field);
    bool typeWhereTheKeysAre();
    void judgeTyping();
    QString marker(const QWidget *field);
    void chooseRow(QWidget *window);
    void useCanvas(QWidget *window);
    void contextMenu(QWidget *window);
    void clickControl(QWidget *window);
    void pressKey(QWidget *window);
    void closeWindow(QWidget *window);
    void closeByWindowManager(QWidget *window);
    void settle(std::function<bool()> done);
    void dropFiles(QWidget *window);
    void dropThroughWindowSystem(QWidget *window, QWidget *target, const QStringList &files, const QString &text,
                                 const QString &what);
    bool waitForDrag();
    void chooseCloser(const std::vector<QWidget *> &open);
    bool aimAtItem(const std::vector<QWidget *> &open, MenuItem *item);

    // Menus (ExplorerMenus.cpp).
    QString menuKey(QMenu *menu, QAction *action);
    qint64 leastBelow(QMenu *menu, QAction *action);
    void offerBar(MenuItem *model, const QString &bar);
    QAction *leastChosen(const std::vector<QAction *> &items, QMenu *menu);
    bool followTarget(QMenu *menu, const std::vector<QAction *> &items);
    void chooseAction(QMenu *menu, QAction *action);
    MenuItem *quitOfBar(QWidget *window, MenuItem *appQuit);
    QWidget *windowWithOwnQuit(MenuItem *appQuit);

    // The visible top-level windows a user sees, oldest shown first.
    std::vector<QWidget *> windows() const;
    // The active window, or when the widget layer has none the window
    // that has the window system's focus.
    QWidget *activeWindow() const;
    template <class W> std::vector<W *> visibleIn(QWidget *window) const;
    QString randomText();
    QPoint randomPointIn(const QWidget *w);
    bool chance(int percent) { return int(m_rng() % 100) < percent; }
    std::size_t pick(std::size_t n) { return n ? std::size_t(m_rng() % n) : 0; }
    void log(const QString &what);
    void actedOn(QWidget *window);
    static QString describe(const QWidget *w);
    static QString titleOf(const QWidget *w);
    static QString windowKey(const QWidget *w);

    Settings m_settings;
    std::mt19937_64 m_rng;
    ExplorerReach m_reach;
    ExplorerFiles m_files;
    std::uint64_t m_acted = 0, m_futile = 0, m_navigated = 0, m_slow = 0, m_futileInARow = 0;
    std::uint64_t m_stillInARow = 0; // steps in a row that acted on nothing, menus walked or not
    std::uint64_t m_ending = 0; // steps since the run's end began
    // The acted step at which a step chose the quit last; chosen: no quit
    // came after it once the steps were done (it was not cancelled).
    std::uint64_t m_nextQuit = 0, m_quitAt = 0;
    bool m_quitChosen = false, m_quitAtEnd = false, m_quitCarriedOut = false;
    // Whether the program's quit was under way at the last step's start,
    // and the step it began after.
    bool m_quitSeen = false;
    QString m_quitBeganAfter;
    std::uint64_t m_quitWait = 0; // steps a quit may wait for the picture's bar
    bool m_stopped = false, m_quitting = false;
    int m_depth = 0;
    VisibleState m_state;
    QElapsedTimer m_stepClock;
    // What the window manager's answer to the last step shows, and since when it is awaited.
    std::function<bool()> m_settled;
    QElapsedTimer m_settleClock;
    QHash<const QWidget *, std::uint64_t> m_shown; // show order of top-level windows
    std::uint64_t m_showCount = 0;

    // The bar item a chain of menus is being opened towards; aimed: set by
    // a step that chose it (a closer), not by the bar's own choice.
    std::vector<QPointer<MenuItem>> m_target;
    bool m_aimed = false;
    // Drops through the window system, and the steps after a drop that
    // weigh the closers up (New, Open, Revert, CLOSE WINDOW, Quit, the
    // window manager's close) while its question or run may wait.
    ExplorerDrag m_drag;
    bool m_dragStarted = false;
    std::uint64_t m_systemDrops = 0, m_systemDropsTaken = 0, m_dragsNotStarted = 0;
    int m_closerTurns = 0;
    QPointer<QWidget> m_droppedOn;
    // Keys typed through the X server, looked for at the next step; a
    // click through it whose window's focus is awaited before the typing.
    ExplorerTyping m_typing;
    bool m_typeAfterClick = false;
    std::uint64_t m_typedThroughX = 0, m_typedWhereAimed = 0;
    // Alt or Shift held from the bar's menu opening to the item's choice.
    Qt::KeyboardModifiers m_heldInMenus = Qt::NoModifier;
    bool m_noWindowNoted = false; // the top levels noted since a window was last open
    QHash<const MenuItem *, bool> m_offered;
    QSet<QString> m_enabledSeen; // bar items seen enabled in the run
    QHash<QString, qint64> m_timesEnabled; // bar openings each item was enabled in
    qint64 m_barsEnabled = 0;             // bar openings whose enabling ran
    QString m_contextOf; // the window whose contextual menu shows

    // Questions: acted on elsewhere since shown; one being answered late.
    QHash<const QWidget *, bool> m_passedOver;
    QHash<QString, qint64> m_actedOnKind; // steps acted on windows of each class
    QHash<QString, qint64> m_droppedOnKind; // drops aimed at windows of each kind
    QPointer<QWidget> m_lateQuestion;
    QString m_lateKey;
    // A file dialog's answer waiting for what follows it.
    struct FollowUp {
        QString key, path;
        std::uint64_t shownBefore = 0;
        bool pending = false;
    } m_followUp;
};
