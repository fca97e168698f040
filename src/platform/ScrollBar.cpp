/*
 * Wraps a QScrollBar so that m_value is the value that counts: a change from code or from the user
 * goes through setValue, which clamps it, shows it in the inner bar and then runs ValueChanged.
 */
#include "platform/ScrollBar.h"

#include "platform/Application.h"

#include <QScrollBar>

#include <algorithm>

ScrollBar::ScrollBar(QWidget *parent) : QWidget(parent), m_bar(new QScrollBar(this))
{
    m_bar->setRange(0, m_maximum);
    m_bar->setTracking(true);
    QObject::connect(m_bar, &QScrollBar::valueChanged, this, [this](int v) { fromBar(v); });
}

void ScrollBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bar->setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
    m_bar->setGeometry(rect());
}

void ScrollBar::showInBar()
{
    // Changing the inner bar can emit valueChanged; the flag keeps fromBar from taking that for a
    // user's move.
    m_updating = true;
    m_bar->setRange(0, std::max(0, m_maximum));
    m_bar->setValue(m_value);
    m_updating = false;
}

void ScrollBar::setMaximum(int maximum)
{
    m_maximum = maximum;
    setValue(m_value); // a value beyond the new range comes back into it
    showInBar();
}

void ScrollBar::setValue(int value)
{
    // With a maximum of -20 the upper bound becomes 0, since std::clamp needs one not below the
    // lower.
    const int v = std::clamp(value, 0, std::max(0, m_maximum));
    if (v == m_value) {
        showInBar();
        return;
    }
    m_value = v;
    showInBar();
    if (ValueChanged)
        Application::guarded([this] { ValueChanged(); });
}

void ScrollBar::fromBar(int value)
{
    if (!m_updating)
        setValue(value);
}

int ScrollBar::LineStep() const { return m_bar->singleStep(); }
void ScrollBar::setLineStep(int step) { m_bar->setSingleStep(step); }
int ScrollBar::PageStep() const { return m_bar->pageStep(); }
void ScrollBar::setPageStep(int step) { m_bar->setPageStep(step); }
bool ScrollBar::LiveScroll() const { return m_bar->hasTracking(); }
void ScrollBar::setLiveScroll(bool live) { m_bar->setTracking(live); }
