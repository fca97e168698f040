/*
 * Splits the run into a working child and a parent that watches it, joined by a pipe.
 * superviseRun() forks and returns in the child, which later sends one line through handOver();
 * the parent alternates between the pipe and waitpid() until the child is gone or its teardown
 * time runs out, then exits through conclude(). Whether the line arrived decides if a failure is
 * put down to the run or to its teardown.
 */
#include "ExplorerVerdict.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ExplorerVerdict {

namespace {

// Stays -1 in the parent and in a process that was never supervised, which makes handOver() do
// nothing there.
int g_handOver = -1; // the child's end of the pipe to the parent

double now()
{
    // The monotonic clock keeps the teardown limit unaffected when the system time is set.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void appendToLog(const QString &logFile, const QByteArray &line)
{
    if (logFile.isEmpty())
        return;
    if (FILE *f = std::fopen(logFile.toLocal8Bit().constData(), "a")) {
        std::fprintf(f, "# verdict: %s\n", line.constData());
        std::fclose(f);
    }
}

[[noreturn]] void conclude(const QString &logFile, int status, const QByteArray &verdict, bool finding)
{
    if (finding)
        std::fprintf(stderr, "\n=== explorer finding: %s ===\n", verdict.constData());
    appendToLog(logFile, verdict);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

// The child did not end after handing over its figures: its main thread's
// stack is printed by its own handler (the signal goes to that thread:
// its id is the process's), then it is killed.
[[noreturn]] void teardownHang(pid_t child, int seconds, const QString &logFile)
{
    std::fprintf(stderr, "\n=== explorer finding: hang in teardown: the process had not ended %d s after the program's shutdown ===\n",
                 seconds);
    std::fflush(stderr);
    syscall(SYS_tgkill, child, child, SIGUSR1);
    // Up to 50 waits of 100 ms, about 5 s, give the handler time to print; the loop ends early
    // once the child has gone.
    for (int i = 0; i < 50 && waitpid(child, nullptr, WNOHANG) == 0; ++i)
        usleep(100000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The finding was printed above, before the stack, so conclude() must not print it again.
    conclude(logFile, 3, "hang in teardown", false);
}

} // namespace

void superviseRun(int teardownSeconds, const QString &logFile)
{
    int fds[2];
    // Close-on-exec keeps programs the child starts from inheriting the write end, which would
    // hold the pipe open after the child closed its own.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        std::perror("explorer: pipe");
        std::exit(2);
    }
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("explorer: fork");
        std::exit(2);
    }
    if (child == 0) {
        close(fds[0]);
        g_handOver = fds[1];
        // A parent killed (a test's time-out) takes the run down with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died between fork() and prctl(), and then no death signal would
        // come; a changed parent id shows that.
        if (getppid() != parent)
            _exit(2);
        return;
    }
    // While the parent held its own copy of the write end, read() would never report the end of
    // the pipe.
    close(fds[1]);
    // Ctrl+C reaches the child too, which ends; the parent reports that.
    std::signal(SIGINT, SIG_IGN);
    QByteArray received;
    bool open = true;
    double handedAt = -1;
    int status = 0;
    for (;;) {
        // Either branch waits at most about 200 ms, so the child's end and the time limit are
        // checked regularly. Once the pipe is closed, poll() would return at once, hence the plain
        // sleep.
        if (open) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 200) > 0) {
                char buffer[4096];
                const ssize_t n = read(fds[0], buffer, sizeof buffer);
                if (n > 0)
                    received.append(buffer, n);
                else if (n == 0 || errno != EINTR)
                    open = false;
            }
        } else {
            usleep(200000);
        }
        // The line break ends the handed-over line, so a part of it does not start the teardown
        // clock.
        if (handedAt < 0 && received.contains('\n'))
            handedAt = now();
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0) {
            std::perror("explorer: waitpid");
            std::exit(2);
        }
        if (handedAt >= 0 && now() - handedAt > teardownSeconds)
            teardownHang(child, teardownSeconds, logFile);
    }
    const bool handedOver = handedAt >= 0 || received.contains('\n');
    const QList<QByteArray> parts = received.trimmed().split('\t');
    if (WIFSIGNALED(status)) {
        // Follows the shell's convention for the exit status: signal 11 gives 139.
        const int signal = WTERMSIG(status);
        conclude(logFile, 128 + signal,
                 (handedOver ? "crash in teardown, signal " : "the run's process died of signal ") + QByteArray::number(signal),
                 handedOver);
    }
    const int code = WEXITSTATUS(status);
    // Status 3 is a finding the run has printed itself.
    if (code != 0)
        conclude(logFile, code, (handedOver ? "exit status " : "the run ended with status ") + QByteArray::number(code)
                                    + (handedOver ? " after the program's shutdown" : ""),
                 handedOver && code != 3);
    // Status 0 alone is not enough: a child that exited early, before its shutdown was done, fails
    // with 3.
    if (!handedOver)
        conclude(logFile, 3, "the run ended without its figures", true);
    const QByteArray verdict = parts.value(0) + ", no finding";
    std::printf("explorer: %s\nexplorer: reach report in %s\n", verdict.constData(), parts.value(1).constData());
    conclude(logFile, 0, verdict, false);
}

void handOver(const QString &figures, const QString &reportFile)
{
    if (g_handOver < 0)
        return;
    // The parent splits at tabs and takes the first two parts, so figures must hold no tab or line
    // break.
    const QByteArray line = figures.toUtf8() + '\t' + reportFile.toUtf8() + '\n';
    for (qsizetype done = 0; done < line.size();) {
        const ssize_t n = write(g_handOver, line.constData() + done, std::size_t(line.size() - done));
        if (n <= 0 && errno != EINTR)
            break;
        // A pipe may take only part of the line, so the rest is sent from here; after an
        // interrupted write nothing is added and the same bytes are tried again.
        done += n > 0 ? n : 0;
    }
    // Closing lets the parent see the end of the pipe, and the reset makes a second call do
    // nothing.
    close(g_handOver);
    g_handOver = -1;
}

} // namespace ExplorerVerdict
