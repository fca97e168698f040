// The start routine: what exists when the first event runs.

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "platform/MenuDispatcher.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { forgetStartUp(); }
    void TearDown() override { forgetStartUp(); }

    static void forgetStartUp()
    {
        MenuDispatcher::clearAppMenuHandlers();
        App::setMenuBar(nullptr);
        Menu::ReleaseInstance();
        FileTypeSet::Registered().Clear();
    }
};

TEST_F(StartupTest, TheFirstEventFindsTypesBarAndCommandsButNoWindow)
{
    Startup::_Startup();

    MenuBar *bar = App::MenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, Menu::Instance());
    EXPECT_EQ(MenuDispatcher::appMenuBar(), bar) << "menu commands and keys reach the same bar";
    QStringList menus;
    for (int i = 0; i < bar->Count(); ++i)
        menus << bar->Item(i)->Name();
    EXPECT_EQ(menus, (QStringList{"UntitledMenu20", "UntitledMenu16", "UntitledMenu15", "RecordOptions",
                                  "DatabaseMenu", "TimelineOptions", "ZORVMedia", "MSpansCompair", "ListsMenu",
                                  "wMenu", "debug"}));
    for (const Startup::Binding &b : Startup::ApplicationMenuBindings())
        EXPECT_TRUE(MenuDispatcher::hasAppMenuHandler(QString::fromLatin1(b.name))) << b.name;
    EXPECT_EQ(FileTypeSet::Registered().Count(), 26);
    EXPECT_NE(FileTypes::pZORVprefs, nullptr);
    EXPECT_EQ(Window::WindowCount(), 0);

    // A second run builds nothing twice.
    Startup::_Startup();
    EXPECT_EQ(App::MenuBar(), bar);
    EXPECT_EQ(bar->Count(), 11);
    EXPECT_EQ(FileTypeSet::Registered().Count(), 26);
}

} // namespace
