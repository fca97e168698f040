#pragma once
// Tells when a database connection waits for a lock another one holds.
// SQLite waits for a lock by sleeping through its file-system layer, and
// sleeps for nothing else; while one of these lives, the connections opened
// meanwhile sleep through it, so a test waits for a wait itself, never for
// a time that should be long enough.

#include <sqlite3.h>

#include <atomic>
#include <functional>

class LockWaits {
public:
    // atFirstWait runs on the waiting connection's thread when it first waits.
    explicit LockWaits(std::function<void()> atFirstWait = {})
    {
        base() = sqlite3_vfs_find(nullptr);
        waits() = 0;
        firstWait() = std::move(atFirstWait);
        vfs() = *base();
        vfs().zName = "zorv-test-lock-waits";
        vfs().xSleep = &sleep;
        sqlite3_vfs_register(&vfs(), 1);
    }
    // A connection opened meanwhile may outlive this: it keeps the layer.
    ~LockWaits()
    {
        sqlite3_vfs_register(base(), 1);
        sqlite3_vfs_unregister(&vfs());
        firstWait() = nullptr;
    }
    LockWaits(const LockWaits &) = delete;
    LockWaits &operator=(const LockWaits &) = delete;

    // Whether a connection has waited for a lock.
    static bool waited() { return waits() > 0; }

private:
    static int sleep(sqlite3_vfs *, int microseconds)
    {
        if (waits()++ == 0 && firstWait())
            firstWait()();
        return base()->xSleep(base(), microseconds);
    }
    static sqlite3_vfs *&base()
    {
        static sqlite3_vfs *kept = nullptr;
        return kept;
    }
    static std::atomic<int> &waits()
    {
        static std::atomic<int> count = 0;
        return count;
    }
    static std::function<void()> &firstWait()
    {
        static std::function<void()> action;
        return action;
    }
    static sqlite3_vfs &vfs()
    {
        static sqlite3_vfs layer;
        return layer;
    }
};
