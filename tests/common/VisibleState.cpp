/*
 * Judges whether the program's visible state changed between one call of judge and the next. An
 * event filter on the whole application notes which widgets drawn by the program were painted,
 * while fingerprint hashes focus, windows, the contents of controls and a few counters into one
 * number for judge to compare with the last. Drawn pixels enter that number only through a counter
 * that grows when a repainted widget's picture differs from the one kept. Calling fingerprint uses
 * up the noted repaints and updates the remembered focus, so it is no pure query. Addresses are
 * hashed too, so a result means something only within the same run.
 */
#include "VisibleState.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

namespace {

// Mixes one value into a running hash.
void mix(quint64 &h, quint64 value)
{
    // The old hash is shifted into the sum, so the order of values counts. A zero also moves it:
    // mixing 0 into 0 gives 0x9e3779b97f4a7c15.
    h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

void mix(quint64 &h, const QString &text)
{
    mix(h, quint64(qHash(text)));
}

// Whether the program draws w itself: a canvas or a window's surface.
bool drawnByProgram(const QWidget *w)
{
    if (dynamic_cast<const Canvas *>(w))
        return true;
    const auto *window = qobject_cast<const Window *>(w->window());
    return window && window->surface() == w;
}

// What a control holds, as its user reads it.
void mixControl(quint64 &h, QWidget *w)
{
    // Visible is bit 0 and enabled bit 1: a visible, disabled control gives 1, an enabled one 3. A
    // hidden control adds nothing more, so changes inside it count only once it shows.
    mix(h, quint64(w->isVisible()) | quint64(w->isEnabled()) << 1);
    if (!w->isVisible())
        return;
    mix(h, w->font().key());
    // The pointer a control sets over itself: an armed tool shows so alone.
    if (w->testAttribute(Qt::WA_SetCursor))
        mix(h, quint64(w->cursor().shape()) + 1);
    // The first matching kind wins. Indexes go in plus one, so "none chosen" (-1) becomes 0; a
    // combo box at index 2 of 5 items gives 3 ^ (5 << 20).
    if (auto *line = qobject_cast<QLineEdit *>(w))
        mix(h, line->text());
    else if (auto *text = qobject_cast<QTextEdit *>(w))
        mix(h, text->toHtml()); // the text with its sizes and styles
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        mix(h, plain->document()->toHtml());
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        mix(h, spin->text());
    else if (auto *label = qobject_cast<QLabel *>(w))
        mix(h, label->text());
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        mix(h, quint64(button->isChecked()) | quint64(qHash(button->text())) << 1);
    else if (auto *slider = qobject_cast<QAbstractSlider *>(w))
        mix(h, quint64(qint64(slider->value())));
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        mix(h, quint64(combo->currentIndex() + 1) ^ quint64(combo->count()) << 20);
    else if (auto *tabs = qobject_cast<QTabBar *>(w))
        mix(h, quint64(tabs->currentIndex() + 1));
    // A header is an item view as well, on the same model as its table, and would repeat the
    // table's cells.
    if (auto *view = qobject_cast<QAbstractItemView *>(w); view && !qobject_cast<QHeaderView *>(w) && view->model()) {
        const QModelIndex root = view->rootIndex();
        mix(h, quint64(view->model()->rowCount(root)) ^ quint64(view->model()->columnCount(root)) << 32);
        const QModelIndex current = view->currentIndex();
        mix(h, quint64(current.row() + 1) ^ quint64(current.column() + 1) << 32);
        // The selection's ranges, not its cells: a long list selected whole
        // is one range.
        if (QItemSelectionModel *selection = view->selectionModel()) {
            const QItemSelection ranges = selection->selection();
            mix(h, quint64(ranges.size()));
            for (qsizetype i = 0; i < std::min<qsizetype>(8, ranges.size()); ++i)
                mix(h, quint64(ranges[i].top() + 1) ^ quint64(ranges[i].bottom() + 1) << 32);
        }
        // A sort or an edit changes what the first rows say, in any column.
        for (int r = 0; r < std::min(3, view->model()->rowCount(root)); ++r) {
            // At most 3 rows of 16 columns, 48 cells, are read, however long the list.
            for (int c = 0; c < std::min(16, view->model()->columnCount(root)); ++c)
                mix(h, view->model()->index(r, c, root).data().toString());
        }
    }
}

QWidget *widgetOf(QWindow *window)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

} // namespace

VisibleState::VisibleState()
{
    // On the application object the filter sees the events of every widget, including those made
    // later.
    qApp->installEventFilter(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++m_clipboardChanges; });
}

