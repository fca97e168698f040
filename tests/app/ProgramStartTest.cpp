// The program as a user starts it, run as a child process: a start prints
// nothing the user did not ask for, the multimedia back end (a plug-in Qt
// loads, costly to load) waits for a sound or movie to play, and a run that
// is killed leaves nothing in the temporary folder.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What the started program wrote to both its outputs, less the lines its
// screenshot hook writes (the titles of its windows).
QString unaskedOutput(QProcess &program)
{
    QStringList kept;
    const QString all = QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    for (const QString &line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("window:")))
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// Starts the program offscreen in folder with env and waits until its
// screenshot is written, a second and a half after the start's first event:
// by then the start is over and the event loop has run. False when the
// program stopped first; ctest's timeout catches one that does neither.
bool startUntilScreenshot(QProcess &program, QProcessEnvironment env, const QString &folder)
{
    const QString shot = QDir(folder).filePath(QStringLiteral("start.png"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZORV_SCREENSHOT"), shot);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(ZORV_PROGRAM), {});
    if (!program.waitForStarted(30000))
        return false;
    while (!QFile::exists(shot) && program.state() == QProcess::Running)
        program.waitForReadyRead(100);
    return QFile::exists(shot) && program.state() == QProcess::Running;
}

} // namespace

TEST(ProgramStart, AStartPrintsNoCodecListingAndLoadsNoMultimediaBackEnd)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_MEDIA_BACKEND")); // the program's own choice
    QProcess program;
    ASSERT_TRUE(startUntilScreenshot(program, env, scratch.path()))
        << "the program did not get as far as its screenshot: " << program.errorString().toStdString();
    // The program's mappings are read while it still runs.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    program.kill();
    program.waitForFinished(30000);

    const QString output = unaskedOutput(program);
    EXPECT_FALSE(output.contains(QLatin1String("listing codecs"))) << output.toStdString();
    EXPECT_FALSE(mapped.contains("mediaplugin")) << "a multimedia back end was loaded at the start";
}

namespace {

// The files the process holds open whose path starts with prefix, as the
// system names them (" (deleted)" after a file that no longer has a name).
QStringList openFiles(qint64 pid, const QString &prefix)
{
    QStringList held;
    QDirIterator fds(QStringLiteral("/proc/%1/fd").arg(pid), QDir::Files | QDir::System);
    while (fds.hasNext()) {
        const QString target = QFileInfo(fds.next()).symLinkTarget();
        if (target.startsWith(prefix))
            held << target;
    }
    return held;
}

} // namespace

// The window-placement database of a run has no name in the temporary
// folder, so a run killed (or crashed) leaves nothing there; a second run
// is not needed to clean up.
TEST(ProgramStart, AKilledRunLeavesNothingInTheTemporaryFolder)
{
    QTemporaryDir scratch, temporary;
    ASSERT_TRUE(scratch.isValid() && temporary.isValid());
    const QString tmp = QFileInfo(temporary.path()).canonicalFilePath();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("HOME"), scratch.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    QProcess program;
    ASSERT_TRUE(startUntilScreenshot(program, env, scratch.path()))
        << "the program did not get as far as its screenshot: " << program.errorString().toStdString();

    // The database is in use, in the temporary folder, under no name.
    const QStringList held = openFiles(program.processId(), tmp + QStringLiteral("/"));
    const QStringList named = QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    program.kill(); // SIGKILL: nothing of the program runs after it
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(held.size(), 1) << held.join(QLatin1Char(' ')).toStdString();
    for (const QString &file : held)
        EXPECT_TRUE(file.endsWith(QLatin1String(" (deleted)"))) << file.toStdString();
    EXPECT_EQ(named, QStringList()) << "while it ran";
    EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList())
        << "after the kill";
}
