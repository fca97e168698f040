#pragma once
// The window base: a top-level QWidget that raises the framework's window
// events (Event_Open, Event_Activate, Event_Close, Event_MouseDown, ...) and
// keeps the framework's window model: implicit instances, the application's
// front-to-back list of open windows, hiding without closing, modal showing
// that returns when the window hides or closes, sheets and drawers.
//
// Activation follows the layer's own idea of the front window, not every
// focus change Qt reports: a window is not activated again when the focus
// comes back to it from its own dialog, sheet, colour picker or drawer, so
// that an editor keeps what the user chose there. A drawer is part of its
// host: while the drawer holds the keys the host stays the active and front
// window, keeps its menus and hears no deactivation; the drawer itself
// hears Event_Activate when it takes the keys (takeKeys, or the user's
// click) and Event_Deactivate when it gives them up.
//
// Every event is raised through Application::guarded, so a failure inside
// one reaches the unhandled-exception handler and never crosses Qt.
//
// Controls live on the window's surface, below the menu bar when the window
// shows one; their coordinates, and those of the mouse events, are the
// surface's. Width and Height are the surface's size.
//
// A window made with new and first shown by ShowWithin or ShowModalWithin
// already has its owner() in Event_Open. Resizes: Event_Resizing at each step;
// Event_Resized once a user's resize has been still for resizeSettleMs, at
// once for a resize by code (also of a hidden window).
// Event_CancelClose(quitting) is asked before Event_Close; true refuses
// without Event_Close. A window moved to a screen of another scale, or whose
// screen's scale changed, hears Event_ScaleChanged (the native window's
// screenChanged, and checkScaleSoon from the timeline's paints) and makes its
// pictures again as after a resize.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

class MenuBar;
class MenuItem;
class MenuRenderer;
class QEventLoop;
class QMenuBar;
class QMimeData;
class QPainter;
class QTimer;
class QWindow;

class Window : public QWidget {
    Q_OBJECT
public:
    // The framework's frame kind codes the program uses.
    enum FrameKind {
        FrameDocument = 0,
        FrameMovableModal = 1,
        FrameModalDialog = 2,
        FrameFloating = 3,
        FramePlainBox = 4,
        FrameSheet = 8
    };
    // The edge of its parent a drawer is held against.
    enum DrawerEdge { EdgeDefault = -1, EdgeBottom = 1, EdgeRight = 2, EdgeLeft = 3 };

    Window();
    ~Window() override;

    // How long a user's resize must rest before Event_Resized is raised.
    static constexpr int resizeSettleMs = 150;

    // ---- Implicit instances ------------------------------------------------
    // The open implicit instance of W, made (hidden, Event_Open raised) when
    // there is none. Closing the window forgets it; the next call makes a
    // fresh one.
    template <class W> static W *InstanceOf();
    // The open implicit instance of W, or null; never makes one.
    template <class W> static W *FindOf();
    // The front-most open window of class W (implicit or not), or null.
    template <class W> static W *FindAny();
    // A new window of class W with Event_Open raised (the framework's New).
    template <class W, class... Args> static W *Make(Args &&...args);

    // ---- The application's windows ----------------------------------------
    // Open windows (shown or hidden) front to back; position 0 is the front.
    static int WindowCount();
    static Window *WindowAt(int position); // null outside the list
    // The first visible window of the list: the one menu commands go to.
    static Window *FrontVisibleWindow();
    // The top-level widget a native window shows (a window of the program,
    // a menu or a dialog), or null.
    static QWidget *widgetOf(const QWindow *window);
    // True while a document window with a menu bar is really on screen:
    // visible, not minimised, of a usable size and on a screen.
    static bool documentWindowVisible();
    bool reallyOnScreen() const;
    // Called (later, from the event loop) whenever a window shows, hides or
    // closes; the application window uses it.
    static void setVisibilityListener(std::function<void()> listener);

