#pragma once
// Drops as the X window system makes them: a drag source outside the
// program (explorer_dragsource, built beside the explorer) drags files or
// text from its own window to a point on screen, the real pointer moved
// and released by xdotool, so that Qt's xcb plugin takes the drop through
// the drag-and-drop protocol and hands it to the program's handler, and
// answers the source after the handler returns. The explorer's steps wait
// while the drag travels; they go on once the program got the drop (maybe
// inside the handler's question) or the source ended. Points are the
// program's logical pixels; the source and xdotool get the X server's
// (device pixels, which differ at QT_SCALE_FACTOR 2).

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

class QProcess;
class QWidget;

class ExplorerDrag : public QObject {
public:
    ExplorerDrag();
    ~ExplorerDrag() override;

    // Whether drops go through the window system: the xcb platform, with
    // the drag source and xdotool at hand.
    static bool available();

    // Starts a drag of files (or, with urls empty, of text) to the global
    // point at; the source stays lingerMs after the drag to hand over the
    // data (0: a source gone before the target reads it). what and aim
    // describe it for the report. False, with the reason, when no drag
    // started: the source could not, or a pointer grab of the program's was
    // ended first by a real click.
    bool start(const QStringList &urls, const QString &text, QPoint at, int lingerMs, const QString &what,
               const QString &aim);
    const QString &whyNotStarted() const { return m_notStarted; }
    // True while the steps wait for the drag: until the program got the
    // drop, the source ended, or 20 s passed.
    bool waiting();
    // Once, after a drag that brought no drop: how long the steps waited on
    // it, the explorer's and the source's time rather than the program's.
    qint64 takeLostWaitMs() { return std::exchange(m_lostWaitMs, 0); }

    // Whether the program got the drop (an event Qt delivered to a widget).
    bool delivered() const { return m_delivered; }
    // The window the drop went to, while it exists.
    QWidget *droppedOn() const;
    // The drop's line for the reach report, once, when the wait is over and
    // the source ended (what, where it was aimed, whether the target took
    // it, the window kind it landed on); else an empty text.
    QString takeOutcome();
    // What the last outcome leaves out of the report: why a drag was lost,
    // how far from the point aimed at the drop came.
    const QString &detail() const { return m_detail; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sourceSaid();
    void sourceEnded();
    void noteTheWayIn();
    void releaseButton();

    QPointer<QProcess> m_source;
    qint64 m_startedAt = 0, m_deadline = 0, m_endedAt = 0, m_lostWaitMs = 0, m_grabClickedAt = 0;
    bool m_waiting = false, m_delivered = false, m_ended = false, m_wayNoted = false;
    QString m_what, m_aim, m_landedOn, m_lostWhy, m_detail, m_notStarted;
    QPoint m_aimedAt; // global, logical
    int m_offBy = 0;  // pixels between the drop and the point aimed at
    QPointer<QWidget> m_droppedOn;
    int m_action = -1;
};
