// The program as a user starts it, run as a child process: a start prints
// nothing the user did not ask for, nor does opening a document whose names
// are in a script its font lacks, the multimedia back end (a plug-in Qt
// loads, costly to load) waits for a sound or movie to play, and a run that
// is killed leaves nothing in the temporary folder.

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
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

// Starts the program offscreen in folder with env (and the documents to
// open) and waits until its screenshot is written, a second and a half
// after the start's first event: by then the start and the opening are over,
// the event loop has run and the front window has been drawn. False when the
// program stopped first; ctest's timeout catches one that does neither.
bool startUntilScreenshot(QProcess &program, QProcessEnvironment env, const QString &folder,
                          const QStringList &documents = {})
{
    const QString shot = QDir(folder).filePath(QStringLiteral("start.png"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZORV_SCREENSHOT"), shot);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(ZORV_PROGRAM), documents);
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

// The sample document with its first event named in Devanagari and its
// names, axis and boxes in a family without that script, as a user picks
// one in the font menu: Qt shapes the name in a font of the desktop that
// has the script.
TEST(ProgramStart, OpeningNamesInAScriptTheirFontLacksPrintsNothing)
{
    const QString family = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::hasFamily(family) || QFontDatabase::writingSystems(family).contains(QFontDatabase::Devanagari))
        GTEST_SKIP() << "this desktop has no " << family.toStdString() << " without Devanagari";
    QFile sample(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray document = sample.readAll();
    // A line of the document is its length in one byte, then its bytes.
    const auto line = [](const QByteArray &text) { return char(text.size()) + text; };
    const QByteArray first = "1450,03,01,00,00,00;1;Printing press in Mainz;30,30,30;2";
    const QByteArray named = QStringLiteral("1450,03,01,00,00,00;1;\u0928\u092E\u0938\u094D\u0924\u0947 "
                                            "\u0926\u093F\u0932\u094D\u0932\u0940;30,30,30;2").toUtf8();
    ASSERT_EQ(document.count(line(first)), 1);
    ASSERT_EQ(document.count(line("Sans Serif")), 3);
    document.replace(line(first), line(named)).replace(line("Sans Serif"), line(family.toUtf8()));

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("namaste.zorv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(document) == document.size());
    file.close();
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(startUntilScreenshot(program, QProcessEnvironment::systemEnvironment(), scratch.path(), {path}))
        << "the program did not get as far as its screenshot: " << program.errorString().toStdString();
    // The titles follow the picture: the document is open and its window
    // drawn, every name shaped, once its title is out.
    QByteArray output;
    const QDeadlineTimer bound(60000);
    while (!output.contains("window: main: namaste.zorv") && !bound.hasExpired()
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        output += program.readAll();
    }
    program.kill();
    program.waitForFinished(30000);
    output += program.readAll();
    ASSERT_TRUE(output.contains("window: main: namaste.zorv")) << output.toStdString();
    EXPECT_FALSE(output.contains("OpenType")) << output.toStdString();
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
