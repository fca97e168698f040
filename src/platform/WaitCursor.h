#pragma once
// The wait cursor for the length of a scope (a load, a rebuild), restored
// however the scope ends: over the whole application, or over some widgets
// only, each of which then gets the cursor it is named with. Without a GUI
// application the application-wide one does nothing.

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

class WaitCursor {
public:
    WaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_set = true;
        }
    }
    // The wait cursor over each widget, and afterwards the cursor paired
    // with it (a widget gone by then is skipped).
    explicit WaitCursor(std::initializer_list<std::pair<QWidget *, Qt::CursorShape>> afterwards)
    {
        for (const auto &[widget, shape] : afterwards) {
            if (!widget)
                continue;
            widget->setCursor(Qt::WaitCursor);
            m_widgets.emplace_back(widget, shape);
        }
    }
    ~WaitCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
        for (const auto &[widget, shape] : m_widgets) {
            if (widget)
                widget->setCursor(shape);
        }
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_set = false;
    std::vector<std::pair<QPointer<QWidget>, Qt::CursorShape>> m_widgets;
};
