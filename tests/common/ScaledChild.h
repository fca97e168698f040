#pragma once
// A screen scale factor is taken only before the application starts, so a
// test at another scale runs in a child process of its own test program:
// one named test (usually a DISABLED_ one) on offscreen screens of the
// size it needs.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace ScaledChild {

// Runs test (Suite.Name) of this program at scale on the offscreen screens
// given (a JSON list), writing its screen file into folder; when variable is
// not empty, the child finds folder in it. Empty when the child passed,
// otherwise how it ended and what it printed.
inline QString run(const QString &test, const QString &scale, const char *screens, const QString &folder,
                   const QString &variable = {})
{
    QDir().mkpath(folder);
    const QString screen = folder + QStringLiteral("/screen.json");
    QFile config(screen);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        config.write(QByteArray(R"({"screens": )") + screens + "}") < 0)
        return QStringLiteral("no screen file");
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    if (!variable.isEmpty())
        env.insert(variable, folder);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Qt reads the platform's options as Latin-1 and parts them at each
    // ':', which a temporary folder's path may hold (or other letters):
    // the screen file is named from the child's working folder.
    child.setWorkingDirectory(folder);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=screen.json"),
                 QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
    if (!child.waitForFinished(600000))
        return QStringLiteral("the child did not finish");
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the child crashed; it last printed:\n") + output.right(1500);
    return child.exitCode() == 0 ? QString() : output;
}

} // namespace ScaledChild
