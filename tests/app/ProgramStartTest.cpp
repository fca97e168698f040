// The program as a user starts it, run as a child process: a start prints
// nothing the user did not ask for, and the multimedia back end (a plug-in
// Qt loads, costly to load) waits for a sound or movie to play.

#include <QDir>
#include <QFile>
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

} // namespace

TEST(ProgramStart, AStartPrintsNoCodecListingAndLoadsNoMultimediaBackEnd)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The screenshot is taken a second and a half after the start's first
    // event: by then the start is over and the event loop has run.
    const QString shot = scratch.filePath(QStringLiteral("start.png"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZORV_SCREENSHOT"), shot);
    env.remove(QStringLiteral("QT_MEDIA_BACKEND")); // the program's own choice
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(scratch.path());
    program.start(QStringLiteral(ZORV_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000)) << program.errorString().toStdString();

    // Until the screenshot is written or the program stops; ctest's timeout
    // catches a program that does neither.
    while (!QFile::exists(shot) && program.state() == QProcess::Running)
        program.waitForReadyRead(100);
    // The program's mappings are read while it still runs.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    ASSERT_TRUE(QFile::exists(shot)) << "the program did not get as far as its screenshot";
    program.kill();
    program.waitForFinished(30000);

    const QString output = unaskedOutput(program);
    EXPECT_FALSE(output.contains(QLatin1String("listing codecs"))) << output.toStdString();
    EXPECT_FALSE(mapped.contains("mediaplugin")) << "a multimedia back end was loaded at the start";
}
