#pragma once
// Large private memory placed on huge-page boundaries and offered to the
// kernel for huge pages: a fresh buffer of tens of megabytes is then paid
// for in a few dozen page faults instead of thousands. Only advice: where
// the kernel gives no huge pages the memory works all the same.

#include <cstddef>
#include <optional>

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
