#pragma once
// What the explorer keeps of its run and how a finding stops it: a ring of
// the last steps (in fixed buffers, so a crash handler can print it without
// allocating), the full log to a file when asked, a watchdog timer that
// reports a hang when no step finished for a while, and the handlers that
// print the seed and the last steps on a crash or a sanitizer report.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace ExplorerLog {

// Starts the log of a run: its seed, how many steps the ring keeps, and the
// file that gets every step (empty: none).
void start(std::uint64_t seed, int ringSize, const QString &logFile);
// Records one step (also written to the log file).
void step(const QString &line);
// A line that is not a step (start-up, a refused path): log file only.
void note(const QString &line);
// The steps recorded so far, and the last one's line.
std::uint64_t stepsRecorded();
QString lastStep();

// Stops the run with a finding: prints its kind, the seed and the last
// steps to the error output (and the log file) and ends the process with
// exit code 3.
[[noreturn]] void finding(const QString &kind, const QString &detail);
// Prints the seed and the last steps to the error output (signal-safe).
void printLastSteps();
// The frames of the main thread's stack now whose symbol or library names
// one of words, innermost first, demangled to their function's name (a
// symbol the library does not export is told by its library and offset).
QString framesNaming(const QStringList &words);

// Crash signals, sanitizer reports and hangs print the seed and the last
// steps. A hang is no step finished for hangSeconds (events alone, such as
// a blinking caret's, do not count); startWatchdog is called on the main
// thread before start-up, stepFinished there at every step's end and start.
void installCrashHandlers();
void startWatchdog(int hangSeconds);
void stepFinished();
// Before the first step, what start-up does now (a literal): a hang there
// is reported with it. Counts as a step finished.
void startingUp(const char *phase);
// The program's shutdown is done and the process ends: a hang from now on
// (static destruction, exit handlers) is one in teardown. The parent's
// SIGUSR1 (ExplorerVerdict) prints the main thread's stack then too.
void tearingDown();
// True in a build under the address sanitizer, where steps run several
// times slower: the hang and slow-step defaults are larger there.
bool underSanitizer();

} // namespace ExplorerLog
