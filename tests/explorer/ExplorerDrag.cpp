#include "ExplorerDrag.h"

#include "Explorer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include "ExplorerLog.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>

namespace {

QString sourceProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/explorer_dragsource");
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
    if (m_source) {
        if (!m_ended || m_waiting)
            return false;
        // The last drag's source is over and lingers only for its data.
        m_source->disconnect(this);
        m_source->kill();
        m_source->waitForFinished(1000);
        delete m_source;
    }
    QStringList args{QString::number(at.x()), QString::number(at.y()), QString::number(lingerMs)};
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
        return false;
    }
    m_source = source;
    m_deadline = QDateTime::currentMSecsSinceEpoch() + 20000;
    m_waiting = true;
    m_delivered = m_ended = false;
    m_action = -1;
    m_what = what;
    m_aim = aim;
    m_landedOn.clear();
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
        return false;
    }
    if (now < m_deadline)
        return true;
    // The drag is lost (a grab elsewhere, a window in the way that takes
    // no drops and never answers): the source is ended.
    m_waiting = false;
    if (m_source)
        m_source->kill();
    return false;
}

bool ExplorerDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Drop && m_waiting && watched->isWidgetType()) {
        m_delivered = true;
        if (!m_wayNoted)
            noteTheWayIn();
        m_droppedOn = static_cast<QWidget *>(watched)->window();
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
    void *frames[64];
    const int n = backtrace(frames, 64);
    char **names = backtrace_symbols(frames, n);
    if (!names)
        return;
    QStringList way;
    for (int i = 0; i < n; ++i) {
        const QString frame = QString::fromLocal8Bit(names[i]);
        if (frame.contains(QStringLiteral("Xcb")) || frame.contains(QStringLiteral("Drop")) || frame.contains(QStringLiteral("Drag")))
        {
            // A symbol the library does not export is told by its library and offset.
            QString symbol = frame.section(QLatin1Char('('), 1).section(QLatin1Char('+'), 0, 0);
            int status = 0;
            if (char *name = abi::__cxa_demangle(symbol.toLatin1().constData(), nullptr, nullptr, &status)) {
                symbol = QString::fromLatin1(name).section(QLatin1Char('('), 0, 0);
                std::free(name);
            }
            way << (symbol.isEmpty() ? frame.section(QLatin1Char('/'), -1).section(QLatin1Char(')'), 0, 0) + QLatin1Char(')') : symbol);
        }
    }
    std::free(names);
    ExplorerLog::note(QStringLiteral("the drop's way in (innermost first): ") + way.join(QStringLiteral(" <- ")));
}

// The source tells the drag is over before it goes, maybe seconds later.
void ExplorerDrag::sourceSaid()
{
    if (!m_source || m_ended)
        return;
    const QByteArray said = m_source->readAllStandardOutput().trimmed();
    if (!said.startsWith("action "))
        return;
    m_action = said.mid(7).toInt();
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
    m_what.clear();
    return line;
}
