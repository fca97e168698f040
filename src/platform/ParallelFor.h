#pragma once

#include <algorithm>
#include <thread>
#include <vector>

// Runs body(begin, end) over [0, n) in contiguous chunks, one per core, so
// that filling tens of thousands of list rows does not wait on one core.
// Small ranges stay on the calling thread. The body must only read shared
// state and write its own indices.
template <class Body> void parallelChunks(int n, Body body, int minimumPerThread = 4096)
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::clamp(n / std::max(1, minimumPerThread), 1, std::min(cores, 8));
    if (threads <= 1) {
        body(0, n);
        return;
    }
    std::vector<std::jthread> workers;
    workers.reserve(std::size_t(threads - 1));
    const int chunk = (n + threads - 1) / threads;
    for (int t = 1; t < threads; ++t) {
        const int begin = std::min(n, t * chunk), end = std::min(n, begin + chunk);
        workers.emplace_back([&body, begin, end] { body(begin, end); });
    }
    body(0, std::min(n, chunk));
}
