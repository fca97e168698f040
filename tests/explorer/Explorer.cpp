#include "Explorer.h"

#include "ExplorerInput.h"
#include "ExplorerLog.h"

#include "platform/ApplicationWindow.h"
#include "platform/Canvas.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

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

QString textOf(const QAction *a)
{
    QString t = a->text();
    return t.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

bool isQuit(const QAction *a)
{
    const QString t = textOf(a);
    return t.startsWith(QStringLiteral("Quit")) || t.startsWith(QStringLiteral("Exit"));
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

Explorer::Explorer(std::uint64_t seed, std::uint64_t steps, const QString &scratch)
    : m_rng(seed), m_steps(steps), m_scratch(scratch)
{
    qApp->installEventFilter(this);
}

void Explorer::begin(std::function<void()> onDone)
{
    m_onDone = std::move(onDone);
    QTimer::singleShot(0, this, [this] { step(0); });
}

bool Explorer::eventFilter(QObject *watched, QEvent *event)
{
    ExplorerLog::eventProcessed();
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow())
            m_shown[w] = ++m_showCount;
    }
    return false;
}

void Explorer::log(const QString &what)
{
    ExplorerLog::step(QStringLiteral("[%1] ").arg(m_depth) + what);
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
    if (waits > 0) {
        QTimer::singleShot(0, this, [this, waits] { step(waits - 1); });
        return;
    }
    if (m_done >= m_steps) {
        if (m_onDone) {
            auto done = std::move(m_onDone);
            m_onDone = nullptr;
            done();
        }
        return;
    }
    ++m_done;
    QTimer::singleShot(0, this, [this] { step(2); });
    ++m_depth;
    act();
    --m_depth;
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

QPoint Explorer::randomPointIn(const QWidget *w)
{
    return {int(pick(std::size_t(std::max(1, w->width())))), int(pick(std::size_t(std::max(1, w->height()))))};
}

void Explorer::act()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        actOnPopup(popup);
        return;
    }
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
        return;
    }
    QWidget *active = QApplication::activeWindow();
    const bool activeOpen = std::find(open.begin(), open.end(), active) != open.end();
    if (activeOpen && chance(80)) {
        actOnWindow(active);
        return;
    }
    QWidget *other = open[pick(open.size())];
    if (other == active) {
        actOnWindow(other);
        return;
    }
    // A click on another window brings it to the front first.
    log(QStringLiteral("bring to front ") + describe(other));
    other->raise();
    other->activateWindow();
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
        log(QStringLiteral("deep: Escape in ") + describe(modal));
        ExplorerInput::key(modal, Qt::Key_Escape);
        return;
    }
    QAbstractButton *b = buttons[pick(buttons.size())];
    log(QStringLiteral("deep: click ") + describe(b));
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

void Explorer::actOnMenu(QMenu *menu)
{
    std::vector<QAction *> items;
    for (QAction *a : menu->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty())
            items.push_back(a);
    }
    if (items.empty() || chance(8)) {
        log(QStringLiteral("Escape in menu ") + describe(menu));
        ExplorerInput::key(menu, Qt::Key_Escape);
        return;
    }
    QAction *a = items[pick(items.size())];
    // Quitting ends the run: it is chosen only now and then.
    if (isQuit(a) && pick(5000) != 0) {
        log(QStringLiteral("Escape in menu (not quitting) ") + describe(menu));
        ExplorerInput::key(menu, Qt::Key_Escape);
        return;
    }
    if (a->menu()) {
        // Resting on a submenu's item opens it.
        log(QStringLiteral("open submenu '") + textOf(a) + QLatin1Char('\''));
        menu->setActiveAction(a);
        return;
    }
    log(QStringLiteral("choose menu item '") + textOf(a) + QLatin1Char('\''));
    ExplorerInput::click(menu, menu->actionGeometry(a).center());
}

void Explorer::actOnWindow(QWidget *window)
{
    if (auto *files = qobject_cast<QFileDialog *>(window)) {
        actOnFileDialog(files);
        return;
    }
    struct Choice {
        int weight;
        void (Explorer::*act)(QWidget *);
    };
    static const Choice choices[] = {
        {14, &Explorer::openMenuOfBar}, {22, &Explorer::pressButton}, {12, &Explorer::typeIntoField},
        {10, &Explorer::chooseRow},     {10, &Explorer::useCanvas},   {5, &Explorer::contextMenu},
        {6, &Explorer::clickAnywhere},  {12, &Explorer::pressKey},    {2, &Explorer::closeWindow},
    };
    int total = 0;
    for (const Choice &c : choices)
        total += c.weight;
    int r = int(pick(std::size_t(total)));
    for (const Choice &c : choices) {
        if (r < c.weight) {
            (this->*c.act)(window);
            return;
        }
        r -= c.weight;
    }
}

