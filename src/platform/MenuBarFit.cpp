#include "platform/MenuBarFit.h"

#include "platform/Window.h"

#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

// Lives on the bar and widens the window's minimum when the bar's titles change.
class MenuBarWidthKeeper : public QObject {
public:
    MenuBarWidthKeeper(QMenuBar *bar, Window &w, int minWidth, int minHeight)
        : QObject(bar), m_bar(bar), m_window(&w), m_minWidth(minWidth), m_minHeight(minHeight)
    {
        bar->installEventFilter(this);
    }

    void apply()
    {
        if (m_window)
            m_window->setMinimumContentSize(std::max(m_minWidth, wholeTitlesWidth()), m_minHeight);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (watched == m_bar && (t == QEvent::ActionAdded || t == QEvent::ActionRemoved || t == QEvent::ActionChanged))
            apply();
        return false;
    }

private:
    // The width the shown titles take side by side, as the bar lays them
    // out. Not the bar's size hint: it counts only the titles that fit the
    // bar's present width, so a title shown while the window is narrow (a
    // menu of the window in front) was left folded or cut.
    int wholeTitlesWidth() const
    {
        const QStyle *style = m_bar->style();
        const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, m_bar);
        int width = 2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, m_bar)
                         + style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, m_bar));
        for (QAction *action : m_bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            QStyleOptionMenuItem option;
            option.initFrom(m_bar);
            option.text = action->text();
            option.menuItemType = QStyleOptionMenuItem::Normal;
            const QSize text = m_bar->fontMetrics().size(Qt::TextShowMnemonic, action->text());
            // The bar puts the spacing before each title, the first included.
            width += spacing + style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, m_bar).width();
        }
        return width;
    }

    QMenuBar *m_bar;
    QPointer<Window> m_window;
    int m_minWidth, m_minHeight;
};

} // namespace

void keepMenuBarWhole(Window &w, int minWidth, int minHeight)
{
    auto *bar = w.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) {
        w.setMinimumContentSize(minWidth, minHeight);
        return;
    }
    // findChild would take any QObject for a class without its own meta-object.
    MenuBarWidthKeeper *keeper = nullptr;
    for (QObject *child : bar->children()) {
        if (auto *found = dynamic_cast<MenuBarWidthKeeper *>(child))
            keeper = found;
    }
    if (!keeper)
        keeper = new MenuBarWidthKeeper(bar, w, minWidth, minHeight);
    keeper->apply();
}
