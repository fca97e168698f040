// A drag from outside the program, for the explorer's drops under the X
// window system: a tiny window of its own that starts a drag with the
// files or the text it is given, while xdotool moves the real pointer (the
// X server's test extension) from it to the target point and releases the
// button there. The X server and the drag-and-drop protocol between the
// two programs carry the drop, as they carry a file manager's.
//
//   explorer_dragsource X Y LINGER --urls PATH... | --text TEXT
//
// X and Y are the X server's own pixels (device pixels): xdotool knows no
// other, and the source may run at another scale than the target. Each
// move waits for the target's answer to the last position. Prints
// "action N" (Qt's drop action the target answered, 0: refused) once the
// drag is over, then stays LINGER milliseconds to hand the target the
// dropped data when it asks (as a file manager does; with 0 it is gone by
// then, as a source that quits at once). A drag that cannot start (the
// pointer does not reach the source, or the press goes elsewhere) prints
// "lost: WHY" at once, with the button up again, and exits with code 3;
// code 2 for bad arguments.

#include "DevicePixels.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <functional>
#include <sys/prctl.h>

#ifdef ZORV_EXPLORER_XCB
#include <xcb/xcb.h>
#endif

namespace {

bool xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

class Source : public QWidget {
public:
    std::function<void()> pressed;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        if (pressed)
            QTimer::singleShot(0, this, pressed);
        pressed = nullptr;
    }
};

// Counts the drag target's answers (XdndStatus) to the positions the drag
// sends it. Without the X headers nothing is counted, and every move waits
// its longest.
class Answers : public QAbstractNativeEventFilter {
public:
    int count = 0;

    Answers()
    {
#ifdef ZORV_EXPLORER_XCB
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t *c = x11->connection();
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 10, "XdndStatus"), nullptr);
            m_status = reply ? reply->atom : 0;
            std::free(reply);
        }
#endif
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
#ifdef ZORV_EXPLORER_XCB
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (m_status && type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE
            && reinterpret_cast<const xcb_client_message_event_t *>(event)->type == m_status)
            ++count;
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    unsigned m_status = 0;
};

void lost(const char *why)
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    std::printf("lost: %s\n", why);
    std::fflush(stdout);
    QCoreApplication::exit(3);
}

} // namespace

int main(int argc, char **argv)
{
    // A run that ended (a finding, its X server stopped) takes its drag
    // source with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6)
        return 2;
    const QScreen *screen = QGuiApplication::primaryScreen();
    Answers answers;
    app.installNativeEventFilter(&answers);
    const QPoint target(args[1].toInt(), args[2].toInt());
    const QPoint to = DevicePixels::toLogical(target, screen);
    const int linger = args[3].toInt();
    auto *data = new QMimeData;
    if (args[4] == QLatin1String("--urls")) {
        QList<QUrl> urls;
        for (const QString &path : args.mid(5))
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
    } else if (args[4] == QLatin1String("--text")) {
        data->setText(args[5]);
    } else {
        return 2;
    }

    // The source sits in the screen's corner farthest from the target,
    // above every window and outside the window manager's placement.
    const QRect area = screen->geometry();
    const QPoint corner(to.x() < area.center().x() ? area.right() - 30 : area.left() + 6,
                        to.y() < area.center().y() ? area.bottom() - 30 : area.top() + 6);
    Source source;
    source.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                          | Qt::WindowStaysOnTopHint);
    source.setGeometry(QRect(corner, QSize(24, 24)));
    source.setStyleSheet(QStringLiteral("background: orange"));
    const auto moveTo = [](QPoint device) {
        xdotool({QStringLiteral("mousemove"), QString::number(device.x()), QString::number(device.y())});
    };

    source.pressed = [&] {
        auto *drag = new QDrag(&source);
        drag->setMimeData(data);
        // The pointer travels in a few moves, each once the target answered
        // the last one's position (or a while passed: nothing answers over
        // a window that takes no drags), then the button comes up, once the
        // final position was answered: a busy target would otherwise take
        // the drop at a position the pointer had passed.
        auto move = std::make_shared<int>(0);
        auto answersBefore = std::make_shared<int>(0);
        auto *timer = new QTimer(&source);
        timer->setInterval(20);
        auto clock = std::make_shared<QElapsedTimer>();
        QObject::connect(timer, &QTimer::timeout, &source, [=, &answers] {
            const bool answered = answers.count > *answersBefore && clock->elapsed() >= 60;
            if (*move > 0 && !answered && clock->elapsed() < (*move < 5 ? 400 : 3000))
                return;
            if (*move == 5) {
                timer->stop();
                xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
                return;
            }
            const int n = ++*move;
            *answersBefore = answers.count;
            clock->start();
            moveTo(n < 5 ? DevicePixels::fromLogical(corner + QPoint(12, 12) + (to - corner - QPoint(12, 12)) * n / 5, screen)
                         : target);
        });
        timer->start();
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        timer->stop();
        std::printf("action %d\n", int(action));
        std::fflush(stdout);
        QTimer::singleShot(linger, &app, [&app] { app.exit(0); });
    };
    source.show();
    // Once the window is on screen, the pointer comes to it; the button
    // goes down only once the source saw the pointer enter (no window
    // above it, no grab elsewhere), so a press never lands on another
    // window and stays held there.
    QTimer::singleShot(150, &source, [&] { moveTo(DevicePixels::fromLogical(source.geometry().center(), screen)); });
    auto *entered = new QTimer(&source);
    entered->setInterval(20);
    QObject::connect(entered, &QTimer::timeout, &source, [&, entered, tries = 0]() mutable {
        if (!source.pressed)
            return;
        if (source.underMouse()) {
            entered->stop();
            xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
            // The press comes to the source within a moment, or went elsewhere.
            QTimer::singleShot(2000, &source, [&] {
                if (source.pressed)
                    lost("the press did not reach the source");
            });
        } else if (++tries == 100) {
            entered->stop();
            lost("the pointer did not reach the source");
        } else if (tries % 25 == 0) {
            moveTo(DevicePixels::fromLogical(source.geometry().center(), screen));
        }
    });
    entered->start();
    return app.exec();
}
