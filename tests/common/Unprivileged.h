#pragma once
// Permission bits do not stop the superuser, so a root run acts as nobody
// for as long as one of these lives (only the effective user changes, so
// the run takes root back after). ok() is false when that failed.

#include <gtest/gtest.h>

#include <unistd.h>

class Unprivileged {
public:
    Unprivileged() : m_wasRoot(geteuid() == 0) { m_ok = !m_wasRoot || seteuid(65534) == 0; }
    ~Unprivileged()
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_wasRoot;
    bool m_ok;
};
