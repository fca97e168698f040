// A drag from outside the program, for the explorer's drops under the X
// window system: a tiny window of its own that starts a drag with the
// files or the text it is given, while xdotool moves the real pointer (the
// X server's test extension) from it to the target point and releases the
// button there. The X server and the drag-and-drop protocol between the
// two programs carry the drop, as they carry a file manager's.
//
//   explorer_dragsource X Y LINGER --urls PATH... | --text TEXT
//
// Prints "action N" (Qt's drop action the target answered, 0: refused)
// once the drag is over, then stays LINGER milliseconds to hand the target
// the dropped data when it asks (as a file manager does; with 0 it is gone
// by then, as a source that quits at once); exit code 2 for bad arguments,
// 3 when the drag never started.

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
    const QPoint to(args[1].toInt(), args[2].toInt());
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
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint corner(to.x() < screen.center().x() ? screen.right() - 30 : screen.left() + 6,
                        to.y() < screen.center().y() ? screen.bottom() - 30 : screen.top() + 6);
    Source source;
    source.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                          | Qt::WindowStaysOnTopHint);
    source.setGeometry(QRect(corner, QSize(24, 24)));
    source.setStyleSheet(QStringLiteral("background: orange"));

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
            const QPoint at = corner + QPoint(12, 12) + (to - corner - QPoint(12, 12)) * std::min(n, 5) / 5;
            if (n <= 5)
                xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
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
    // Once the window is on screen, the pointer comes to it and presses.
    QTimer::singleShot(150, &source, [&] {
        const QPoint at = source.geometry().center();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    });
    // A drag that never started (the press went elsewhere) ends here.
    QTimer::singleShot(15000, &source, [&] {
        if (!source.pressed)
            return;
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        std::fprintf(stderr, "explorer_dragsource: the drag did not start\n");
        app.exit(3);
    });
    return app.exec();
}
