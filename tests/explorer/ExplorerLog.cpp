#include "ExplorerLog.h"

#include <QByteArray>

#include <cxxabi.h>
#include <typeinfo>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZORV_EXPLORER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORV_EXPLORER_ASAN 1
#endif
#endif
#ifdef ZORV_EXPLORER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace ExplorerLog {

namespace {

constexpr int ringMax = 512;
constexpr int lineMax = 400;

// The ring is written by the main thread only; a crash handler or the
// hang timer reads it when the run is over anyway.
char g_ring[ringMax][lineMax];
int g_ringSize = 60;
std::atomic<std::uint64_t> g_steps{0};
std::uint64_t g_seed = 0;
FILE *g_file = nullptr;
// Set again at every step; goes off on the main thread when none finished
// for the hang's time.
timer_t g_hangTimer;
itimerspec g_hangAfter{};
bool g_watching = false;
volatile sig_atomic_t g_tearingDown = 0;
const char *volatile g_phase = nullptr; // start-up's, until the first step

void writeText(const char *text)
{
    const std::size_t length = std::strlen(text);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(STDERR_FILENO, text + done, length - done);
        if (n <= 0)
            return;
        done += std::size_t(n);
    }
}

// Digits of an unsigned number without allocating (for signal handlers).
void writeNumber(std::uint64_t value)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value && n < 23);
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    text[n] = '\0';
    writeText(text);
}

void printStack()
{
#ifdef ZORV_EXPLORER_ASAN
    __sanitizer_print_stack_trace();
#else
    void *frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
#endif
}

void onCrashSignal(int signal)
{
    writeText("\n=== explorer finding: crash, signal ");
    writeNumber(std::uint64_t(signal));
    writeText(" ===\n");
    printStack();
    printLastSteps();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Runs on the main thread, so the stack it prints is the one that hangs.
void onHang(int)
{
    writeText(g_tearingDown ? "\n=== explorer finding: hang in teardown, the process had not ended " : "\n=== explorer finding: hang, no step finished for ");
    writeNumber(std::uint64_t(g_hangAfter.it_value.tv_sec));
    writeText(g_tearingDown ? " s after the program's shutdown ===\n" : " s ===\n");
    if (!g_tearingDown && g_steps.load() == 0 && g_phase) {
        writeText("during start-up: ");
        writeText(g_phase);
        writeText("\n");
    }
    writeText("--- the main thread's stack ---\n");
    printStack();
    printLastSteps();
    ::_exit(3);
}

#ifdef ZORV_EXPLORER_ASAN
void onSanitizerDeath()
{
    writeText("\n=== explorer finding: sanitizer report (above) ===\n");
    printLastSteps();
}
#endif

} // namespace

// Where the last exception was thrown: an exception that reaches the
// unhandled-exception handler has left its stack by then.
void *g_throwFrames[48];
int g_throwDepth = 0;

void printLastThrow()
{
    if (g_throwDepth == 0)
        return;
    writeText("--- where it was thrown ---\n");
    backtrace_symbols_fd(g_throwFrames, g_throwDepth, STDERR_FILENO);
}

void start(std::uint64_t seed, int ringSize, const QString &logFile)
{
    g_seed = seed;
    g_ringSize = std::clamp(ringSize, 1, ringMax);
    if (!logFile.isEmpty()) {
        g_file = std::fopen(logFile.toLocal8Bit().constData(), "w");
        if (g_file)
            std::setvbuf(g_file, nullptr, _IOLBF, 0);
    }
}

void step(const QString &line)
{
    const std::uint64_t n = g_steps.load() + 1;
    // One step, one line: typed control characters are shown as escapes.
    QString shown;
    for (const QChar c : line)
        shown += c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    const QByteArray text = QByteArray::number(qulonglong(n)) + ' ' + shown.toUtf8();
    char *slot = g_ring[n % std::uint64_t(g_ringSize)];
    const std::size_t length = std::min<std::size_t>(std::size_t(text.size()), lineMax - 1);
    std::memcpy(slot, text.constData(), length);
    slot[length] = '\0';
    g_steps.store(n);
    if (g_file)
        std::fprintf(g_file, "%s\n", text.constData());
}

void note(const QString &line)
{
    if (g_file)
        std::fprintf(g_file, "# %s\n", line.toUtf8().constData());
}

std::uint64_t stepsRecorded()
{
    return g_steps.load();
}

QString lastStep()
{
    const std::uint64_t n = g_steps.load();
    return n ? QString::fromUtf8(g_ring[n % std::uint64_t(g_ringSize)]) : QString();
}

