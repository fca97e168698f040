#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/CaptionFit.h"
#include "platform/DefaultButtons.h"
#include "platform/DrawerKeys.h"
#include "platform/EventDelivery.h"
#include "platform/FileType.h"
#include "platform/Keyboard.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuOwnerWatch.h"
#include "platform/MenuRenderer.h"
#include "platform/QuestionScope.h"
#include "platform/ScreenPlacement.h"
#include "platform/WindowList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

// The widget a window's controls live on. It turns Qt's mouse, paint and
// drop events into the window's events, in surface coordinates.
class WindowSurface : public QWidget {
public:
    explicit WindowSurface(Window *window) : QWidget(window), m_window(window)
    {
        setMouseTracking(true);
    }

protected:
    bool event(QEvent *e) override
    {
        // A control whose caption changed asks its parent to lay out again:
        // the moment to fit the new caption.
        if (e->type() == QEvent::LayoutRequest)
            CaptionFit::fitAll(this);
        return QWidget::event(e);
    }

    void paintEvent(QPaintEvent *) override
    {
        const EventDelivery delivery("a paint");
        QPainter painter(this);
        m_window->guardedEvent([&] { m_window->Event_Paint(painter); });
    }

    void mousePressEvent(QMouseEvent *e) override
    {
        const QPoint p = e->position().toPoint();
        bool taken = false;
        m_window->guardedEvent([&] { taken = m_window->Event_MouseDown(p.x(), p.y()); });
        m_window->m_mouseTaken = taken;
    }

    void mouseMoveEvent(QMouseEvent *e) override
    {
        const QPoint p = e->position().toPoint();
        if (e->buttons() == Qt::NoButton)
            m_window->guardedEvent([&] { m_window->Event_MouseMove(p.x(), p.y()); });
        else if (m_window->m_mouseTaken)
            m_window->guardedEvent([&] { m_window->Event_MouseDrag(p.x(), p.y()); });
    }

    void mouseReleaseEvent(QMouseEvent *e) override
    {
        const QPoint p = e->position().toPoint();
        if (m_window->m_mouseTaken)
            m_window->guardedEvent([&] { m_window->Event_MouseUp(p.x(), p.y()); });
        m_window->m_mouseTaken = false;
    }

    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        // The second press is a press as well, then the double click.
        mousePressEvent(e);
        const QPoint p = e->position().toPoint();
        m_window->guardedEvent([&] { m_window->Event_DoubleClick(p.x(), p.y()); });
    }

    void enterEvent(QEnterEvent *) override
    {
        m_window->guardedEvent([&] { m_window->Event_MouseEnter(); });
    }

    void leaveEvent(QEvent *) override
    {
        m_window->guardedEvent([&] { m_window->Event_MouseExit(); });
    }

    void wheelEvent(QWheelEvent *e) override
    {
        // Qt counts eighths of a degree, 120 to a step, positive away from
        // the user; the window's event counts steps, positive downwards and
        // to the right. Touchpads send fractions: they add up here.
        m_wheelRest -= e->angleDelta();
        const int dx = m_wheelRest.x() / 120;
        const int dy = m_wheelRest.y() / 120;
        m_wheelRest -= QPoint(dx * 120, dy * 120);
        if (dx == 0 && dy == 0)
            return;
        const QPoint p = e->position().toPoint();
        bool taken = false;
        m_window->guardedEvent([&] { taken = m_window->Event_MouseWheel(p.x(), p.y(), dx, dy); });
        e->setAccepted(taken);
    }

    void dragEnterEvent(QDragEnterEvent *e) override
    {
        if (m_window->acceptsDrop(e->mimeData()))
            e->acceptProposedAction();
    }

    void dragMoveEvent(QDragMoveEvent *e) override
    {
        if (m_window->acceptsDrop(e->mimeData()))
            e->acceptProposedAction();
    }

    // The window hears of the drop from the event loop after it: the drop's
    // question or search must not run while Qt's drop code waits to go on.
    // What was dropped is copied now, while the drag source still serves it.
    void dropEvent(QDropEvent *e) override
    {
        const EventDelivery delivery("a drop");
        if (!m_window->acceptsDrop(e->mimeData()))
            return;
        const QPoint p = e->position().toPoint();
        std::shared_ptr<QMimeData> dropped = copiedDrop(*e->mimeData());
        Window *window = m_window;
        EventDelivery::later(window, [window, dropped, p] { window->Event_DropObject(dropped.get(), p.x(), p.y()); });
        e->acceptProposedAction();
    }

    static std::shared_ptr<QMimeData> copiedDrop(const QMimeData &data)
    {
        auto copy = std::make_shared<QMimeData>();
        if (data.hasUrls())
            copy->setUrls(data.urls());
        if (data.hasText())
            copy->setText(data.text());
        if (data.hasImage())
            copy->setImageData(data.imageData());
        return copy;
    }

    void contextMenuEvent(QContextMenuEvent *e) override
    {
        m_window->showContextualMenuAt(e->pos().x(), e->pos().y());
    }

