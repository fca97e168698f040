// Which keys read as held: a key is down from its press to its release,
// and no longer once its release can no longer come (offscreen keys carry
// no native code to ask the window system with).

#include "KeyClosesAWindow.h"
#include "platform/Keyboard.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A shown, active window that notes what a key's own handler reads.
class Reader : public QWidget {
public:
    Reader()
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 80);
        show();
        activateWindow();
        (void)QTest::qWaitForWindowActive(this);
    }
    bool readInHandler = false;
    bool hideInHandler = false;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (hideInHandler)
            hide();
        readInHandler = Keyboard::AsyncKeyDown(Keyboard::macKeyCode(e->key()));
    }
};

class KeysLetGo : public ::testing::Test {
protected:
    void SetUp() override { Keyboard::releaseAll(); }
    void TearDown() override { Keyboard::releaseAll(); }
};

} // namespace

// A key held in a window that stays shown and active stays down; one that
// closed its window, or whose window gave the keys to another, is up.
TEST_F(KeysLetGo, AKeyIsUpOnceItsReleaseCanNoLongerCome)
{
    Reader reader;
    QTest::keyPress(reader.windowHandle(), Qt::Key_Left);
    EXPECT_TRUE(Keyboard::AsyncKeyDown(Keyboard::KeyLeft)) << "held where it was pressed";
    QTest::keyRelease(reader.windowHandle(), Qt::Key_Left);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::KeyLeft));

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right}) {
        keyClosesAWindow(key, &reader);
        EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::macKeyCode(key))) << "closed its window: " << key;
    }

    QTest::keyPress(reader.windowHandle(), Qt::Key_Tab);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::KeyTab)) << "its window gave the keys to another";
}

// A press reads as down in its own handler, even when the handler has
// hidden the window that took it.
TEST_F(KeysLetGo, APressIsDownWhileItIsHandled)
{
    for (const bool hide : {false, true}) {
        Reader reader;
        reader.hideInHandler = hide;
        QTest::keyPress(reader.windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(reader.readInHandler) << "hidden in the handler: " << hide;
    }
}
