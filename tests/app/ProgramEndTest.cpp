// The program's end while its speech engine still speaks a long text, run
// as a child process: the process ends at once, as main ends it, and does
// not wait until the engine has made all it was given; and the files the
// user dragged out are gone though that end skips the destructors.

#include "app/Startup.h"
#include "platform/DragItem.h"
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTextToSpeech>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

constexpr char kSpeaking[] = "speaking now";
constexpr char kNoEngine[] = "no speech: ";
// Long enough that making its speech takes the engine far longer than an
// end at once may (half a minute here), as a long record's text does.
constexpr qsizetype kTextLength = 60000;
constexpr char kDraggedTo[] = "dragged to: ";

// This test program again, running only the disabled child test named.
void startChild(QProcess &child, const char *test)
{
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ProgramEnd.") + QLatin1String(test)});
}

// The child tells the parent line, then ends as main ends the program.
void sayAndEndAsMainDoes(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    Startup::Finalise();
    Startup::End(0);
}

// An engine that was started and may still be speaking, as far as the end
// of the program can tell.
class StartedSpeech : public SpeechBackend {
public:
    bool say(const QString &) override { return true; }
    void stop() override {}
    bool started() const override { return true; }
};

// The threads of this process by id, with the processor time each has
// taken in clock ticks (Linux's /proc).
std::map<QString, qint64> threadTimes()
{
    std::map<QString, qint64> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(id + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // Past the thread's name in parentheses the fields from the third
        // on: user time is the 14th, system time the 15th.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            times[id] = fields[11].toLongLong() + fields[12].toLongLong();
    }
    return times;
}

// Whether a thread not among those before has worked a twentieth of a
// second or more.
bool newThreadBusy(const std::map<QString, qint64> &before)
{
    const qint64 ticks = std::max<qint64>(1, ::sysconf(_SC_CLK_TCK) / 20);
    for (const auto &[id, time] : threadTimes()) {
        if (!before.count(id) && time >= ticks)
            return true;
    }
    return false;
}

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
    const std::map<QString, qint64> before = threadTimes();
    if (!Speech::Say(text)) {
        std::printf("%sthe speech engine failed to start\n", kNoEngine);
        return;
    }
    // The end is asked while the engine's thread makes the speech (its state
    // stays "ready" with no sound server to play it): once a thread the
    // engine started has worked for a while.
    if (!QTest::qWaitFor([&before] { return newThreadBusy(before); }, 30000)) {
        std::printf("%sno thread of the engine made speech in 30 s\n", kNoEngine);
        return;
    }
    sayAndEndAsMainDoes(QLatin1String(kSpeaking));
}

// Quit while a long text is spoken ends the process at once (it took
// minutes, the engine's destruction waiting for the whole text).
TEST(ProgramEnd, AQuitWhileALongTextIsSpokenEndsAtOnce)
{
    QProcess child;
    startChild(child, "DISABLED_EndWhileALongTextIsSpoken");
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

// The child: the events list dragged out as text (its file, Events.txt,
// written to the program's temporary folder), a record spoken, then Quit's
// end of the program as main runs it.
TEST(ProgramEnd, DISABLED_EndAfterADragAndSpeech)
{
    Speech::setBackend(std::make_unique<StartedSpeech>());
    QString dragged;
    DragItem::setRunHook([&](const QMimeData &data) {
        if (data.hasUrls())
            dragged = data.urls().first().toLocalFile();
    });
    DragItem drag(nullptr, 0, 0, 10, 10);
    drag.setText(QStringLiteral("Birth\t1900\n"), QStringLiteral("Events.txt"));
    drag.Drag();
    ASSERT_TRUE(QFileInfo::exists(dragged));
    ASSERT_TRUE(Speech::Say(QStringLiteral("Birth")));
    sayAndEndAsMainDoes(QLatin1String(kDraggedTo) + dragged);
}

// A quit after speech ends the process at once, skipping the destructors
// that remove the dragged files: the end removes them itself.
TEST(ProgramEnd, AQuitAfterSpeechLeavesNoDraggedFile)
{
    QProcess child;
    startChild(child, "DISABLED_EndAfterADragAndSpeech");
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(child.readAllStandardOutput());
    const qsizetype at = said.indexOf(QLatin1String(kDraggedTo));
    ASSERT_GE(at, 0) << said.toStdString() << child.readAllStandardError().toStdString();
    const QString path = said.mid(at + qsizetype(qstrlen(kDraggedTo))).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_TRUE(path.endsWith(QLatin1String("/Events.txt"))) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // Left behind: the program's temporary folder, two up from the file.
    if (QFileInfo::exists(path))
        QDir(QFileInfo(path).dir().absoluteFilePath(QStringLiteral(".."))).removeRecursively();
}
