#pragma once
// Large private memory placed on huge-page boundaries and offered to the
// kernel for huge pages: a fresh buffer of tens of megabytes is then paid
// for in a few dozen page faults instead of thousands. Only advice: where
// the kernel gives no huge pages the memory works all the same.
//
// In sanitizer builds (ZORV_LEAK_CHECKER) the blocks are registered with the
// leak checker, so that what only shapes in them hold is not reported as a
// leak.

#include <cstddef>
#include <optional>

// Set when the leak checker runs in this build (the address or leak
// sanitizer): the mapped memory is then scanned by it like the heap.
#if defined(__SANITIZE_ADDRESS__)
#define ZORV_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ZORV_LEAK_CHECKER 1
#endif
#endif

namespace HugePages {

inline constexpr std::size_t size = std::size_t(2) << 20;

struct Mapping {
    void *start = nullptr;
    std::size_t length = 0;
};

// At least length bytes of zeroed memory, a whole number of huge pages on a
// huge-page boundary; nothing when the memory cannot be had.
std::optional<Mapping> map(std::size_t length);
void unmap(const Mapping &mapping);

} // namespace HugePages
