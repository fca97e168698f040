// The program's end while its speech engine still speaks a long text, run
// as a child process: the process ends at once, as main ends it, and does
// not wait until the engine has made all it was given.

#include "app/Startup.h"
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr char kSpeaking[] = "speaking now";
constexpr char kNoEngine[] = "no speech: ";

} // namespace

// The child: a record's text of 20,000 characters spoken, as a click on
// its line speaks it, then Quit's end of the program as main runs it.
TEST(ProgramEnd, DISABLED_EndWhileALongTextIsSpoken)
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        std::printf("%sQt finds no text-to-speech engine plug-in\n", kNoEngine);
        return;
    }
    QString text;
    while (text.size() < 20000)
        text += QStringLiteral("The record's text is read aloud, sentence after sentence. ");
    text.truncate(20000);
    if (!Speech::Say(text)) {
        std::printf("%sthe speech engine failed to start\n", kNoEngine);
        return;
    }
    std::printf("%s\n", kSpeaking);
    std::fflush(stdout);
    QTest::qWait(300); // the engine's thread is making the speech by now
    Startup::Finalise();
    Startup::End(0);
}

// Quit while a long text is spoken ends the process within seconds (it
// took minutes, the engine's destruction waiting for the whole text).
TEST(ProgramEnd, AQuitWhileALongTextIsSpokenEndsAtOnce)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ProgramEnd.DISABLED_EndWhileALongTextIsSpoken")});
    ASSERT_TRUE(child.waitForStarted(30000));
    QByteArray said;
    while (!said.contains(kSpeaking) && !said.contains(kNoEngine) && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    if (said.contains(kNoEngine)) {
        child.waitForFinished(30000);
        GTEST_SKIP() << said.mid(said.indexOf(kNoEngine)).trimmed().toStdString();
    }
    ASSERT_TRUE(said.contains(kSpeaking)) << said.toStdString() << child.readAllStandardError().toStdString();
    QElapsedTimer clock;
    clock.start();
    const bool ended = child.waitForFinished(5000);
    if (!ended) {
        child.kill();
        child.waitForFinished(30000);
    }
    EXPECT_TRUE(ended) << "still running " << clock.elapsed() << " ms after its end began";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}
