#pragma once
// The open document and menu bar the category tests work on: an empty
// document with its main timeline window, the application's menu bar (the
// category submenus live there), no saved views; a stand-in for the database
// window as the category dialog sees it, and the import window.

#include "EditorTestSupport.h"
#include "app/App.h"
#include "app/Menu.h"
#include "editors/CategoryHosts.h"
#include "import/Wical1.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "model/testwindow.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "timeline/NewTimelineW.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace CategoryTest {

// The database window as the category dialog sees it.
class WDatabase : public Window, public DatabaseCategoryHost {
public:
    QStringList received; // names handed over, in order
    void CategoryNewProcess(const QString &name) override { received << name; }
};

// The iCalendar import window.
using Wical1 = ::Wical1;

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Menu::ReleaseInstance();
        App::setMenuBar(Menu::Instance());
        RecordsModule::w_timeline.assign(1, Window::Make<NewTimelineW>());
        RecordsModule::resetToEmptyDocument();
        RecordsModule::UpdateCategoryListMenu();
        App::theFileIsChanged = false;
    }

    void TearDown() override
    {
        EditorTest::closeAllWindows();
        if (RecordsModule::tempisopened)
            App::Event_Close();
        App::wcategoriesisnewfile = false;
        RecordsModule::w_timeline.assign(1, nullptr);
        App::setMenuBar(nullptr);
        Menu::ReleaseInstance();
    }

    static NewTimelineW *mainWindow() { return RecordsModule::w_timeline[0]; }

    // Event categories 1.. with these names and colours.
    static void setEventCategories(const QStringList &names, const std::vector<Color> &colors = {})
    {
        RecordsModule::EraseCategoryListMenu();
        for (int i = 0; i < names.size(); ++i) {
            RecordsModule::Ecategorys[std::size_t(i + 1)] = names[i];
            RecordsModule::EcategoryColor[std::size_t(i + 1)] =
                std::size_t(i) < colors.size() ? colors[std::size_t(i)] : Color(Qt::black);
        }
        RecordsModule::ECategoryCount = int(names.size());
        RecordsModule::UpdateCategoryListMenu();
    }
    static void setSpanCategories(const QStringList &names)
    {
        RecordsModule::EraseCategoryListMenu();
        for (int i = 0; i < names.size(); ++i)
            RecordsModule::SCategorys[std::size_t(i + 1)] = names[i];
        RecordsModule::ScategoryCount = int(names.size());
        RecordsModule::UpdateCategoryListMenu();
    }
    static QStringList eventCategories()
    {
        QStringList names;
        for (int i = 1; i <= RecordsModule::ECategoryCount; ++i)
            names << RecordsModule::Ecategorys[std::size_t(i)];
        return names;
    }
    static QStringList spanCategories()
    {
        QStringList names;
        for (int i = 1; i <= RecordsModule::ScategoryCount; ++i)
            names << RecordsModule::SCategorys[std::size_t(i)];
        return names;
    }
    // The texts of a submenu's items, in menu order.
    static QStringList itemTexts(MenuItem *submenu)
    {
        QStringList texts;
        for (int i = 0; i < submenu->Count(); ++i)
            texts << submenu->Item(i)->Text();
        return texts;
    }
};

} // namespace CategoryTest