void Explorer::openMenuOfBar(QWidget *window)
{
    const auto bars = visibleIn<QMenuBar>(window);
    if (bars.empty()) {
        pressButton(window);
        return;
    }
    QMenuBar *bar = bars.front();
    std::vector<QAction *> menus;
    for (QAction *a : bar->actions()) {
        if (a->isVisible() && a->isEnabled() && a->menu() && !bar->actionGeometry(a).isEmpty())
            menus.push_back(a);
    }
    if (menus.empty()) {
        pressButton(window);
        return;
    }
    QAction *a = menus[pick(menus.size())];
    log(QStringLiteral("open menu '") + textOf(a) + QStringLiteral("' of ") + describe(window));
    ExplorerInput::click(bar, bar->actionGeometry(a).center());
}

void Explorer::pressButton(QWidget *window)
{
    const auto buttons = visibleIn<QAbstractButton>(window);
    if (buttons.empty()) {
        clickAnywhere(window);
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
        clickAnywhere(window);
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
        log(QStringLiteral("drag %1,%2 to %3,%4 on ").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()) + describe(canvas));
        ExplorerInput::press(canvas, from);
        for (int i = 1; i <= 4 && guard; ++i)
            ExplorerInput::moveTo(canvas, from + (to - from) * i / 4);
        ExplorerInput::release(guard, to);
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
    log(QStringLiteral("right-click at %1,%2 on ").arg(at.x()).arg(at.y()) + describe(target));
    ExplorerInput::click(target, at, Qt::RightButton);
}

void Explorer::clickAnywhere(QWidget *window)
{
    std::vector<QWidget *> targets;
    for (QWidget *w : visibleIn<QWidget>(window)) {
        if (!qobject_cast<QMenuBar *>(w))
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
        const QKeySequence key = pick(5000) == 0 && !quits.empty() ? quits.front() : shortcuts[pick(shortcuts.size())];
        const QKeyCombination k = key[0];
        log(QStringLiteral("shortcut ") + key.toString() + QStringLiteral(" in ") + describe(window));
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
    // The application window's close is the quit: left to the menu's quit.
    if (qobject_cast<ApplicationWindow *>(window) && pick(5000) != 0) {
        pressKey(window);
        return;
    }
    log(QStringLiteral("window manager closes ") + describe(window));
    ExplorerInput::closeByWindowManager(window);
}

QString Explorer::scratchPath()
{
    static const char *const names[] = {"saved.zorv", "copy", "x y z.zorv", "Ünïcödé.zorv", "export.txt",
                                        "pic.png",    "sub/deeper/file.zorv", "calendar.ics", ".hidden", "a.b.c"};
    QStringList present = QDir(m_scratch).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (!present.isEmpty() && chance(40))
        return m_scratch + QLatin1Char('/') + present[qsizetype(pick(std::size_t(present.size())))];
    if (chance(10))
        return m_scratch + QLatin1Char('/') + QString(200, QLatin1Char('n'));
    return m_scratch + QLatin1Char('/') + QString::fromUtf8(names[pick(std::size(names))]);
}

// A file dialog gets only paths inside the scratch folder, typed in full,
// and never a key or a click that could work on files outside it (the
// folder list's delete and rename, its new folder, going up).
void Explorer::actOnFileDialog(QFileDialog *dialog)
{
    const int r = int(pick(100));
    if (r < 45) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (field && usable(field)) {
            const QString path = scratchPath();
            log(QStringLiteral("type path into file dialog: ") + path);
            ExplorerInput::click(field, field->rect().center());
            ExplorerInput::key(dialog, Qt::Key_A, Qt::ControlModifier);
            ExplorerInput::type(dialog, path);
            if (chance(70))
                ExplorerInput::key(dialog, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            return;
        }
    }
    if (r < 85) {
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
    if (r < 95) {
        log(QStringLiteral("Escape in ") + describe(dialog));
        ExplorerInput::key(dialog, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        return;
    }
    log(QStringLiteral("window manager closes ") + describe(dialog));
    ExplorerInput::closeByWindowManager(dialog);
}