bool VisibleState::eventFilter(QObject *watched, QEvent *event)
{
    // Rendering a widget sends it paint events too. Without m_rendering they would insert into
    // m_repainted while fingerprint is looping over it.
    if (event->type() == QEvent::Paint && !m_rendering && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (drawnByProgram(w)) {
            m_repainted.insert(w);
            // The key is a bare address; the guarded pointer beside it turns null when the widget
            // is deleted.
            m_alive.insert(w, w);
        }
    }
    return false;
}

// The pixels the program drew on w itself, without its children (whose
// hover and pressed looks are no state of the program).
quint64 VisibleState::drawnPixels(QWidget *drawn)
{
    if (drawn->width() <= 0 || drawn->height() <= 0)
        return 0;
    QImage image(drawn->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory: pixels the widget leaves unpainted would otherwise
    // make the hash differ by chance.
    image.fill(Qt::transparent);
    m_rendering = true;
    drawn->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    m_rendering = false;
    return quint64(qHashBits(image.constBits(), std::size_t(image.sizeInBytes())));
}

namespace {

// A pop-up takes the focus while it shows: the focus it left is the one
// that counts.
template <class T> T *outsidePopups(T *now, QPointer<T> &remembered, QWidget *(*windowOf)(T *))
{
    QWidget *window = now ? windowOf(now) : nullptr;
    // With focus in a field and then in a menu, the field is still returned, so opening a menu
    // leaves the hash alone. No focus at all is remembered as null.
    if (!window || window->windowType() != Qt::Popup)
        remembered = now;
    return remembered;
}

} // namespace

quint64 VisibleState::fingerprint(const std::vector<QWidget *> &windows)
{
    quint64 h = 0;
    mix(h, quint64(quintptr(outsidePopups<QWidget>(QApplication::activeWindow(), m_active, [](QWidget *w) { return w->window(); }))));
    mix(h, quint64(quintptr(outsidePopups<QWidget>(QApplication::focusWidget(), m_focus, [](QWidget *w) { return w->window(); }))));
    mix(h, quint64(quintptr(outsidePopups<QWindow>(QGuiApplication::focusWindow(), m_focusWindow, &widgetOf))));
    mix(h, quint64(App::theFileIsChanged));
    mix(h, m_clipboardChanges);
    for (int i = 0; i < Window::WindowCount(); ++i) {
        if (const Window *w = Window::WindowAt(i); w->isVisible())
            mix(h, quint64(quintptr(w)));
    }
    for (QWidget *window : windows) {
        mix(h, quint64(quintptr(window)));
        mix(h, window->windowTitle());
        mix(h, quint64(window->width()) ^ quint64(window->height()) << 32);
        // Positions can be negative: going through quint32 keeps the sign of x out of the upper
        // half, where y goes.
        mix(h, quint64(quint32(window->x())) ^ quint64(quint32(window->y())) << 32);
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // The search also descends into child windows such as dialogs; their widgets belong to
            // another window() and are left out.
            if (w->window() == window)
                mixControl(h, w);
        }
    }
    // Drawn widgets are read again only after they repainted.
    for (QWidget *w : std::as_const(m_repainted)) {
        // The null test must come first, since w may point to a deleted widget.
        if (m_alive.value(w).isNull() || !w->isVisible())
            continue;
        const quint64 pixels = drawnPixels(w);
        if (pixels != m_pixels.value(w))
            ++m_drawnChanges;
        m_pixels.insert(w, pixels);
    }
    m_repainted.clear();
    // Forgets deleted widgets, so that a new one at the same address does not inherit an old
    // picture. Erasing already yields the next entry, hence no step in the loop's head.
    for (auto it = m_alive.begin(); it != m_alive.end();) {
        if (it.value().isNull()) {
            m_pixels.remove(it.key());
            it = m_alive.erase(it);
        } else {
            ++it;
        }
    }
    mix(h, m_drawnChanges);
    return h;
}

VisibleState::Change VisibleState::judge(const std::vector<QWidget *> &windows)
{
    const quint64 state = fingerprint(windows);
    QWidget *popup = QApplication::activePopupWidget();
    const bool changed = state != m_state;
    const bool popupChanged = popup != m_popup;
    m_state = state;
    m_popup = popup;
    // A changed state outranks a changed pop-up: MenusOnly means the hash stayed equal while
    // another pop-up, or none, is now active.
    return changed ? Change::State : popupChanged ? Change::MenusOnly : Change::None;
}
