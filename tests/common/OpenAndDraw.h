#pragma once
// A document opened as File > Open opens it, then everything a user sees of
// it at once: each timeline window shown, set up and painted (line and
// clock), then each saved view shown as Window View > Show View shows it.
// Every step runs guarded as an event would, and what reaches the unhandled-exception
// handler is collected instead of shown: for the damaged-document tests and
// the open-and-draw fuzz target.

#include "app/App.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "timeline/NewTimelineW.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QStringList>

namespace OpenAndDraw {

// Sets up and paints one timeline window, both of its views.
inline void draw(NewTimelineW &w)
{
    w.Show();
    w.z1ParametersHaveChanged = true;
    w.SetUpTimeline();
    for (Canvas *c : {w.CLine, w.Ccircle}) {
        if (c)
            c->grab();
    }
}

// While it lives, what reaches the unhandled-exception handler is collected
// ("Kind: message", in order) instead of shown.
class Collector {
public:
    Collector()
    {
        Application::setUnhandledExceptionHandler([this](const RuntimeException &e) {
            reached << e.kindName() + QStringLiteral(": ") + e.Message();
            return true;
        });
    }
    ~Collector() { Application::setUnhandledExceptionHandler(nullptr); }
    Collector(const Collector &) = delete;
    Collector &operator=(const Collector &) = delete;

    QStringList reached;
};

// Opens the file at path through File > Open and draws what it holds, with
// a Collector alive to take what reaches the unhandled-exception handler.
inline void openAndDraw(const QString &path)
{
    App::theFileIsChanged = false; // no save question: the last document goes
    Application::guarded([&] { App::prefileopen(1, path); });
    for (std::size_t i = 0; i < RecordsModule::w_timeline.size(); ++i) {
        if (NewTimelineW *w = RecordsModule::w_timeline[i])
            Application::guarded([w] { draw(*w); });
    }
    // Window View > Show View from the main window: each view opens in a
    // window of its own, staggered and placed, which takes the view's size,
    // range, margins, axis and stamps, is set up and painted, and is closed
    // again, so that every view of a document finds a window free.
    for (int v = 0; v < RecordsModule::wviewpointscount; ++v) {
        Application::guarded([v] {
            RecordsModule::w_timeline.at(0)->Show();
            const std::size_t before = RecordsModule::w_timeline.size();
            RecordsModule::abcDoView(v, true);
            if (RecordsModule::w_timeline.size() > before) {
                NewTimelineW &shown = *RecordsModule::w_timeline.back();
                shown.Ccircle->grab();
                shown.CLine->grab();
                shown.Close();
            }
        });
        Application::guarded([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    }
    // The paints and events the drawing asked for run now, for this document.
    Application::guarded([] { QCoreApplication::processEvents(); });
}

} // namespace OpenAndDraw
