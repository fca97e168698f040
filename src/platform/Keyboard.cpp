/*
 * Key state is built up from events and read on request. The application filter passes a key event
 * on its first arrival to note(), which updates the held keys, the modifiers and the press in
 * delivery; mouse and wheel events refresh only the modifiers. AsyncKeyDown() answers from that
 * record but checks an entry before trusting it, and drops one that fails. Losing the active state
 * empties the record, and a change of focus window thins it. keyText() stands apart and uses no
 * tracked state.
 */
#include "platform/Keyboard.h"

#include "platform/KeyArrival.h"
#include "platform/KeyboardServer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Qt keys and the program's (ANSI keyboard) codes of the same keys.
const QHash<int, int> &macCodes()
{
    // Built once, at the first lookup. Backtab shares Tab's code, since it is the same key with
    // Shift, while Return and the keypad's Enter stay apart.
    static const QHash<int, int> codes = {
        {Qt::Key_A, 0},  {Qt::Key_S, 1},  {Qt::Key_D, 2},  {Qt::Key_F, 3},  {Qt::Key_H, 4},
        {Qt::Key_G, 5},  {Qt::Key_Z, 6},  {Qt::Key_X, 7},  {Qt::Key_C, 8},  {Qt::Key_V, 9},
        {Qt::Key_B, 11}, {Qt::Key_Q, 12}, {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15},
        {Qt::Key_Y, 16}, {Qt::Key_T, 17}, {Qt::Key_1, 18}, {Qt::Key_2, 19}, {Qt::Key_3, 20},
        {Qt::Key_4, 21}, {Qt::Key_6, 22}, {Qt::Key_5, 23}, {Qt::Key_Equal, 24}, {Qt::Key_9, 25},
        {Qt::Key_7, 26}, {Qt::Key_Minus, 27}, {Qt::Key_8, 28}, {Qt::Key_0, 29},
        {Qt::Key_BracketRight, 30}, {Qt::Key_O, 31}, {Qt::Key_U, 32}, {Qt::Key_BracketLeft, 33},
        {Qt::Key_I, 34}, {Qt::Key_P, 35}, {Qt::Key_Return, Keyboard::KeyReturn}, {Qt::Key_L, 37},
        {Qt::Key_J, 38}, {Qt::Key_Apostrophe, 39}, {Qt::Key_K, 40}, {Qt::Key_Semicolon, 41},
        {Qt::Key_Backslash, 42}, {Qt::Key_Comma, 43}, {Qt::Key_Slash, 44}, {Qt::Key_N, 45},
        {Qt::Key_M, 46}, {Qt::Key_Period, 47}, {Qt::Key_Tab, Keyboard::KeyTab},
        {Qt::Key_Backtab, Keyboard::KeyTab}, {Qt::Key_Space, Keyboard::KeySpace},
        {Qt::Key_QuoteLeft, 50}, {Qt::Key_Backspace, Keyboard::KeyDelete},
        {Qt::Key_Escape, Keyboard::KeyEscape}, {Qt::Key_Enter, Keyboard::KeyEnter},
        {Qt::Key_Home, 115}, {Qt::Key_PageUp, 116}, {Qt::Key_Delete, 117}, {Qt::Key_End, 119},
        {Qt::Key_PageDown, 121}, {Qt::Key_Left, Keyboard::KeyLeft}, {Qt::Key_Right, Keyboard::KeyRight},
        {Qt::Key_Down, Keyboard::KeyDown}, {Qt::Key_Up, Keyboard::KeyUp},
    };
    return codes;
}

// Masks out the other flags an event may carry, such as the keypad's.
const Qt::KeyboardModifiers trackedModifiers
    = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The modifier a modifier key stands for; none for other keys.
Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_Meta: return Qt::MetaModifier;
    default: return Qt::NoModifier;
    }
}

} // namespace

Keyboard &Keyboard::tracker()
{
    static Keyboard *instance = new Keyboard; // lives as long as the application
    return *instance;
}

void Keyboard::install()
{
    if (auto *app = QCoreApplication::instance()) {
        // Taking the filter off first, and the unique connection below, keep a repeated install()
        // from handling an event or a focus change twice.
        app->removeEventFilter(&tracker());
        app->installEventFilter(&tracker());
    }
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::focusWindowChanged, &tracker(), &Keyboard::forgetUnconfirmable,
                         Qt::UniqueConnection);
}

int Keyboard::macKeyCode(int qtKey)
{
    return macCodes().value(qtKey, -1);
}

bool Keyboard::AsyncKeyDown(int macCode)
{
    Keyboard &k = tracker();
    const auto held = k.m_held.constFind(macCode);
    if (held == k.m_held.cend())
        return false;
    // The address alone proves nothing, as a later event may be built at the same place; it counts
    // only while that very delivery is the innermost one.
    if (k.m_pressing == macCode && k.m_pressEvent && KeyArrival::underDelivery() == k.m_pressEvent)
        return true;
    if (stillHeld(*held))
        return true;
    // Dropped so that later questions end at the lookup above and no longer reach the server.
    k.m_held.erase(held);
    return false;
}

