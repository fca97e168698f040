// Chunks run on several threads: a failure on a worker reaches the caller.

#include "platform/ParallelFor.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <gtest/gtest.h>

// A throw on a worker thread would end the program; it comes back to the
// caller once every chunk has run, the earliest failing chunk's failure.
TEST(ParallelChunks, AFailureOnAWorkerIsRaisedOnTheCallingThread)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: every chunk runs on the calling thread";
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> done(8000, 0);
    std::atomic<int> onWorkers = 0;
    const auto fill = [&](int begin, int end) {
        if (std::this_thread::get_id() != caller)
            ++onWorkers;
        for (int i = begin; i < end; ++i)
            done[std::size_t(i)] = 1;
        if (end == 8000)
            throw std::out_of_range("last chunk");
        if (begin >= 2000)
            throw std::runtime_error("a middle chunk");
    };
    try {
        parallelChunks(8000, fill, 1000);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "a middle chunk");
    }
    EXPECT_GT(onWorkers.load(), 0);
    EXPECT_EQ(std::count(done.begin(), done.end(), 1), 8000) << "every chunk ran to its end";

    // The calling thread's own chunk fails like any other.
    EXPECT_THROW(parallelChunks(8000, [](int begin, int) { if (begin == 0) throw std::logic_error("first"); }, 1000),
                 std::logic_error);
}