private:
    Window *m_window;
    QPoint m_wheelRest;
};

namespace {

// The dialogs still open over a window that closed or hid while they ran.
void endOpenDialogs(QWidget *window)
{
    for (QDialog *dialog : window->findChildren<QDialog *>()) {
        if (dialog->isVisible())
            dialog->reject();
    }
}

} // namespace

// ---- Life ------------------------------------------------------------------

Window::Window() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // the application decides when to quit
    m_surface = new WindowSurface(this);
    resize(600, 400);
    layoutChildren();
    m_anchoredSize = QSize(Width(), Height());
    WindowList::add(this);
}

Window::~Window()
{
    if (m_modalLoop)
        m_modalLoop->quit();
    WindowList::remove(this);
    // A window deleted while it shows goes out of sight as a hidden one
    // does: the application window must hear of it, or the user may be
    // left with no window and no menu bar.
    if (isVisible()) {
        WindowList::visibilityLost();
        WindowList::visibilityChanged();
    }
}

void Window::guardedEvent(const std::function<void()> &raise)
{
    Application::guarded(raise);
}

void Window::ensureOpened()
{
    if (m_opened)
        return;
    m_opened = true;
    guardedEvent([this] { Event_Open(); });
}

QWidget *Window::implicitInstance(std::type_index type)
{
    return WindowList::implicitInstance(type);
}

void Window::rememberInstance(std::type_index type, Window *window)
{
    WindowList::rememberInstance(type, window);
}

// ---- The application's windows --------------------------------------------

int Window::WindowCount()
{
    return WindowList::count();
}

Window *Window::WindowAt(int position)
{
    return WindowList::at(position);
}

