#include "ExplorerDrag.h"

#include "DevicePixels.h"
#include "Explorer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include "ExplorerLog.h"

namespace {

QString sourceProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/explorer_dragsource");
}

void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

// The X server's pixels of a global point in the program's logical ones.
QPoint toDevice(QPoint logical)
{
    const QScreen *screen = QGuiApplication::screenAt(logical);
    return DevicePixels::fromLogical(logical, screen ? screen : QGuiApplication::primaryScreen());
}

} // namespace

ExplorerDrag::ExplorerDrag()
{
    qApp->installEventFilter(this);
}

ExplorerDrag::~ExplorerDrag()
{
    if (m_source) {
        m_source->disconnect(this);
        m_source->kill();
        m_source->waitForFinished(2000);
    }
}

bool ExplorerDrag::available()
{
    static const bool there = QGuiApplication::platformName() == QLatin1String("xcb")
                              && QFileInfo(sourceProgram()).isExecutable()
                              && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    return there;
}

bool ExplorerDrag::start(const QStringList &urls, const QString &text, QPoint at, int lingerMs, const QString &what,
                         const QString &aim)
{
    m_notStarted.clear();
    // A drag would go to the program's widget that holds the pointer (the
    // colour dialog's screen picking, begun by a synthetic click) and be
    // lost: a real click ends the grab as a user's would, and the drag is
    // left to a later step.
    if (QWidget *grabber = QWidget::mouseGrabber()) {
        // One click, not a second one that would land elsewhere once the
        // first has ended the grab.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now > m_grabClickedAt + 2000) {
            xdotool({QStringLiteral("click"), QStringLiteral("1")});
            m_grabClickedAt = now;
        }
        m_notStarted = QStringLiteral("a real click ends the pointer grab of ") + Explorer::kindOf(grabber->window());
        return false;
    }
    if (m_source) {
        if (!m_ended || m_waiting) {
            m_notStarted = QStringLiteral("the last drag is not over");
            return false;
        }
        // The last drag's source is over and lingers only for its data.
        m_source->disconnect(this);
        m_source->kill();
        m_source->waitForFinished(1000);
        delete m_source;
    }
    const QPoint device = toDevice(at);
    QStringList args{QString::number(device.x()), QString::number(device.y()), QString::number(lingerMs)};
    if (urls.isEmpty())
        args << QStringLiteral("--text") << text;
    else
        args << QStringLiteral("--urls") << urls;
    auto *source = new QProcess(this);
    source->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(source, &QProcess::readyReadStandardOutput, this, &ExplorerDrag::sourceSaid);
    connect(source, &QProcess::finished, this, &ExplorerDrag::sourceEnded);
    source->start(sourceProgram(), args);
    if (!source->waitForStarted(5000)) {
        delete source;
        m_notStarted = QStringLiteral("the drag source did not start");
        return false;
    }
    m_source = source;
    m_startedAt = QDateTime::currentMSecsSinceEpoch();
    m_deadline = m_startedAt + 20000;
    m_waiting = true;
    m_delivered = m_ended = false;
    m_action = -1;
    m_what = what;
    m_aim = aim;
    m_aimedAt = at;
    m_offBy = 0;
    m_landedOn.clear();
    m_lostWhy.clear();
    return true;
}

bool ExplorerDrag::waiting()
{
    if (!m_waiting)
        return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A source that saw its drop taken ended maybe before the program read
    // the drop from the X server: a moment more for it.
    if (m_delivered || (m_ended && (m_action <= 0 || now > m_endedAt + 2000))) {
        m_waiting = false;
        if (!m_delivered)
            m_lostWaitMs = now - m_startedAt;
        return false;
    }
    if (now < m_deadline)
        return true;
    // The drag is lost (a window in the way that takes no drops and never
    // answers): the source is ended, and the button it may hold let go.
    m_waiting = false;
    m_lostWaitMs = now - m_startedAt;
    if (m_source) {
        m_source->kill();
        m_lostWhy = QStringLiteral("no end in 20 s, the source killed");
    }
    releaseButton();
    return false;
}

// A source killed in its drag leaves the real button down, and every click
// after it would be part of that drag.
void ExplorerDrag::releaseButton()
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool ExplorerDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Drop && m_waiting && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (!m_delivered) {
            const QPoint at = widget->mapToGlobal(static_cast<QDropEvent *>(event)->position().toPoint());
            m_offBy = (at - m_aimedAt).manhattanLength();
        }
        m_delivered = true;
        if (!m_wayNoted)
            noteTheWayIn();
        m_droppedOn = widget->window();
        m_landedOn = Explorer::kindOf(m_droppedOn);
    }
    return false;
}

// The first drop of a run notes the frames it came through: Qt's xcb
// plugin taking the drag-and-drop protocol's drop message, which goes on
// (and answers the source) once the program's handler returned.
void ExplorerDrag::noteTheWayIn()
{
    m_wayNoted = true;
    ExplorerLog::note(QStringLiteral("the drop's way in (innermost first): ")
                      + ExplorerLog::framesNaming({QStringLiteral("Xcb"), QStringLiteral("Drop"), QStringLiteral("Drag")}));
}

// The source tells the drag is over before it goes, maybe seconds later.
void ExplorerDrag::sourceSaid()
{
    if (!m_source || m_ended)
        return;
    const QByteArray said = m_source->readAllStandardOutput().trimmed();
    if (said.startsWith("lost: "))
        m_lostWhy = QString::fromUtf8(said.mid(6));
    else if (said.startsWith("action "))
        m_action = said.mid(7).toInt();
    else
        return;
    m_ended = true;
    m_endedAt = QDateTime::currentMSecsSinceEpoch();
}

void ExplorerDrag::sourceEnded()
{
    if (!m_source)
        return;
    sourceSaid();
    m_source->deleteLater();
    m_source = nullptr;
    if (!m_ended) {
        m_ended = true;
        m_endedAt = QDateTime::currentMSecsSinceEpoch();
    }
}

QWidget *ExplorerDrag::droppedOn() const
{
    return m_droppedOn;
}

QString ExplorerDrag::takeOutcome()
{
    if (!m_ended || m_waiting || m_what.isEmpty())
        return QString();
    const QString result = m_action > 0 ? QStringLiteral("taken") : m_action == 0 ? QStringLiteral("refused") : QStringLiteral("lost");
    const QString line = QStringLiteral("%1 aimed at %2: %3, ").arg(m_what, m_aim, result)
                         + (m_delivered ? QStringLiteral("dropped on ") + m_landedOn : QStringLiteral("no drop came"));
    // Apart from the report's key: where it went wrong, and how far off.
    m_detail = m_lostWhy.isEmpty() ? QString() : QStringLiteral(" (") + m_lostWhy + QLatin1Char(')');
    if (m_delivered && m_offBy > 2)
        m_detail += QStringLiteral(" %1 px from the point aimed at").arg(m_offBy);
    m_what.clear();
    return line;
}
