/*
 * Keeps a QTabBar and a stack of equally sized pages in step. The tab bar's current index is the
 * one record of the chosen page; when it changes, the signal handler shows that page first and
 * raises Change second. The pages fill the panel from its origin, so the tab bar is raised above
 * them again after steps that could cover it.
 */
#include "platform/TabPanel.h"

#include "platform/CaptionFit.h"
#include "platform/ControlEvents.h"
#include "platform/Exceptions.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// A page: transparent, the panel's size. It fits its captions when it shows
// (its neighbours all placed by then) and whenever one of them changes.
class TabPage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            CaptionFit::fitAll(this);
        return QWidget::event(e);
    }
};

} // namespace

TabPanel::TabPanel(const QStringList &captions, QWidget *parent) : QWidget(parent)
{
    for (int i = 0; i < captions.size(); ++i)
        m_pages.push_back(new TabPage(this));
    m_tabs = new QTabBar(this);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    for (const QString &caption : captions)
        m_tabs->addTab(caption);
    m_tabs->raise(); // over the pages, which reach up to the panel's top
    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        showChosenPage();
        ControlEvents::raise(Change);
    });
    // Adding the first tab made it current before the signal was connected, so its page has to be
    // shown by hand.
    showChosenPage();
}

int TabPanel::Value() const
{
    return m_tabs->currentIndex();
}

void TabPanel::setValue(int page)
{
    // QTabBar ignores an index out of range without a word, so it is refused here: with 3 pages, 0
    // to 2 pass.
    if (page < 0 || page >= PanelCount())
        throw OutOfBoundsException(QStringLiteral("tab panel page %1").arg(page));
    m_tabs->setCurrentIndex(page);
}

QString TabPanel::Caption(int page) const
{
    return m_tabs->tabText(page);
}

QWidget *TabPanel::page(int index) const
{
    if (index < 0 || index >= PanelCount())
        throw OutOfBoundsException(QStringLiteral("tab panel page %1").arg(index));
    return m_pages[static_cast<std::size_t>(index)];
}

void TabPanel::setTextSize(int points)
{
    ControlEvents::setTextSize(m_tabs, points);
    // A new font changes the tabs' size hint but not the panel's size, so no resizeEvent would
    // place them again.
    layoutParts();
}

void TabPanel::placeOnPage(int index, QWidget *control, int left, int top, int width, int height)
{
    QWidget *p = page(index);
    control->setParent(p);
    // From the parent's coordinates to the page's: with the panel at (20, 40), a control given
    // (50, 100) lands at (30, 60).
    control->setGeometry(left - x(), top - y(), std::max(0, width), std::max(0, height));
    CaptionFit::fit(control);
    // setParent() hides a widget, so it must be shown again; it appears once its page is the
    // chosen one.
    control->show();
    m_tabs->raise();
}

void TabPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void TabPanel::layoutParts()
{
    const QSize tabs = m_tabs->sizeHint();
    // Centred: in a panel 400 wide, tabs 120 wide start at 140.
    m_tabs->setGeometry((width() - tabs.width()) / 2, 0, tabs.width(), tabs.height());
    for (QWidget *p : m_pages)
        p->setGeometry(rect());
}

void TabPanel::showChosenPage()
{
    for (int i = 0; i < PanelCount(); ++i)
        m_pages[static_cast<std::size_t>(i)]->setVisible(i == m_tabs->currentIndex());
    m_tabs->raise();
}

// The frame starts at the middle of the tabs, which stand on its top edge.
void TabPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, m_tabs->height() / 2, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
