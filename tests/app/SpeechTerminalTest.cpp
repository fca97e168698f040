// Speech on a machine without a sound server, run as a child process whose
// terminal output is read: the program stays silent there, as it is
// otherwise, while the speech engine's sound client fails to connect.

#include "platform/MessageFilter.h"
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace {

constexpr char kComplained[] = "the engine complained";
constexpr char kNoSpeechEngine[] = "no speech: ";

// The sound client's lines the engine's thread has sent so far.
std::atomic<int> &soundServerLines()
{
    static std::atomic<int> lines{0};
    return lines;
}

// Counts the sound client's lines as they arrive and keeps back none: made
// before the engine, this filter is asked first, and whether a line
// reaches the terminal is the program's own filters' answer alone.
bool countSoundServerLine(QtMsgType, const QString &message)
{
    if (message.trimmed().startsWith(QLatin1String("PulseAudioService:")))
        ++soundServerLines();
    return false;
}

} // namespace

// The child: a record's name spoken, as a click on its line speaks it with
// "Use speech" on, until the engine's thread has reached for a sound server
// and said it found none: past that line, the terminal holds all it would.
TEST(SpeechTerminal, DISABLED_SpeakWithNoSoundServer)
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        std::printf("%sQt finds no text-to-speech engine plug-in\n", kNoSpeechEngine);
        return;
    }
    const MessageFilter witness(&countSoundServerLine);
    if (!Speech::Say(QStringLiteral("Magellan sets sail"))) {
        std::printf("%sthe speech engine failed to start\n", kNoSpeechEngine);
        return;
    }
    if (QTest::qWaitFor([] { return soundServerLines() > 0; }, 60000))
        std::printf("%s\n", kComplained);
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
    // Without the engine's complaint there is nothing to keep back.
    ASSERT_TRUE(said.contains(kComplained)) << "the engine never reached for the sound server: " << said.toStdString();
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_FALSE(printed.contains(QLatin1String("PulseAudioService"))) << printed.toStdString();
}
