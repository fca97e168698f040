#include "platform/TimeControl.h"

#include "platform/ControlEvents.h"

#include <QHBoxLayout>
#include <QTimeEdit>

namespace {

QString twoDigits(int v)
{
    return v < 0 ? QStringLiteral("--") : QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

TimeControl::TimeControl(QWidget *parent) : QWidget(parent)
{
    m_edit = new QTimeEdit(this);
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
        QString text = twoDigits(m_hours) + ':' + twoDigits(m_minutes);
        if (m_showSeconds)
            text += ':' + twoDigits(m_seconds);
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