bool Keyboard::stillHeld(const Press &press)
{
    // 0 means the event had no code, and the keymap has 256 bits, so test() would throw for a
    // larger one. Without an answer from the server, the window decides.
    if (press.nativeCode > 0 && press.nativeCode < 256) {
        if (const std::optional<std::bitset<256>> down = KeyboardServer::keysDown())
            return down->test(press.nativeCode);
    }
    // With no window to judge by, the key stays held until its release or releaseAll().
    if (!press.inWindow)
        return true;
    // The QPointer turns null when the window is destroyed, so a gone window and a hidden one both
    // read as let go.
    const auto *window = qobject_cast<const QWindow *>(press.window.data());
    return window && window->isVisible();
}

void Keyboard::forgetUnconfirmable()
{
    const bool canAsk = KeyboardServer::available();
    for (auto held = m_held.begin(); held != m_held.end();) {
        const bool confirmable = canAsk && held->nativeCode > 0;
        // erase() returns the next entry, so the walk goes on without stepping over one. Keys
        // pressed outside a window stay, as a change of window says nothing about them.
        held = confirmable || !held->inWindow ? std::next(held) : m_held.erase(held);
    }
}

bool Keyboard::AsyncShiftKey()
{
    return tracker().m_modifiers & Qt::ShiftModifier;
}

bool Keyboard::AsyncCommandKey()
{
    return tracker().m_modifiers & Qt::ControlModifier;
}

bool Keyboard::AsyncOptionKey()
{
    return tracker().m_modifiers & Qt::AltModifier;
}

bool Keyboard::AsyncControlKey()
{
    return tracker().m_modifiers & Qt::MetaModifier;
}

void Keyboard::releaseAll()
{
    tracker().m_held.clear();
    tracker().m_pressEvent = nullptr;
    tracker().m_modifiers = Qt::NoModifier;
}

void Keyboard::note(const QObject *receiver, const QKeyEvent &event, bool down)
{
    // The window system reports a modifier key's own press without its
    // modifier and its release with it.
    const int key = event.key();
    m_modifiers = event.modifiers() & trackedModifiers;
    // Cleared ahead of the early returns, so a release or a modifier key also ends the press noted
    // before it.
    m_pressEvent = nullptr;
    if (const Qt::KeyboardModifier own = modifierOfKey(key); own != Qt::NoModifier) {
        // Shift going down arrives without ShiftModifier, so it is added; Shift coming up arrives
        // with it, so it is taken out.
        m_modifiers.setFlag(own, down);
        return;
    }
    // AltGr stands for none of the four tracked modifiers and is not kept as a held key either.
    if (key == Qt::Key_AltGr)
        return;
    const int code = macKeyCode(key);
    // The offset keeps Qt keys clear of the codes: "!" has no code and is Qt key 33, which is also
    // the code of the left bracket, so it is kept at 65569.
    const int slot = code >= 0 ? code : key + 0x10000;
    if (!down) {
        // A held key's repeats come as releases and presses in turn.
        if (!event.isAutoRepeat())
            m_held.remove(slot);
        return;
    }
    m_pressing = slot;
    // Set for repeats too, before the return below, so AsyncKeyDown() also answers at once while a
    // repeat is delivered. The pointer is compared, never followed.
    m_pressEvent = &event;
    // A repeat of a key forgotten meanwhile (its window went) notes it again.
    if (event.isAutoRepeat() && m_held.contains(slot))
        return;
    // The cast relies on KeyArrival::first(), which matches only widget receivers. windowHandle()
    // is null while the top-level widget has no native window, and the entry then records inWindow
    // as false.
    QWindow *window = static_cast<const QWidget *>(receiver)->window()->windowHandle();
    m_held.insert(slot, Press{event.nativeScanCode(), window, window != nullptr});
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (KeyArrival::first(watched, event))
            note(watched, *static_cast<QKeyEvent *>(event), event->type() == QEvent::KeyPress);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Corrects modifiers whose press or release went to another program.
        m_modifiers = static_cast<QInputEvent *>(event)->modifiers() & trackedModifiers;
        break;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            releaseAll();
        break;
    default:
        break;
    }
    // The filter only watches; returning true would keep the event from its receiver.
    return false;
}

QString Keyboard::keyText(const QKeyEvent &event)
{
    // These keys are settled before the event's text is looked at, so their characters do not
    // depend on what text the event carries.
    switch (event.key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    default: break;
    }
    const QString typed = event.text();
    // Codes below 32 and 127 are control characters, not typed text.
    if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127)
        return typed;
    // With Ctrl held Qt gives a control character; the program expects the key.
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(key);
        // Ctrl+W can carry character 23 as its text; it falls through to here and gives "w", or
        // "W" with Shift.
        return QString(event.modifiers() & Qt::ShiftModifier ? letter : letter.toLower());
    }
    // Qt's key values in this range equal the ASCII characters, so Ctrl+1 still gives "1". Keys
    // beyond it, such as F5, give an empty string.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key));
    return {};
}
