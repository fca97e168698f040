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
// other, and the source may run at another scale than the target. Prints
// "action N" (Qt's drop action the target answered, 0: refused) once the
// drag is over, then stays LINGER milliseconds to hand the target the
// dropped data when it asks (as a file manager does; with 0 it is gone by
// then, as a source that quits at once). A drag that cannot start (the
// pointer does not reach the source, or the press goes elsewhere) prints
// "lost: WHY" at once, with the button up again, and exits with code 3;
// code 2 for bad arguments.

#include "DevicePixels.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <memory>
#include <functional>
#include <sys/prctl.h>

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
        // The pointer travels in a few moves, each after the protocol's
        // answer to the last had time to come, then the button comes up.
        auto moves = std::make_shared<int>(0);
        auto *timer = new QTimer(&source);
        timer->setInterval(60);
        QObject::connect(timer, &QTimer::timeout, &source, [=] {
            const int n = ++*moves;
            if (n < 5)
                moveTo(DevicePixels::fromLogical(corner + QPoint(12, 12) + (to - corner - QPoint(12, 12)) * n / 5, screen));
            else if (n == 5)
                moveTo(target);
            else if (n == 12)
                xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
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
