// The main of every test program: an offscreen Application, HOME and the XDG
// folders inside a fresh temporary folder (so no test touches the user's
// files), dialogs answered by a script, and drags that never wait for a drop.

#include "IsolatedHome.h"
#include "TestSupport.h"
#include "platform/Application.h"
#include "platform/DragItem.h"
#include "platform/MenuDispatcher.h"
#include "platform/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
QTemporaryDir *g_home = nullptr;
}

QString TestSupport::dataPath(const QString &name)
{
    return QStringLiteral(ZORV_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

QString TestSupport::scratchFolder()
{
    return g_home->path() + QStringLiteral("/scratch");
}

qint64 TestSupport::bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    qint64 value = 0;
    while (io >> name >> value)
        if (name == "rchar:")
            return value;
    return -1;
}

// Puts the scripted dialogs in place (again, should a test have replaced
// them): an unexpected dialog fails the running test.
static void installScriptedDialogs()
{
    if (!dynamic_cast<ScriptedDialogs *>(&Dialogs::backend()))
        Dialogs::setBackend(std::make_unique<ScriptedDialogs>());
    ScriptedDialogs::setFailureHandler([](const QString &report) { ADD_FAILURE() << report.toStdString(); });
}

// A menu item chosen that no handler takes fails the running test: the
// user could choose it and nothing would happen. A test that chooses such
// an item on purpose sets its own hook, which lasts until the next test.
static void failOnDeadCommands()
{
    MenuDispatcher::setDeadCommandHook([](const MenuItem *item) {
        ADD_FAILURE() << "a chosen menu item found no command: "
                      << MenuDispatcher::commandPath(item).toStdString();
    });
}

// Each test starts with no dialogs shown and no answers queued; an answer
// the test queued and the program never asked for fails the test.
class DialogsListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        installScriptedDialogs();
        ScriptedDialogs::clear();
        failOnDeadCommands();
    }

    void OnTestEnd(const ::testing::TestInfo &) override
    {
        const QStringList left = ScriptedDialogs::pendingAnswers();
        if (!left.isEmpty())
            ADD_FAILURE() << "Dialog answers queued but never asked for: "
                          << left.join(QStringLiteral(", ")).toStdString();
        ScriptedDialogs::clear();
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("ZORV_TEST_VISIBLE"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    g_home = &home;
    TestSupport::isolateHome(home.path());
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    // A real drag would wait for a drop no test makes; tests that look at
    // what a drag carries set their own hook.
    DragItem::setRunHook([](const QMimeData &) {});
    // Appended last, so its end-of-test check runs before the result is printed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new DialogsListener);
    return RUN_ALL_TESTS();
}