QWidget *Window::widgetOf(const QWindow *window)
{
    if (!window)
        return nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

Window *Window::FrontVisibleWindow()
{
    for (int i = 0; i < WindowList::count(); ++i) {
        Window *w = WindowList::at(i);
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

Window *Window::ActiveWindow()
{
    return WindowList::active();
}

bool Window::documentWindowVisible()
{
    for (int i = 0; i < WindowList::count(); ++i) {
        Window *w = WindowList::at(i);
        if (w->m_qtMenuBar && w->reallyOnScreen())
            return true;
    }
    return false;
}

bool Window::reallyOnScreen() const
{
    // A window the user cannot see or reach (minimised, a sliver of a few
    // pixels, or placed off every screen) does not count as shown.
    if (!isVisible() || isMinimized() || m_closed)
        return false;
    const QSize usable(64, 32);
    if (m_surface->width() < usable.width() || m_surface->height() < usable.height())
        return false;
    const QRect frame = frameGeometry();
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
        const QRect seen = frame.intersected(screen->availableVirtualGeometry());
        return seen.width() >= usable.width() && seen.height() >= usable.height();
    });
}

void Window::setVisibilityListener(std::function<void()> listener)
{
    WindowList::setVisibilityListener(std::move(listener));
}

void Window::setModalHook(std::function<void(Window *)> hook)
{
    WindowList::setModalHook(std::move(hook));
}

// ---- Activation ------------------------------------------------------------

void Window::systemActivated()
{
    // A drawer is part of its host: activating it activates the host, and
    // the drawer, which takes the keys, hears its own activation after it.
    Window *target = hostWindow();
    if (target->m_closed)
        return;
    Window *drawer = target != this ? this : nullptr;
    // The host's own activation leaves the keys with its drawer: the window
    // system hands the host the focus when a box closes or a drawer hides,
    // and the user's click into the host gives it the keys (DrawerKeys).
    if (Window *keys = WindowList::keyDrawer(); keys && keys != drawer && (drawer || !keys->isDrawerOf(target)))
        keys->leaveKeys();
    const std::vector<QPointer<Window>> before = WindowList::family(WindowList::active());
    const std::vector<QPointer<Window>> after = WindowList::family(target);
    WindowList::setActive(target);
    WindowList::moveToFront(target);
    auto contains = [](const std::vector<QPointer<Window>> &list, Window *w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    // Only windows that really leave or join the active family hear of it:
    // focus coming back from an owned sheet, dialog or drawer is no change.
    for (const QPointer<Window> &w : before) {
        if (w && !contains(after, w))
            w->guardedEvent([&] { w->Event_Deactivate(); });
    }
    // Another window of the application's bar comes to the front: it shows
    // its own menus, none other (a window with a bar of its own leaves it).
    if (!after.empty() && !contains(before, after.back()) && after.back() && !after.back()->m_menuBar)
        hideWindowMenus();
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        const QPointer<Window> &w = *it;
        if (w && !contains(before, w))
            w->guardedEvent([&] { w->Event_Activate(); });
    }
    if (drawer && !drawer->m_closed && WindowList::keyDrawer() != drawer && WindowList::active() == target) {
        WindowList::setKeyDrawer(drawer);
        drawer->guardedEvent([drawer] { drawer->Event_Activate(); });
    }
}

Window *Window::hostWindow() const
{
    const Window *w = this;
    while (w->m_drawerHost)
        w = w->m_drawerHost;
    return const_cast<Window *>(w);
}

bool Window::isDrawerOf(const Window *host) const
{
    for (const Window *w = m_drawerHost; w; w = w->m_drawerHost) {
        if (w == host)
            return true;
    }
    return false;
}

void Window::leaveKeys()
{
    if (WindowList::keyDrawer() != this)
        return;
    WindowList::setKeyDrawer(nullptr);
    if (!m_closed)
        guardedEvent([this] { Event_Deactivate(); });
}

void Window::hideWindowMenus()
{
    if (MenuBar *bar = MenuDispatcher::appMenuBar())
        bar->hideWindowMenus();
}

void Window::leaveFront(bool raiseDeactivate)
{
    if (WindowList::active() != this)
        return;
    // The focus goes back to the window this one belongs to, without
    // activating it again; with no owner, whichever window the system
    // activates next is activated properly.
    Window *back = (m_owner && !m_owner->m_closed) ? m_owner.data() : nullptr;
    WindowList::setActive(back);
    if (back)
        WindowList::moveToFront(back);
    if (raiseDeactivate)
        guardedEvent([this] { Event_Deactivate(); });
    // A front window that closes or hides takes its menus with it, whichever
    // window comes next (a sheet's are its window's, which stays in front).
    if (!back && !m_menuBar)
        hideWindowMenus();
    // A window shown and gone before the window manager moved its focus
    // there leaves the system's active window where it was: Qt tells that
    // one of no new activation, and the program would hold no front window
    // while the user types into it.
    if (!back)
        QTimer::singleShot(0, &Window::frontFromSystemFocus);
}

namespace {

struct DeletionHold {
    DeletionHold() { WindowList::holdDeletions(); }
    ~DeletionHold() { WindowList::releaseDeletions(); }
    DeletionHold(const DeletionHold &) = delete;
    DeletionHold &operator=(const DeletionHold &) = delete;
};

} // namespace

void Window::frontFromSystemFocus()
{
    if (WindowList::active())
        return;
    auto *focused = qobject_cast<Window *>(QApplication::activeWindow());
    if (!focused || focused->m_closed || !focused->isVisible())
        return;
    const DeletionHold hold;
    const EventDelivery delivery("an activation");
    focused->systemActivated();
}

bool Window::event(QEvent *e)
{
    // Deleted (a closed window's deleteLater, or a replaced window's) while
    // a question's code still runs on it, or while a window's activation
    // code runs (Qt may still tell this one of the activation): it goes
    // for the program now and for good once that code has returned.
    const bool questions = e->type() == QEvent::DeferredDelete && WindowList::questionsOpen(this) > 0;
    if (e->type() == QEvent::DeferredDelete && (questions || WindowList::deletionsHeld())) {
        // Qt drops a deleteLater while it takes one to be pending; this one
        // is not done, so the one to come after must count.
        d_ptr->deleteLaterCalled = false;
        if (questions)
            WindowList::deleteAfterQuestions(this);
        else
            WindowList::deleteWhenReleased(this);
        if (!m_closed)
            forgetOnClose();
        hide();
        return true;
    }
    // An activation the window system sent before the window hid (the
    // popup of the Hide All that hid it closing) comes late: a hidden
    // window is no front window, and its menus stay hidden.
    if (e->type() == QEvent::WindowActivate && !m_closed && isVisible()) {
        const DeletionHold hold;
        const EventDelivery delivery("an activation");
        systemActivated();
    }
    // Minimising or restoring a window changes whether the application
    // window must stand in for it.
    if (e->type() == QEvent::WindowStateChange) {
        if (isMinimized())
            WindowList::visibilityLost();
        WindowList::visibilityChanged();
    }
    return QWidget::event(e);
}

// ---- Showing ---------------------------------------------------------------

namespace {

// Before w first shows: a window the program placed is fitted as
// placeWindow fits it, size and place; one the window manager is to place
// is only made no larger than its screen (down to its minimum), so the
// manager finds it room there.
void fitBeforeShowing(Window &w)
{
    if (w.testAttribute(Qt::WA_Moved)) {
        placeWindow(w, w.Top(), w.Left(), w.Resizable(), w.Width(), w.Height());
        return;
    }
    const QScreen *on = w.screen();
    if (!w.Resizable() || !on)
        return;
    const QRect screen = on->availableGeometry();
    const QMargins sides = frameSidesOf(w);
    const int bar = w.height() - w.Height();
    const int width = std::max(std::min(w.Width(), screen.width() - sides.left() - sides.right()), w.minimumWidth());
    const int height = std::max(std::min(w.Height(), screen.height() - titleBarHeightOf(w) - bar - sides.bottom()),
                                w.minimumHeight() - bar);
    if (width != w.Width() || height != w.Height())
        w.setSize(width, height);
}

// A window manager frames a window as it shows it: once the window is
// exposed and its frame's sides are known, a frame the
// program could only guess at before (the first window framed, or none
// framed since) or that the manager put past the screen's edge is brought
// back wholly on the screen; so is a shown window the program resizes
// (keepOnScreen). Queued: the window system is still delivering its
// event. Without a window manager (offscreen) there is no frame to keep.
class FrameOnScreen : public QObject {
public:
    explicit FrameOnScreen(Window &w) : QObject(&w), m_window(&w)
    {
        setObjectName(QStringLiteral("frameOnScreen"));
        w.windowHandle()->installEventFilter(this);
    }
    static FrameOnScreen *of(Window &w)
    {
        return static_cast<FrameOnScreen *>(w.findChild<QObject *>(QStringLiteral("frameOnScreen"), Qt::FindDirectChildrenOnly));
    }
    void shown() { m_held = false; }

    void keepOnScreen()
    {
        Window *w = m_window;
        if (m_placing || !w || !w->isVisible() || !w->screen()
            || QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        const QRect frame = frameOnScreen(*w);
        if (frame == w->geometry() || w->screen()->availableGeometry().contains(frame))
            return;
        m_placing = true; // its own resize asks again
        placeWindow(*w, w->Top(), w->Left(), w->Resizable(), w->Width(), w->Height());
        m_placing = false;
    }

protected:
    // The manager may tell the frame's sides only after the window shows:
    // until it has, each event of the shown window looks again.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *native = static_cast<QWindow *>(watched);
        if (!m_held && event->type() != QEvent::Hide && native->isExposed()
            && (!native->frameMargins().isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))) {
            m_held = true;
            QMetaObject::invokeMethod(this, [this] { keepOnScreen(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<Window> m_window;
    bool m_held = false;    // this show's frame was looked at
    bool m_placing = false; // keepOnScreen is placing the window
};

} // namespace

bool Window::wantsMenuBar() const
{
    return m_frame == FrameDocument && m_menuBarVisible && !m_drawerHost && !parentWidget()
        && windowModality() == Qt::NonModal;
}

void Window::ensureQtMenuBar()
{
    if (m_qtMenuBar || !wantsMenuBar() || !menuBar())
        return;
    const int contentHeight = Height();
    m_qtMenuBar = new QMenuBar(this);
    m_renderer = new MenuRenderer(menuBar(), m_qtMenuBar);
    m_barHeight = m_qtMenuBar->sizeHint().height();
    m_qtMenuBar->show();
    // The bar adds to the window, also to one of fixed size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width(), contentHeight + m_barHeight);
    applySizeLimits();
    layoutChildren();
    // Placed to fit its screen before it had the bar, the window would now
    // reach the bar's height past the screen's bottom.
    placeWindow(*this, Top(), Left());
}

void Window::Show()
{
    ensureOpened();
    if (m_closed)
        return;
    if (m_drawerHost) {
        glueToHost();
        show();
        return;
    }
    ensureQtMenuBar();
    if (!isVisible() && !parentWidget())
        fitBeforeShowing(*this);
    if (isMinimized())
        showNormal();
    else
        show();
    activateNow();
}

void Window::activateNow()
{
    // The offscreen platform (tests) has no stacking and says so on raise().
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    // The activation code runs as when the window system activates the
    // window: a caller showing several windows in turn, or a step after a
    // drawer took the keys, finds the window active and none deleted by a
    // question asked in between.
    const DeletionHold hold;
    const EventDelivery delivery("a show");
    systemActivated();
}

void Window::Hide()
{
    const bool opening = !isVisible();
    hide();
    // A window still opening may ask before it first shows (the database
    // window asks for its file so): hidden meanwhile, it takes its dialogs
    // out of sight as a shown window does (noteHidden), where Qt sends no
    // hide event.
    if (opening && !m_closed && WindowList::questionsOpen(this) > 0)
        endOpenDialogs(this);
}

bool Window::Close()
{
    if (m_closed)
        return true;
    return close();
}

void Window::showEvent(QShowEvent *e)
{
    const EventDelivery delivery("a show");
    QWidget::showEvent(e);
    if (e->spontaneous() || m_closed)
        return;
    if (m_toldRatio == 0)
        m_toldRatio = devicePixelRatioF();
    if (QWindow *native = windowHandle(); native && !m_screenFollowed) {
        m_screenFollowed = true;
        connect(native, &QWindow::screenChanged, this, [this] { checkScaleSoon(); });
    }
    if (windowHandle() && !parentWidget() && !m_drawerHost) {
        FrameOnScreen *frame = FrameOnScreen::of(*this);
        (frame ? frame : new FrameOnScreen(*this))->shown();
    }
    CaptionFit::fitAll(m_surface);
    for (const QPointer<Window> &d : m_drawers) {
        if (d && d->m_hiddenWithHost) {
            d->m_hiddenWithHost = false;
            d->glueToHost();
            d->show();
        }
    }
    WindowList::visibilityChanged();
}

void Window::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous() || m_closed)
        return;
    noteHidden();
}

void Window::noteHidden()
{
    if (m_modalLoop)
        m_modalLoop->quit();
    for (const QPointer<Window> &d : m_drawers) {
        if (d && d->isVisible()) {
            d->m_hiddenWithHost = true;
            d->hide();
        }
    }
    // What asks over the window goes out of sight with it, ending as
    // cancelled: answered over a window the user no longer sees, it would
    // act there unseen (Dialogs brings back a message that only informs).
    for (Window *sheet : WindowList::ownedSheets(this)) {
        if (sheet->isVisible())
            sheet->hide();
    }
    if (WindowList::questionsOpen(this) > 0)
        endOpenDialogs(this);
    leaveKeys();
    leaveFront(true);
    WindowList::moveBehindVisible(this);
    // With no window left in sight the bare bar shows, whichever window
    // the system held active (Hide All hides the active one among others).
    if (!FrontVisibleWindow())
        hideWindowMenus();
    WindowList::visibilityLost();
    WindowList::visibilityChanged();
}

void Window::closeEvent(QCloseEvent *e)
{
    if (m_closed) {
        e->accept();
        return;
    }
    bool refuse = false;
    guardedEvent([&] { refuse = Event_CancelClose(Application::isQuitting()); });
    if (!refuse)
        guardedEvent([&] { refuse = Event_Close(); });
    if (refuse) {
        e->ignore();
        return;
    }
    forgetOnClose();
    e->accept();
}

bool Window::refusesQuit()
{
    bool refuse = false;
    if (!m_closed)
        guardedEvent([&] { refuse = Event_CancelClose(true); });
    return refuse;
}

void Window::forgetOnClose()
{
    m_closed = true;
    // Drawers and sheets belong to their window and go with it.
    for (const QPointer<Window> &d : std::vector<QPointer<Window>>(m_drawers)) {
        if (d && !d->m_closed && !d->close())
            d->hide();
    }
    for (Window *sheet : WindowList::ownedSheets(this)) {
        if (!sheet->m_closed && !sheet->close())
            sheet->hide();
    }
    leaveFront(false);
    WindowList::forget(this);
    if (m_drawerHost) {
        auto &siblings = m_drawerHost->m_drawers;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (m_modalLoop)
        m_modalLoop->quit();
    if (WindowList::questionsOpen(this) > 0)
        endOpenDialogs(this);
    EventDelivery::dropWaiting(this);
    WindowList::visibilityLost();
    WindowList::visibilityChanged();
}

void Window::runModalLoop()
{
    EventDelivery::refuseNestedLoop("A window shown modally");
    // The loop is a question of the window it serves: neither goes under it.
    const QuestionScope question(this, m_owner);
    QPointer<Window> self(this);
    if (auto hook = WindowList::modalHook()) {
        hook(this);
    } else if (isVisible() && !m_closed) {
        QEventLoop loop;
        m_modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (self)
            self->m_modalLoop = nullptr;
    }
    if (self && !self->isVisible())
        self->setWindowModality(Qt::NonModal);
}

void Window::ShowModal()
{
    ensureOpened();
    if (m_closed)
        return;
    Window *active = WindowList::active();
    if (!m_owner && active != this)
        m_owner = active;
    const DrawerKeys::Return keysBack;
    setWindowModality(Qt::ApplicationModal);
    Show();
    runModalLoop();
}

void Window::showAsSheet(Window *parent)
{
    m_owner = parent;
    if (parentWidget() != parent)
        setParent(parent, Qt::Dialog);
    setWindowModality(Qt::WindowModal);
    const QRect host = parent->geometry();
    moveOnScreen(QPoint(host.x() + (host.width() - width()) / 2, host.y() + parent->m_barHeight), host);
    Show();
}

// Drawers and sheets stand where their window puts them, but never off the
// screen: they have no title bar to pull them back by.
void Window::moveOnScreen(const QPoint &wanted, const QRect &host)
{
    const QSize outer = frameGeometry().size();
    const ScreenPlacement fitted =
        placementWhollyOnScreen({wanted.y(), wanted.x(), outer.width(), outer.height()}, host);
    move(fitted.left, fitted.top);
}

void Window::ShowModalWithin(Window *parent)
{
    // A window first shown within parent opens knowing its owner, so its
    // Event_Open can read the window it serves.
    if (!m_opened && parent && parent != this)
        m_owner = parent;
    ensureOpened();
    if (m_closed)
        return;
    if (!parent || parent == this) {
        ShowModal();
        return;
    }
    const DrawerKeys::Return keysBack;
    showAsSheet(parent);
    runModalLoop();
}

void Window::ShowWithin(Window *parent, int edge)
{
    // A window first shown within parent opens knowing its owner, so its
    // Event_Open can read the window it serves.
    if (!m_opened && parent && parent != this)
        m_owner = parent;
    ensureOpened();
    if (m_closed)
        return;
    if (!parent || parent == this) {
        Show();
        return;
    }
    if (m_frame == FrameSheet) {
        showAsSheet(parent);
        return;
    }
    if (m_drawerHost && m_drawerHost != parent) {
        auto &old = m_drawerHost->m_drawers;
        old.erase(std::remove(old.begin(), old.end(), this), old.end());
    }
    m_drawerHost = parent;
    m_owner = parent;
    m_drawerEdge = edge;
    if (std::find(parent->m_drawers.begin(), parent->m_drawers.end(), this) == parent->m_drawers.end())
        parent->m_drawers.emplace_back(this);
    if (parentWidget() != parent)
        setParent(parent, Qt::Tool | Qt::FramelessWindowHint);
    // Shown, a drawer leaves the keys where they are (a drawer that follows
    // what its host shows must not take them from the host's list); the
    // steps that give it the focus call takeKeys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    glueToHost();
    show();
    WindowList::placeBehind(this, parent);
}

void Window::takeKeys()
{
    if (m_closed || !isVisible() || !m_drawerHost || WindowList::active() != m_drawerHost)
        return;
    activateNow();
}

bool Window::holdsKeys() const
{
    return WindowList::keyDrawer() == this;
}

void Window::glueToHost()
{
    Window *host = m_drawerHost;
    if (!host)
        return;
    const QRect h = host->frameGeometry();
    const int top = host->geometry().y() + host->m_barHeight;
    int edge = m_drawerEdge;
    if (edge != EdgeBottom && edge != EdgeRight && edge != EdgeLeft) {
        // The default side is the right one, unless the screen ends there;
        // then the left one, unless the screen ends there too: then the
        // side with more room.
        const QScreen *screen = host->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const int roomRight = area.right() - h.right(), roomLeft = h.left() - area.left();
        const bool fitsRight = !screen || roomRight >= width();
        const bool fitsLeft = screen && roomLeft >= width();
        edge = fitsRight || (!fitsLeft && roomRight >= roomLeft) ? EdgeRight : EdgeLeft;
    }
    switch (edge) {
    case EdgeBottom: moveOnScreen(QPoint(h.x() + (h.width() - width()) / 2, h.bottom() + 1), h); break;
    case EdgeLeft: moveOnScreen(QPoint(h.x() - width(), top), h); break;
    default: moveOnScreen(QPoint(h.right() + 1, top), h); break;
    }
}

// ---- Layout ----------------------------------------------------------------

int Window::Left() const
{
    return geometry().x();
}

int Window::Top() const
{
    return geometry().y();
}

int Window::Width() const
{
    return width();
}

int Window::Height() const
{
    return height() - m_barHeight;
}

void Window::setLeft(int left)
{
    const QRect g = geometry();
    setGeometry(left, g.y(), g.width(), g.height());
}

void Window::setTop(int top)
{
    const QRect g = geometry();
    setGeometry(g.x(), top, g.width(), g.height());
}

void Window::moveTo(int left, int top)
{
    setGeometry(QRect(QPoint(left, top), size()));
}

void Window::setSize(int width, int height)
{
    resizeByCode(width, height, nullptr);
}

void Window::setPlace(int left, int top, int width, int height)
{
    const QPoint at(left, top);
    resizeByCode(width, height, &at);
}

// The size (and, given at, the place) asked for by code; a window never
// moved keeps its place for the window manager to choose.
void Window::resizeByCode(int width, int height, const QPoint *at)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const bool wasByCode = m_resizingByCode;
    m_resizingByCode = true;
    const QSize before = size();
    m_codeSize = QSize(std::max(0, width), std::max(0, height) + m_barHeight);
    if (at)
        setGeometry(QRect(*at, m_codeSize));
    else
        resize(m_codeSize);
    m_resizingByCode = wasByCode;
    applySizeLimits();
    layoutChildren();
    applyAnchors();
    // Qt keeps a hidden window's resize until it shows; the window hears of
    // a resize by code at once, and only once.
    if (m_opened && !isVisible() && size() != before) {
        setAttribute(Qt::WA_PendingResizeEvent, false);
        raiseResizeEvents(false);
    }
    if (FrameOnScreen *frame = FrameOnScreen::of(*this); frame && size() != before)
        frame->keepOnScreen();
}

void Window::setResizable(bool resizable)
{
    m_resizable = resizable;
    applySizeLimits();
}

void Window::setMinimumContentSize(int width, int height)
{
    m_minContent = QSize(width, height);
    applySizeLimits();
}

void Window::setMaximumContentSize(int width, int height)
{
    m_maxContent = QSize(width, height);
    applySizeLimits();
}

void Window::applySizeLimits()
{
    if (!m_resizable) {
        setFixedSize(size());
        return;
    }
    setMinimumSize(m_minContent.width(), m_minContent.height() + m_barHeight);
    const int maxHeight = m_maxContent.height() >= QWIDGETSIZE_MAX - m_barHeight ? QWIDGETSIZE_MAX
                                                                                 : m_maxContent.height() + m_barHeight;
    setMaximumSize(m_maxContent.width(), maxHeight);
}

void Window::layoutChildren()
{
    if (m_qtMenuBar)
        m_qtMenuBar->setGeometry(0, 0, width(), m_barHeight);
    m_surface->setGeometry(0, m_barHeight, width(), std::max(0, height() - m_barHeight));
}

void Window::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    WindowList::visibilityChanged();
    layoutChildren();
    applyAnchors();
    for (const QPointer<Window> &d : m_drawers) {
        if (d)
            d->glueToHost();
    }
    // The window system's resizes are the user's; Qt's own (code, showing)
    // are not spontaneous.
    // (The window system's confirmation of a size set by code is code's.)
    raiseResizeEvents(e->spontaneous() && !m_resizingByCode && size() != m_codeSize);
}

void Window::raiseResizeEvents(bool byUser)
{
    if (m_inResizing || !m_opened)
        return; // Event_Resizing's own size corrections; the layout before Event_Open
    m_inResizing = true;
    guardedEvent([this] { Event_Resizing(); });
    m_inResizing = false;
    if (!byUser) {
        if (m_resizeSettle)
            m_resizeSettle->stop();
        guardedEvent([this] { Event_Resized(); });
        return;
    }
    if (!m_resizeSettle) {
        m_resizeSettle = new QTimer(this);
        m_resizeSettle->setSingleShot(true);
        m_resizeSettle->setInterval(resizeSettleMs);
        connect(m_resizeSettle, &QTimer::timeout, this, [this] {
            if (!m_closed)
                guardedEvent([this] { Event_Resized(); });
        });
    }
    m_resizeSettle->start();
}

void Window::checkScaleSoon()
{
    if (m_scaleCheckQueued || m_toldRatio == 0 || devicePixelRatioF() == m_toldRatio)
        return;
    m_scaleCheckQueued = true;
    // Not within the paint or the screen change that noticed it: what the
    // window makes again is shown by a paint of its own.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scaleCheckQueued = false;
            const qreal ratio = devicePixelRatioF();
            if (m_closed || ratio == m_toldRatio)
                return;
            m_toldRatio = ratio;
            guardedEvent([this] { Event_ScaleChanged(); });
        },
        Qt::QueuedConnection);
}

