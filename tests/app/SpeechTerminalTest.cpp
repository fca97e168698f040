// Speech on a machine without a sound server, run as a child process whose
// terminal output is read: the program stays silent there, as it is
// otherwise, while the speech engine's sound client fails to connect.

#include "platform/Speech.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr char kSpoke[] = "speech started";
constexpr char kNoSpeechEngine[] = "no speech: ";

} // namespace

// The child: a record's name spoken, as a click on its line speaks it with
// "Use speech" on, and time for the engine's thread to reach for a sound
// server.
TEST(SpeechTerminal, DISABLED_SpeakWithNoSoundServer)
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        std::printf("%sQt finds no text-to-speech engine plug-in\n", kNoSpeechEngine);
        return;
    }
    if (!Speech::Say(QStringLiteral("Magellan sets sail"))) {
        std::printf("%sthe speech engine failed to start\n", kNoSpeechEngine);
        return;
    }
    QTest::qWait(2000);
    std::printf("%s\n", kSpoke);
    std::fflush(stdout);
}

TEST(SpeechTerminal, SpeechWithNoSoundServerPrintsNothing)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A server address where none listens, whatever this machine runs.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/zorv-no-sound-server"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=SpeechTerminal.DISABLED_SpeakWithNoSoundServer")});
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray said = child.readAllStandardOutput();
    if (said.contains(kNoSpeechEngine))
        GTEST_SKIP() << said.mid(said.indexOf(kNoSpeechEngine)).trimmed().toStdString();
    ASSERT_TRUE(said.contains(kSpoke)) << said.toStdString();
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_FALSE(printed.contains(QLatin1String("PulseAudioService"))) << printed.toStdString();
}
