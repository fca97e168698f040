#pragma once
// The seeded random user. Each step looks at what is on screen now and
// picks, with one random generator seeded once, from what a user could do:
// a menu of a window's bar opened and an item of it chosen, a contextual
// menu, a button or check box, text typed into a field, a row of a list
// chosen or double-clicked, a press or drag on a canvas, a key (Escape,
// Return, Tab, the menus' shortcuts), another window brought to the front,
// a window closed by the window manager. Dialogs are windows like any other:
// they are answered whenever a step picks them, maybe only after steps in
// other windows their modality leaves open. File dialogs only ever get paths
// inside the scratch folder.
//
// Steps run from zero-interval timers of the event loop, the next one set
// before a step acts (and made to wait behind what the step posted): a step that opens a dialog waits in the dialog's loop
// while the following steps go on there, as a user's clicks do.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class QAbstractItemView;
class QFileDialog;
class QMenu;
class QWidget;

class Explorer : public QObject {
    Q_OBJECT
public:
    Explorer(std::uint64_t seed, std::uint64_t steps, const QString &scratch);

    // Starts stepping; onDone runs once the steps are done.
    void begin(std::function<void()> onDone);

    // Whether a modal dialog keeps input from window now, as Qt decides it:
    // the newest modal window first, its own descendants free, an
    // application-modal one blocking all else, a window-modal one its
    // parent's family.
    bool blocked(QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int waits);
    void act();
    void actOnPopup(QWidget *popup);
    void actOnMenu(QMenu *menu);
    void actOnWindow(QWidget *window);
    void actOnFileDialog(QFileDialog *dialog);
    void answerTopModal();

    void openMenuOfBar(QWidget *window);
    void pressButton(QWidget *window);
    void typeIntoField(QWidget *window);
    void chooseRow(QWidget *window);
    void useCanvas(QWidget *window);
    void contextMenu(QWidget *window);
    void clickAnywhere(QWidget *window);
    void pressKey(QWidget *window);
    void closeWindow(QWidget *window);

    // The visible top-level windows a user sees, oldest shown first.
    std::vector<QWidget *> windows() const;
    template <class W> std::vector<W *> visibleIn(QWidget *window) const;
    QString randomText();
    QString scratchPath();
    QPoint randomPointIn(const QWidget *w);
    bool chance(int percent) { return int(m_rng() % 100) < percent; }
    std::size_t pick(std::size_t n) { return n ? std::size_t(m_rng() % n) : 0; }
    void log(const QString &what);
    static QString describe(const QWidget *w);

    std::mt19937_64 m_rng;
    std::uint64_t m_steps;
    std::uint64_t m_done = 0;
    int m_depth = 0;
    QString m_scratch;
    std::function<void()> m_onDone;
    QHash<const QWidget *, std::uint64_t> m_shown; // show order of top-level windows
    std::uint64_t m_showCount = 0;
};