void Window::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    WindowList::visibilityChanged();
    for (const QPointer<Window> &d : m_drawers) {
        if (d)
            d->glueToHost();
    }
    if (isVisible())
        guardedEvent([this] { Event_Moved(); });
}

void Window::keyPressEvent(QKeyEvent *e)
{
    const QString key = Keyboard::keyText(*e);
    bool taken = false;
    guardedEvent([&] { taken = Event_KeyDown(key); });
    // What the window leaves, Return and Escape give to its default and
    // cancel buttons, as in any dialog (pressed alone, as there).
    if (!taken && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        guardedEvent([&] { taken = DefaultButtons::pressFor(surface(), key); });
    if (taken)
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

// ---- Controls --------------------------------------------------------------

void Window::placeControl(QWidget *control, int left, int top, int width, int height, bool lockLeft,
                          bool lockTop, bool lockRight, bool lockBottom)
{
    if (!control)
        return;
    const bool keptHidden = control->testAttribute(Qt::WA_WState_ExplicitShowHide)
        && control->testAttribute(Qt::WA_WState_Hidden);
    if (control->parentWidget() != m_surface)
        control->setParent(m_surface);
    control->setGeometry(left, top, std::max(0, width), std::max(0, height));
    if (!keptHidden)
        control->show();
    auto found = std::find_if(m_anchors.begin(), m_anchors.end(),
                              [control](const Anchor &a) { return a.control == control; });
    Anchor anchor{control, control->geometry(), control->geometry(), lockLeft, lockTop, lockRight, lockBottom};
    if (found != m_anchors.end())
        *found = anchor;
    else
        m_anchors.push_back(anchor);
    if (isVisible())
        CaptionFit::fitAll(m_surface);
}

void Window::applyAnchors()
{
    const QSize now(Width(), Height());
    const int dw = now.width() - m_anchoredSize.width();
    const int dh = now.height() - m_anchoredSize.height();
    m_anchoredSize = now;
    if (dw == 0 && dh == 0)
        return;
    for (Anchor &a : m_anchors) {
        if (!a.control)
            continue;
        if (a.control->geometry() != a.applied)
            a.intended = a.control->geometry(); // code moved it since
        QRect r = a.intended;
        if (a.lockRight) {
            if (a.lockLeft)
                r.setWidth(r.width() + dw);
            else
                r.translate(dw, 0);
        }
        if (a.lockBottom) {
            if (a.lockTop)
                r.setHeight(r.height() + dh);
            else
                r.translate(0, dh);
        }
        a.intended = r;
        a.control->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
        a.applied = a.control->geometry();
    }
}

void Window::registerControl(const QString &name, QWidget *control, int index)
{
    const QString key = name.toLower();
    if (index >= 0)
        m_controlArrays[{key, index}] = control;
    else
        m_controls[key] = control;
}

QWidget *Window::Control(const QString &name) const
{
    auto it = m_controls.find(name.toLower());
    return it == m_controls.end() ? nullptr : it->second.data();
}

QWidget *Window::Control(const QString &name, int index) const
{
    auto it = m_controlArrays.find({name.toLower(), index});
    return it == m_controlArrays.end() ? nullptr : it->second.data();
}

// ---- Menus -----------------------------------------------------------------

MenuBar *Window::menuBar() const
{
    return m_menuBar ? m_menuBar.data() : MenuDispatcher::appMenuBar();
}

void Window::setMenuBar(MenuBar *bar)
{
    m_menuBar = bar;
    if (m_renderer)
        m_renderer->setModel(menuBar());
    else if (isVisible())
        ensureQtMenuBar();
}

void Window::addMenuHandler(const QString &name, std::function<bool()> handler)
{
    m_menuHandlers[name.toLower()] = [handler = std::move(handler)](int) { return handler(); };
}

void Window::addMenuHandler(const QString &name, std::function<bool(int)> handler)
{
    m_menuHandlers[name.toLower()] = std::move(handler);
}

bool Window::hasMenuHandler(const QString &name) const
{
    return m_menuHandlers.count(name.toLower()) > 0;
}

std::function<bool(int)> Window::menuHandler(const QString &name) const
{
    auto it = m_menuHandlers.find(name.toLower());
    return it == m_menuHandlers.end() ? std::function<bool(int)>() : it->second;
}

void Window::runEnableMenuItems()
{
    guardedEvent([this] { Event_EnableMenuItems(); });
}

void Window::showContextualMenuAt(int x, int y)
{
    MenuItem base;
    bool show = false;
    guardedEvent([&] { show = Event_ConstructContextualMenu(&base, x, y); });
    if (!show || base.Count() == 0)
        return;
    QPointer<Window> self(this);
    MenuItem *hit = MenuRenderer::popUp(&base, m_surface->mapToGlobal(QPoint(x, y)), this);
    // A window gone meanwhile (or a drawer whose host went) takes no item:
    // it would act out of the user's sight.
    if (!hit || !self || !MenuOwnerWatch::shown(this))
        return;
    bool acted = false;
    guardedEvent([&] { acted = Event_ContextualMenuAction(hit); });
    if (!acted)
        MenuDispatcher::reportDeadCommand(hit);
}

// ---- Drops -----------------------------------------------------------------

void Window::AcceptTextDrop()
{
    m_acceptText = true;
    m_surface->setAcceptDrops(true);
}

void Window::AcceptPictureDrop()
{
    m_acceptPictures = true;
    m_surface->setAcceptDrops(true);
}

void Window::AcceptFileDrop()
{
    m_acceptFiles = true;
    m_surface->setAcceptDrops(true);
}

void Window::AcceptFileDrop(const QString &typeName)
{
    AcceptFileDrop();
    if (!m_fileDropTypes.contains(typeName, Qt::CaseInsensitive))
        m_fileDropTypes.append(typeName);
}

bool Window::acceptsDrop(const QMimeData *data) const
{
    if (!data)
        return false;
    // A drop is judged by its first item: a file of a type not taken is refused.
    // A drag source may offer a list of addresses it no longer serves (one that
    // quit): offered but empty is nothing to take.
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    if (!m_fileDropTypes.isEmpty() && !urls.isEmpty() && urls.first().isLocalFile()) {
        const FileType *t = FileTypeSet::Registered().Match(urls.first().toLocalFile());
        return m_acceptFiles && t && m_fileDropTypes.contains(t->Name, Qt::CaseInsensitive);
    }
    return (m_acceptText && data->hasText()) || (m_acceptPictures && data->hasImage())
        || (m_acceptFiles && !urls.isEmpty());
}
