#pragma once
// How the layer's controls raise their events: each event is a handler the
// window sets (empty means nobody listens), run guarded so a failure reaches
// the unhandled-exception handler and never crosses Qt. Also the font
// settings every control shares.

#include "platform/Application.h"

#include <QFont>
#include <QWidget>
#include <functional>
#include <type_traits>

namespace ControlEvents {

// Runs handler(args...) guarded; false when no handler is set.
template <class... Args> bool raise(const std::function<bool(Args...)> &handler, std::type_identity_t<Args>... args)
{
    bool taken = false;
    if (handler)
        Application::guarded([&] { taken = handler(args...); });
    return taken;
}

template <class... Args> void raise(const std::function<void(Args...)> &handler, std::type_identity_t<Args>... args)
{
    if (handler)
        Application::guarded([&] { handler(args...); });
}

// Text size in points (0 keeps the system size) and boldness of a control.
inline void setTextSize(QWidget *control, int points)
{
    QFont f = control->font();
    if (points > 0)
        f.setPointSize(points);
    control->setFont(f);
}

inline void setBold(QWidget *control, bool bold)
{
    QFont f = control->font();
    f.setBold(bold);
    control->setFont(f);
}

} // namespace ControlEvents
