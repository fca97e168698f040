#pragma once
// A started application for the tests of start-up, placements, preferences
// and the reset: the start routine has run (menu bar, file types, commands),
// no document is open, and no preferences file or timeline database
// exists unless a test writes one. Every window the
// test leaves, the main timeline windows included, is closed afterwards.

#include "TestSupport.h"
#include "app/App.h"
#include "app/Menu.h"
#include "app/Preferences.h"
#include "app/Startup.h"
#include "model/RecordsModule.h"
#include "platform/FolderItem.h"
#include "platform/MenuDispatcher.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>


class AppStartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A program that starts has no document yet: what an earlier test
        // opened (its categories fill the menus at the first activation)
        // is gone, as in a fresh process.
        RecordsModule::resetToEmptyDocument();
        Menu::ReleaseInstance();
        Startup::_Startup();
        removePreferences();
        removeTimelineDatabase();
        App::RecentFilesNAMES.assign(1, QString());
        App::RecentFilesSTRINGS.assign(1, QString());
        App::RecentFilesCount = 0;
        App::RecentFilesMax = 10;
        App::RecentFilesIncludeMerge = true;
        App::PreferenceFolderExists = false;
        App::LoopTheWindows = false;
    }

    void TearDown() override
    {
        App::Event_Close();
        closeAllWindows();
        removePreferences();
        RecordsModule::w_timeline.assign(1, nullptr);
        MenuDispatcher::clearAppMenuHandlers();
        App::setMenuBar(nullptr);
        Menu::ReleaseInstance();
    }

    static QString preferencesPath() { return Preferences::file()->AbsolutePath(); }
    static void removePreferences() { QFile::remove(preferencesPath()); }
    // The timeline database another test made in the documents folder,
    // which start-up would find.
    static void removeTimelineDatabase()
    {
        if (const FolderItemPtr documents = SpecialFolder::Documents())
            QFile::remove(documents->Child(QStringLiteral("ZORVdatabase"))->AbsolutePath());
    }

    // The main timeline windows refuse to close outside a quit; taking them
    // out of the main place lets them go.
    static void closeAllWindows()
    {
        for (int guard = 0; Window::WindowCount() > 0 && guard < 50; ++guard) {
            Window *w = Window::WindowAt(0);
            if (auto *t = dynamic_cast<NewTimelineW *>(w))
                t->index = -1;
            w->Close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main timeline windows that exist, current or replaced.
    static std::vector<NewTimelineW *> timelineWindows()
    {
        std::vector<NewTimelineW *> found;
        for (int i = 0; i < Window::WindowCount(); ++i) {
            if (auto *t = dynamic_cast<NewTimelineW *>(Window::WindowAt(i)))
                found.push_back(t);
        }
        return found;
    }
};
