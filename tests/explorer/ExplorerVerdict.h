#pragma once
// A run's verdict comes after its process has ended. The explorer forks
// before anything else: the child runs the program and the steps, and when
// the program's shutdown is done it hands its figures to the parent, which
// waits for the child to end. Only an exit with status 0 after the figures
// is "no finding"; a child that does not end within the teardown time after
// them (static destruction, the libraries' exit handlers) is a hang in
// teardown, and a crash or a sanitizer report at exit fails the run too.

#include <QString>

namespace ExplorerVerdict {

// Forks; returns in the child only. The parent waits for the child, prints
// the verdict and exits with the run's status. teardownSeconds: how long
// the child may take to end after handing over its figures.
void superviseRun(int teardownSeconds, const QString &logFile);

// In the child: the figures of a run whose shutdown is done (the line the
// verdict prints, and where the reach report is).
void handOver(const QString &figures, const QString &reportFile);

} // namespace ExplorerVerdict