    // ---- Showing ----------------------------------------------------------
    void Show();       // shows, brings to the front and activates
    void Hide();       // hides; the window stays open
    bool Close();      // asks Event_Close; true when the window closed
    // Shows the window application-modal and returns when it hides or closes.
    void ShowModal();
    // Shows the window modal over parent only, as a sheet; returns when it
    // hides or closes.
    void ShowModalWithin(Window *parent);
    // A sheet window (Frame 8) shows as a sheet of parent without waiting;
    // any other becomes a drawer held against parent's edge, leaving the
    // keys where they are.
    void ShowWithin(Window *parent, int edge = EdgeDefault);
    // A shown drawer of the active window takes the keys, as the user's
    // click into it would: what the user types next lands in its focused
    // control. Its host stays the active window.
    void takeKeys();
    // This drawer holds the keys (takeKeys, or the user's click).
    bool holdsKeys() const;
    bool Visible() const { return isVisible(); }
    bool isClosed() const { return m_closed; }
    // Put out of sight by Hide (Hide All, its own command), whether it was
    // on screen then or still opening; not a window that has yet to show.
    bool keptHidden() const { return isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide); }
    // Asked of every window before a quit closes any: true when this one
    // would refuse (Event_CancelClose), so that a quit never half-closes.
    bool refusesQuit();
    // Called instead of a nested event loop whenever a window is shown
    // modally; tests drive the modal window from it and close or hide it.
    static void setModalHook(std::function<void(Window *)> hook);

    // What the system's activation of this window does: brings it to the
    // front of the list and raises Event_Activate and Event_Deactivate where
    // the front window really changed. Qt's activation events come here;
    // tests call it in place of a window manager.
    void systemActivated();
    // The window whose Event_Activate ran last and that has not been
    // deactivated since (a sheet or dialog's owner stays active with it).
    static Window *ActiveWindow();

    // ---- Layout ------------------------------------------------------------
    int Frame() const { return m_frame; }
    void setFrame(int frame) { m_frame = frame; }
    QString Title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width) { setSize(width, Height()); }
    void setHeight(int height) { setSize(Width(), height); }
    void setSize(int width, int height);
    // Left and top (and size) at once, as setLeft, setTop and setSize would
    // leave them, in one request to the window system: a shown window then
    // moves straight there. One step at a time it would stand between, and
    // at a scale of 2 each step sends back the coordinates it leaves as Qt
    // rounds them, half a point out, so that a window a manager put at an
    // odd pixel against the screen's edge would step a pixel past it.
    void moveTo(int left, int top);
    void setPlace(int left, int top, int width, int height);
    bool Resizable() const { return m_resizable; }
    void setResizable(bool resizable);
    void setMinimumContentSize(int width, int height);
    void setMaximumContentSize(int width, int height);
    bool MenuBarVisible() const { return m_menuBarVisible; }
    void setMenuBarVisible(bool visible) { m_menuBarVisible = visible; }
    Window *drawerHost() const { return m_drawerHost; }
    // The window a drawer is part of (its host, or its host's host); the
    // window itself when it is no drawer.
    Window *hostWindow() const;
    int drawerEdge() const { return m_drawerEdge; }
    Window *owner() const { return m_owner; }

    // ---- Controls ----------------------------------------------------------
    // The widget controls live on.
    QWidget *surface() const { return m_surface; }
    // Puts control on the surface at left, top with that size. The locked
    // edges keep their distance to the window's edges when it resizes: left
    // and right locked stretches the control, right alone moves it.
    void placeControl(QWidget *control, int left, int top, int width, int height, bool lockLeft = true,
                      bool lockTop = true, bool lockRight = false, bool lockBottom = false);
    // The by-name registry; index >= 0 for an element of a control array.
    void registerControl(const QString &name, QWidget *control, int index = -1);
    QWidget *Control(const QString &name) const;
    QWidget *Control(const QString &name, int index) const;

    // ---- Menus -------------------------------------------------------------
    // The bar this window uses: its own when set, else the application's.
    MenuBar *menuBar() const;
    void setMenuBar(MenuBar *bar);
    // The Qt bar showing it, when this window shows one.
    QMenuBar *qtMenuBar() const { return m_qtMenuBar; }
    // Binds a menu item name (any letter case) to a handler of this window.
    // A handler returns true when it took the command; false passes it on to
    // the application's handler. Indexed items pass their index.
    void addMenuHandler(const QString &name, std::function<bool()> handler);
    void addMenuHandler(const QString &name, std::function<bool(int)> handler);
    bool hasMenuHandler(const QString &name) const;
    // The handler bound to name; empty when there is none.
    std::function<bool(int)> menuHandler(const QString &name) const;
    // The menu enabling of this window, guarded.
    void runEnableMenuItems();

    // Builds the contextual menu through Event_ConstructContextualMenu and
    // hands the chosen item to Event_ContextualMenuAction; an item that
    // action does not take is a dead command (MenuDispatcher). x, y are
    // surface coordinates; the menu opens at that point.
    void showContextualMenuAt(int x, int y);

    // ---- Drops -------------------------------------------------------------
    void AcceptTextDrop();
    void AcceptPictureDrop();
    void AcceptFileDrop();
    // Accepts dropped files of that declared type (FileTypeSet::Registered);
    // once a type is given, a file of any type not given is refused.
    void AcceptFileDrop(const QString &typeName);
    // Whether data holds a kind this window accepts.
    bool acceptsDrop(const QMimeData *data) const;