void printLastSteps()
{
    const std::uint64_t n = g_steps.load();
    writeText("seed ");
    writeNumber(g_seed);
    writeText(", step ");
    writeNumber(n);
    writeText("; the last steps:\n");
    const std::uint64_t first = n > std::uint64_t(g_ringSize) ? n - std::uint64_t(g_ringSize) + 1 : 1;
    for (std::uint64_t i = first; i <= n; ++i) {
        writeText("  ");
        writeText(g_ring[i % std::uint64_t(g_ringSize)]);
        writeText("\n");
    }
    if (g_file)
        std::fflush(g_file);
}

void finding(const QString &kind, const QString &detail)
{
    const QByteArray head = "\n=== explorer finding: " + kind.toUtf8() + " ===\n" + detail.toUtf8() + '\n';
    writeText(head.constData());
    printLastThrow();
    note(QStringLiteral("finding: ") + kind + QStringLiteral(": ") + detail);
    printLastSteps();
    if (g_file)
        std::fclose(g_file);
    std::fflush(stdout);
    ::_exit(3);
}

QString framesNaming(const QStringList &words)
{
    void *frames[96];
    const int n = backtrace(frames, 96);
    char **names = backtrace_symbols(frames, n);
    if (!names)
        return QString();
    QStringList way;
    for (int i = 0; i < n; ++i) {
        const QString frame = QString::fromLocal8Bit(names[i]);
        if (std::none_of(words.begin(), words.end(), [&](const QString &w) { return frame.contains(w); }))
            continue;
        QString symbol = frame.section(QLatin1Char('('), 1).section(QLatin1Char('+'), 0, 0);
        int status = 0;
        if (char *name = abi::__cxa_demangle(symbol.toLatin1().constData(), nullptr, nullptr, &status)) {
            symbol = QString::fromLatin1(name).section(QLatin1Char('('), 0, 0);
            std::free(name);
        }
        way << (symbol.isEmpty() ? frame.section(QLatin1Char('/'), -1).section(QLatin1Char(')'), 0, 0) + QLatin1Char(')') : symbol);
    }
    std::free(names);
    return way.join(QStringLiteral(" <- "));
}

void installCrashHandlers()
{
    std::signal(SIGABRT, &onCrashSignal);
#ifdef ZORV_EXPLORER_ASAN
    // The sanitizer reports a bad access itself and then dies; the seed and
    // the steps follow its report.
    __sanitizer_set_death_callback(&onSanitizerDeath);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, &onCrashSignal);
#endif
}

void stepFinished()
{
    if (g_watching)
        timer_settime(g_hangTimer, 0, &g_hangAfter, nullptr);
}

void startingUp(const char *phase)
{
    g_phase = phase;
    note(QStringLiteral("start-up: ") + QString::fromLatin1(phase));
    stepFinished();
}

// The parent's word that the teardown hangs, sent to the main thread.
static void onTeardownHang(int)
{
    writeText("--- the main thread's stack in teardown ---\n");
    printStack();
    printLastSteps();
    ::_exit(3);
}

void tearingDown()
{
    g_tearingDown = 1;
    std::signal(SIGUSR1, &onTeardownHang);
    stepFinished();
}

bool underSanitizer()
{
#ifdef ZORV_EXPLORER_ASAN
    return true;
#else
    return false;
#endif
}

// A hang is time without a step: a timer aimed at the main thread and set
// again at every step goes off only when none finished for hangSeconds. A
// main thread stuck with its signals blocked is left to the caller's
// timeout.
void startWatchdog(int hangSeconds)
{
    std::signal(SIGALRM, &onHang);
    sigevent toMainThread{};
    toMainThread.sigev_notify = SIGEV_THREAD_ID;
    toMainThread.sigev_signo = SIGALRM;
    toMainThread._sigev_un._tid = gettid();
    if (timer_create(CLOCK_MONOTONIC, &toMainThread, &g_hangTimer) != 0)
        return;
    g_hangAfter.it_value.tv_sec = hangSeconds;
    g_watching = true;
    stepFinished();
}

} // namespace ExplorerLog

// The program's throws pass here first (the executable's definition comes
// before the C++ library's), so that the place of a throw is known.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void *thrown, std::type_info *type, void (*destroy)(void *))
{
    using Throw = void (*)(void *, std::type_info *, void (*)(void *));
    static const Throw real = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    ExplorerLog::g_throwDepth = backtrace(ExplorerLog::g_throwFrames, 48);
    real(thrown, type, destroy);
    __builtin_unreachable();
}
} // namespace __cxxabiv1
