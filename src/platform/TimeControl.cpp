#include "platform/TimeControl.h"

#include "platform/ControlEvents.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimeEdit>

namespace {

QString twoDigitsOrDashes(int v)
{
    return v < 0 ? QStringLiteral("--") : QString::number(v).rightJustified(2, QLatin1Char('0'));
}

// Qt's time editor takes typed digits only into a selected section: after a
// click, or focus coming back with the window, a cursor without selection
// swallowed every digit until an arrow key selected a section. Here the
// section at the cursor is selected, the hours when the cursor stands past
// the text (a click on the empty part, a freshly set time).
class TimeEdit : public QTimeEdit {
public:
    explicit TimeEdit(QWidget *parent) : QTimeEdit(parent) { lineEdit()->installEventFilter(this); }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QTimeEdit::focusInEvent(event);
        // Tab selects a section already; a click places the cursor after this.
        const Qt::FocusReason r = event->reason();
        if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::MouseFocusReason)
            selectSectionAtCursor();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
            selectSectionAtCursor();
        return QTimeEdit::eventFilter(watched, event);
    }

private:
    void selectSectionAtCursor()
    {
        const QLineEdit *line = lineEdit();
        if (line->hasSelectedText())
            return; // the user's own selection
        const bool pastText = line->cursorPosition() >= line->text().size();
        setSelectedSection(pastText ? HourSection : currentSection());
    }
};

} // namespace

TimeControl::TimeControl(QWidget *parent) : QWidget(parent)
{
    m_edit = new TimeEdit(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    connect(m_edit, &QTimeEdit::timeChanged, this, [this] { userChanged(); });
    showValues();
}

void TimeControl::setHours(int hours)
{
    m_hours = hours;
    showValues();
}

void TimeControl::setMinutes(int minutes)
{
    m_minutes = minutes;
    showValues();
}

void TimeControl::setSeconds(int seconds)
{
    m_seconds = seconds;
    showValues();
}

void TimeControl::setShowSeconds(bool shown)
{
    m_showSeconds = shown;
    showValues();
}

void TimeControl::setTextSize(int points)
{
    ControlEvents::setTextSize(m_edit, points);
}

QString TimeControl::shownText() const
{
    return m_edit->specialValueText().isEmpty() ? m_edit->text() : m_edit->specialValueText();
}

// A time the editor can hold is put into it; any other shows as text in the
// editor's "special value" (shown while the editor stands at its minimum).
void TimeControl::showValues()
{
    m_showing = true;
    m_edit->setDisplayFormat(m_showSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    const QTime t(m_hours, m_minutes, m_seconds);
    if (t.isValid()) {
        m_edit->setSpecialValueText(QString());
        m_edit->setTime(t);
    } else {
        QString text = twoDigitsOrDashes(m_hours) + ':' + twoDigitsOrDashes(m_minutes);
        if (m_showSeconds)
            text += ':' + twoDigitsOrDashes(m_seconds);
        m_edit->setSpecialValueText(text);
        m_edit->setTime(m_edit->minimumTime());
    }
    m_showing = false;
}

void TimeControl::userChanged()
{
    if (m_showing)
        return;
    m_edit->setSpecialValueText(QString());
    const QTime t = m_edit->time();
    m_hours = t.hour();
    m_minutes = t.minute();
    m_seconds = t.second();
}
