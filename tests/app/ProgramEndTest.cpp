// The program's end while its speech engine still speaks a long text, run
// as a child process: the process ends at once, as main ends it, and does
// not wait until the engine has made all it was given.

#include "app/Startup.h"
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr char kSpeaking[] = "speaking now";
constexpr char kNoEngine[] = "no speech: ";
// Long enough that making its speech takes the engine far longer than an
// end at once may (half a minute here), as a long record's text does.
constexpr qsizetype kTextLength = 60000;

} // namespace

// The child: a record's text of 60,000 characters spoken, as a click on
// its line speaks it, then Quit's end of the program as main runs it.
TEST(ProgramEnd, DISABLED_EndWhileALongTextIsSpoken)
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        std::printf("%sQt finds no text-to-speech engine plug-in\n", kNoEngine);
        return;
    }
    QString text;
    while (text.size() < kTextLength)
        text += QStringLiteral("The record's text is read aloud, sentence after sentence. ");
    text.truncate(kTextLength);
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

// Quit while a long text is spoken ends the process at once (it took
// minutes, the engine's destruction waiting for the whole text).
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
    // Not a speed goal but the line between the two ends: one that waits
    // for the engine takes as long as making the whole speech, one that
    // does not is over in a moment.
    const bool ended = child.waitForFinished(10000);
    if (!ended) {
        child.kill();
        child.waitForFinished(30000);
    }
    EXPECT_TRUE(ended) << "still running after its end began: waiting for the speech engine";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}
