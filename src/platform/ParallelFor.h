#pragma once
// Filling big lists runs the row makers on every core (parallelChunks): row
// makers only read the document.

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

// Runs body(begin, end) over [0, n) in contiguous chunks, one per core, so
// that filling tens of thousands of list rows does not wait on one core.
// Small ranges stay on the calling thread. The body must only read shared
// state and write its own indices.
//
// A body may throw (checked accessors do): an exception leaving a worker
// thread would end the program, so each chunk's failure is caught where it
// happens and, once every chunk has finished, the failure of the earliest
// chunk is thrown again on the calling thread, where the error window can
// take it.
template <class Body> void parallelChunks(int n, Body body, int minimumPerThread = 4096)
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::clamp(n / std::max(1, minimumPerThread), 1, std::min(cores, 8));
    if (threads <= 1) {
        body(0, n);
        return;
    }
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
    const int chunk = (n + threads - 1) / threads;
    const auto run = [&body, &failures, chunk, n](int t) {
        const int begin = std::min(n, t * chunk), end = std::min(n, begin + chunk);
        try {
            body(begin, end);
        } catch (...) {
            failures[std::size_t(t)] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers;
        workers.reserve(std::size_t(threads - 1));
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(run, t);
        run(0);
    } // the workers are joined here
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
