#pragma once
// The settings window's tests run on the timeline fixture: a started program
// with the three events and three spans of f.zorv and its main timeline
// window. The window is reached the way the menus reach it.

#include "timeline/TimelineFixture.h"

#include "dialogs/Wglobalsettings.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ShapeControl.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "platform/TextField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

class SettingsFixture : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        App::wglobalsettingsisnewfile = false;
        App::theFileIsChanged = false;
        RecordsModule::NameTextLength = 18;
    }

    void TearDown() override
    {
        App::wglobalsettingsisnewfile = false;
        GraphicsModule::fontEventsize = 9;
        GraphicsModule::FontSpanSize = 10;
        GraphicsModule::fontboxsize = 10;
        GraphicsModule::fontaxis = GraphicsModule::fontnames = GraphicsModule::fontboxes = GraphicsModule::fontZORVsys;
        GraphicsModule::CinvertRED = GraphicsModule::CinvertGreen = GraphicsModule::CinvertBlue = 85;
        GraphicsModule::cinvertpercentR = GraphicsModule::cinvertpercentG = GraphicsModule::cinvertpercentb = 20;
        GraphicsModule::setInvertBands();
        RecordsModule::NameTextLength = 18;
        TimelineFixture::TearDown();
    }

    // Chooses the menu item of that name as the user would.
    static void choose(const char *item)
    {
        MenuDispatcher::choose(App::MenuBar()->Lookup(QString::fromLatin1(item)));
    }

    // The window as "global settings..." shows it.
    static Wglobalsettings *shown()
    {
        choose("globalsettings");
        return Wglobalsettings::Find();
    }

    // Presses a key at the window, through the application's key tracker.
    static void typeKey(QWidget *target, int qtKey, const QString &text, Qt::KeyboardModifiers mods = {})
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(target, &release);
    }

    // Recent-file entries "doc0" (newest) ... "doc<n-1>".
    static void setRecentFiles(int n)
    {
        App::RecentFilesNAMES.clear();
        App::RecentFilesSTRINGS.clear();
        for (int i = 0; i < n; ++i) {
            App::RecentFilesNAMES.push_back(QStringLiteral("doc%1").arg(i));
            App::RecentFilesSTRINGS.push_back(QStringLiteral("/tmp/doc%1.zorv").arg(i));
        }
        if (n == 0) {
            App::RecentFilesNAMES.assign(1, QString());
            App::RecentFilesSTRINGS.assign(1, QString());
        }
        App::RecentFilesCount = n;
        App::RecentFilesFillMenu();
    }

    static QStringList rows(const ListBox *list)
    {
        QStringList r;
        for (int i = 0; i < list->ListCount(); ++i)
            r << list->List(i);
        return r;
    }

    static QStringList recentMenu()
    {
        QStringList texts;
        for (const MenuItem *item : App::MenuBar()->LookupAll(QStringLiteral("OpenRecentFiles")))
            texts << item->Text();
        return texts;
    }
};
