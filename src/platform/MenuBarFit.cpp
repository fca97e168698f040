#include "platform/MenuBarFit.h"

#include "platform/Window.h"

#include <QEvent>
#include <QMenuBar>
#include <QPointer>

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
            m_window->setMinimumContentSize(std::max(m_minWidth, m_bar->sizeHint().width()), m_minHeight);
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