protected:
    // The framework's window events. Handlers return true where the event
    // asks whether the window took it.
    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    // Asked first when the window is to close (appQuitting: the application
    // quits); true refuses the close, and Event_Close is not raised.
    virtual bool Event_CancelClose(bool appQuitting) { Q_UNUSED(appQuitting); return false; }
    // Asked before the window closes, from code and from the user; true
    // refuses the close.
    virtual bool Event_Close() { return false; }
    // At each step of a resize by the user (and at a resize by code).
    virtual void Event_Resizing() {}
    // Once the size has been still for resizeSettleMs after the user's
    // resize, so a drag does not rebuild at every step; at once after a
    // resize by code.
    virtual void Event_Resized() {}
    virtual void Event_Moved() {}
    // When the window's pixels a point have changed since it was shown or
    // last told (moved to a screen of another scale, or its screen's scale
    // changed): pictures made at the old ratio are to be made again.
    virtual void Event_ScaleChanged() {}
    virtual bool Event_KeyDown(const QString &key) { Q_UNUSED(key); return false; }
    // Only after a press that was taken do drag and release follow.
    virtual bool Event_MouseDown(int x, int y) { Q_UNUSED(x); Q_UNUSED(y); return false; }
    virtual void Event_MouseDrag(int x, int y) { Q_UNUSED(x); Q_UNUSED(y); }
    virtual void Event_MouseUp(int x, int y) { Q_UNUSED(x); Q_UNUSED(y); }
    virtual void Event_MouseMove(int x, int y) { Q_UNUSED(x); Q_UNUSED(y); }
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}
    // dx, dy in wheel steps; dy > 0 scrolls down.
    virtual bool Event_MouseWheel(int x, int y, int dx, int dy)
    {
        Q_UNUSED(x); Q_UNUSED(y); Q_UNUSED(dx); Q_UNUSED(dy);
        return false;
    }
    virtual void Event_DoubleClick(int x, int y) { Q_UNUSED(x); Q_UNUSED(y); }
    virtual void Event_DropObject(const QMimeData *data, int x, int y) { Q_UNUSED(data); Q_UNUSED(x); Q_UNUSED(y); }
    virtual void Event_EnableMenuItems() {}
    // Fill base with the items to offer; true shows the menu.
    virtual bool Event_ConstructContextualMenu(MenuItem *base, int x, int y)
    {
        Q_UNUSED(base); Q_UNUSED(x); Q_UNUSED(y);
        return false;
    }
    // True when the item acted: an item offered and not taken is a fault.
    virtual bool Event_ContextualMenuAction(MenuItem *hitItem) { Q_UNUSED(hitItem); return false; }
    // Draws the surface's own content, below the controls.
    virtual void Event_Paint(QPainter &painter) { Q_UNUSED(painter); }
    // Raises Event_ScaleChanged soon, from the event loop, when the ratio
    // is not the one last told. Paint handlers call it: a screen's scale
    // can change under a window that never moved.
    void checkScaleSoon();

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class WindowSurface;
    struct Anchor {
        QPointer<QWidget> control;
        QRect intended;   // where the control should be
        QRect applied;    // where it was put last (a difference means code moved it)
        bool lockLeft, lockTop, lockRight, lockBottom;
    };

    static QWidget *implicitInstance(std::type_index type);
    static void rememberInstance(std::type_index type, Window *window);
    void ensureOpened();
    void ensureQtMenuBar();
    bool wantsMenuBar() const;
    void layoutChildren();
    void applyAnchors();
    void raiseResizeEvents(bool byUser);
    void applySizeLimits();
    void runModalLoop();
    void showAsSheet(Window *parent);
    void glueToHost();
    // To wanted (the outer top-left), kept wholly on the screen of host.
    void moveOnScreen(const QPoint &wanted, const QRect &host);
    void forgetOnClose();
    void leaveFront(bool raiseDeactivate);
    friend class DrawerKeys;
    // A drawer holding the keys gives them up: it hears Event_Deactivate.
    void leaveKeys();
    // This is a drawer of host, or of one of host's drawers.
    bool isDrawerOf(const Window *host) const;
    // Raises and activates the shown window and runs its activation at
    // once, as the window system's activation would.
    void activateNow();
    static void frontFromSystemFocus();
    void resizeByCode(int width, int height, const QPoint *at);
    // Hides the application bar's window menus (MenuBar.h).
    static void hideWindowMenus();
    void noteHidden();
    void guardedEvent(const std::function<void()> &raise);

    QWidget *m_surface = nullptr;          // holds the controls and the mouse events
    QMenuBar *m_qtMenuBar = nullptr;       // shown when this is a document window
    int m_barHeight = 0;                   // the height m_qtMenuBar takes at the top
    MenuRenderer *m_renderer = nullptr;
    QPointer<MenuBar> m_menuBar;           // own bar; null uses the application's
    int m_frame = FrameDocument;
    bool m_opened = false;                 // Event_Open has run
    bool m_closed = false;                 // closed: no longer in any list
    bool m_resizable = true;
    bool m_menuBarVisible = true;
    bool m_mouseTaken = false;             // the last press was taken by Event_MouseDown
    bool m_hiddenWithHost = false;         // a drawer hidden because its host hid
    bool m_resizingByCode = false;         // setSize is running
    QSize m_codeSize{-1, -1};              // the size setSize asked for last
    bool m_inResizing = false;             // Event_Resizing is running (its own resizes raise nothing)
    QTimer *m_resizeSettle = nullptr;      // raises Event_Resized once a user's resize stops
    qreal m_toldRatio = 0;                 // the pixel ratio last told (0: not shown yet)
    bool m_scaleCheckQueued = false;       // checkScaleSoon has a check waiting
    bool m_screenFollowed = false;         // the native window's screen changes are followed
    QSize m_minContent{0, 0};
    QSize m_maxContent{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize m_anchoredSize{-1, -1};          // the surface size the anchors were last applied for
    QPointer<Window> m_owner;              // the window a sheet, modal window or drawer belongs to
    QPointer<Window> m_drawerHost;
    int m_drawerEdge = EdgeDefault;
    std::vector<QPointer<Window>> m_drawers;
    QEventLoop *m_modalLoop = nullptr;
    std::vector<Anchor> m_anchors;
    std::map<QString, QPointer<QWidget>> m_controls;               // by lower-case name
    std::map<std::pair<QString, int>, QPointer<QWidget>> m_controlArrays;
    std::map<QString, std::function<bool(int)>> m_menuHandlers;    // by lower-case name
    bool m_acceptText = false, m_acceptPictures = false, m_acceptFiles = false;
    QStringList m_fileDropTypes; // declared types of the files taken; empty: any file
};

template <class W> W *Window::FindOf()
{
    return dynamic_cast<W *>(implicitInstance(std::type_index(typeid(W))));
}

template <class W> W *Window::InstanceOf()
{
    if (W *existing = FindOf<W>())
        return existing;
    W *made = new W();
    rememberInstance(std::type_index(typeid(W)), made);
    static_cast<Window *>(made)->ensureOpened();
    return made;
}

template <class W> W *Window::FindAny()
{
    for (int i = 0; i < WindowCount(); ++i) {
        if (W *w = dynamic_cast<W *>(WindowAt(i)))
            return w;
    }
    return nullptr;
}

template <class W, class... Args> W *Window::Make(Args &&...args)
{
    W *made = new W(std::forward<Args>(args)...);
    static_cast<Window *>(made)->ensureOpened();
    return made;
}

// Gives a window class W::Instance() and W::Find() for its implicit instance.
// (Window's own templates have other names, so these need no using-lines.)
template <class W> struct ImplicitInstance {
    static W *Instance() { return Window::InstanceOf<W>(); }
    static W *Find() { return Window::FindOf<W>(); }
};
