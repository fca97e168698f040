#pragma once
// Helpers shared by every test program.

#include <QString>

#include <ostream>

namespace TestSupport {
// The folder of small fixture files (tests/data).
QString dataPath(const QString &name);
// A fresh empty folder for this test program, removed when it ends.
QString scratchFolder();
}

// Test failures show texts as text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
