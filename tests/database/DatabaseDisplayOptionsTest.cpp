// The list display options sheet over the database window: its own layout,
// loaded from and written to the window's display values.

#include "DatabaseWindowFixture.h"

#include "lists/WListsDisplay.h"
#include "platform/CheckBox.h"
#include "platform/PopupMenu.h"

namespace {

// Opens the display options sheet through the window's own command and drives its controls while
// it is modal. withSheet puts a modal hook in place, runs the command and hands the sheet to the
// test's callback; the test then reads the window's fields to see what the sheet wrote back. The
// hook is shared by all windows, so it is taken out after each sheet and once more before the base
// fixture closes its windows.
class DatabaseDisplayOptions : public DatabaseWindowFixture {
protected:
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        DatabaseWindowFixture::TearDown();
    }
    void withSheet(const std::function<void(WListsDisplay &)> &act)
    {
        // The hook captures act by reference, so it must not outlive this call. A failed ASSERT
        // leaves only the lambda, and the reset below still runs.
        Window::setModalHook([&](Window *modal) {
            auto *sheet = dynamic_cast<WListsDisplay *>(modal);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->owner(), w);
            act(*sheet);
            // act may already have closed the sheet through one of its buttons.
            if (!sheet->isClosed())
                sheet->Close();
        });
        EXPECT_FALSE(w->_DatabaseDisplay_Action());
        Window::setModalHook(nullptr);
    }
};

TEST_F(DatabaseDisplayOptions, TheSheetShowsTheTextWindowBoxAndWritesTheDisplayValues)
{
    w->thetextsize = 14;
    w->thegridH = 1;
    w->thegridV = 3;
    w->FontForTextBox = true;
    withSheet([](WListsDisplay &s) {
        EXPECT_FALSE(s.CBdbtext->isHidden());
        EXPECT_TRUE(s.CBtime->isHidden());
        EXPECT_TRUE(s.CBmonthNumbers->isHidden());
        EXPECT_TRUE(s.CBdbtext->Value());
        EXPECT_EQ(s.PopupMenu2->Text(), QStringLiteral("14"));
        EXPECT_FALSE(s.CBgridH->Value());
        EXPECT_TRUE(s.CBgridV->Value());
        s.CBdbtext->setValue(false);
        s.PopupMenu2->setListIndex(0);
        s.CBgridH->setValue(true);
        s.CBgridV->setValue(false);
        s.PushButton1_Action(1);
    });
    // The same four edits were made as in the second pass below; only the button index differs, 1
    // here and 0 there.
    EXPECT_EQ(w->thetextsize, 14) << "cancel writes nothing";
    EXPECT_TRUE(w->FontForTextBox);

    withSheet([](WListsDisplay &s) {
        s.CBdbtext->setValue(false);
        s.PopupMenu2->setListIndex(0);
        s.CBgridH->setValue(true);
        s.CBgridV->setValue(false);
        s.PushButton1_Action(0);
    });
    EXPECT_FALSE(w->FontForTextBox);
    EXPECT_EQ(w->thetextsize, 10);
    EXPECT_EQ(w->thegridH, 3);
    EXPECT_EQ(w->thegridV, 1);
}

} // namespace
