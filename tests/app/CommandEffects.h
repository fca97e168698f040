#pragma once
// What a chosen command changed that a user meets outside the windows'
// own state (VisibleState has that): the dialogs and modal windows it
// showed, prints, launches, web pages, beeps, speech and quits, the files
// it wrote (the database, the preferences, the documents and scratch
// folders), the document's records, and the menus as their next opening
// shows them (a check mark moved, an item renamed or greyed): the front
// window's bar and the contextual menus at the points given. While it
// lives, the hooks that stand in for the printer, the desktop, the
// browser, the speaker, the quit and modal loops are its own; unexpected
// dialogs are answered as cancelled (the scripted backend's way) and
// counted, not failed.

#include "TestSupport.h"
#include "app/App.h"
#include "app/Preferences.h"
#include "model/RecordsModule.h"
#include "platform/Beep.h"
#include "platform/Application.h"
#include "platform/DragItem.h"
#include "platform/FolderItem.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/MenuRenderer.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Speech.h"
#include "platform/WebBrowser.h"
#include "platform/Window.h"

#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <memory>
#include <vector>

class CommandEffects {
public:
    CommandEffects()
    {
        m_previousFailure = ScriptedDialogs::setFailureHandler([](const QString &) {});
        PrinterSetup::setGraphicsHook([this](PrinterSetup &s) -> std::unique_ptr<PrinterGraphics> {
            ++m_events;
            return std::make_unique<RecordingPrinter>(s.Width(), s.Height(), s.HorizontalResolution(),
                                                      std::make_shared<PrintLog>());
        });
        FolderItem::setLauncher([this](const QString &) { return ++m_events, true; });
        WebBrowser::setOpener([this](const QString &) { return ++m_events, true; });
        setBeepHook([this] { ++m_events; });
        Application::setQuitHook([this] { ++m_events; });
        DragItem::setRunHook([this](const QMimeData &) { ++m_events; });
        // A modal window is shown and closed again at once: its own
        // controls are walked where it is a window state of its own.
        Window::setModalHook([this](Window *w) {
            ++m_events;
            w->Close();
            if (w->isVisible())
                w->Hide();
        });
        m_previousSpeech = Speech::setBackend(std::make_unique<CountedSpeech>(m_events));
    }
    ~CommandEffects()
    {
        Speech::setBackend(std::move(m_previousSpeech));
        Window::setModalHook(nullptr);
        DragItem::setRunHook([](const QMimeData &) {});
        Application::setQuitHook(nullptr);
        setBeepHook(nullptr);
        WebBrowser::setOpener(nullptr);
        FolderItem::setLauncher(nullptr);
        PrinterSetup::setGraphicsHook(nullptr);
        ScriptedDialogs::setFailureHandler(m_previousFailure);
    }
    CommandEffects(const CommandEffects &) = delete;
    CommandEffects &operator=(const CommandEffects &) = delete;

    // The contextual menus of window at these surface points count too.
    void watchMenusAt(Window *window, std::vector<QPoint> points)
    {
        m_menusOf = window;
        m_menuPoints = std::move(points);
    }

    // All of the above, as one value: it differs when any of it changed.
    // Without the dialogs: what a command did besides asking.
    quint64 fingerprint(bool withDialogs = true)
    {
        quint64 h = 0;
        mix(h, m_events);
        if (withDialogs)
            mix(h, quint64(ScriptedDialogs::shown().size()));
        mix(h, quint64(RecordsModule::Ecount) ^ quint64(RecordsModule::Scount) << 32);
        mix(h, App::fname);
        for (const QString &folder : {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                      TestSupport::scratchFolder()})
            mixFiles(h, folder);
        if (const FolderItemPtr preferences = Preferences::file())
            mixFile(h, preferences->AbsolutePath());
        if (MenuBar *bar = MenuDispatcher::activeMenuBar()) {
            MenuDispatcher::runEnabling(bar);
            mixMenu(h, bar);
        }
        if (m_menusOf) {
            for (const QPoint &at : m_menuPoints) {
                MenuRenderer::setPopUpHook([&h](MenuItem *base) -> MenuItem * {
                    mixMenu(h, base);
                    return nullptr;
                });
                m_menusOf->showContextualMenuAt(at.x(), at.y());
            }
            MenuRenderer::setPopUpHook(nullptr);
        }
        return h;
    }

private:
    class CountedSpeech : public SpeechBackend {
    public:
        explicit CountedSpeech(quint64 &events) : m_events(events) {}
        bool say(const QString &) override { return ++m_events, true; }
        void stop() override { ++m_events; }

    private:
        quint64 &m_events;
    };

    static void mix(quint64 &h, quint64 value) { h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
    static void mix(quint64 &h, const QString &text) { mix(h, quint64(qHash(text))); }

    // Every file below folder, by name, size and bytes.
    static void mixFiles(quint64 &h, const QString &folder)
    {
        if (folder.isEmpty())
            return;
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            mixFile(h, files.next());
    }
    static void mixFile(quint64 &h, const QString &path)
    {
        QFile f(path);
        mix(h, path);
        if (f.open(QIODevice::ReadOnly))
            mix(h, quint64(qHash(f.readAll())));
    }

    // What a menu shows: each item's text, mark, greying and whether it shows.
    static void mixMenu(quint64 &h, const MenuItem *menu)
    {
        for (int i = 0; i < menu->Count(); ++i) {
            const MenuItem *item = menu->Item(i);
            mix(h, item->Text());
            mix(h, quint64(item->Checked()) | quint64(item->Enabled()) << 1 | quint64(item->Visible()) << 2);
            mixMenu(h, item);
        }
    }

    quint64 m_events = 0;
    ScriptedDialogs::FailureHandler m_previousFailure;
    std::unique_ptr<SpeechBackend> m_previousSpeech;
    QPointer<Window> m_menusOf;
    std::vector<QPoint> m_menuPoints;
};
