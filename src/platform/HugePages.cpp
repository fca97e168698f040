#include "platform/HugePages.h"

#include <cstdint>

#include <sys/mman.h>

// The leak checker scans the heap and the stacks, not memory mapped here:
// the blocks are registered with it, so that what only they point to (the
// shapes' text and pictures) is not taken for a leak.
#ifdef ZORV_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace HugePages {

// The slack before and after the aligned part is given back at once.
std::optional<Mapping> map(std::size_t length)
{
    const std::size_t rounded = (length + size - 1) / size * size;
    const std::size_t padded = rounded + size;
    void *raw = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return std::nullopt;
    const auto base = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (base + size - 1) / size * size;
    if (aligned > base)
        ::munmap(raw, aligned - base);
    const std::size_t tail = base + padded - (aligned + rounded);
    if (tail > 0)
        ::munmap(reinterpret_cast<void *>(aligned + rounded), tail);
    ::madvise(reinterpret_cast<void *>(aligned), rounded, MADV_HUGEPAGE);
#ifdef ZORV_LEAK_CHECKER
    __lsan_register_root_region(reinterpret_cast<void *>(aligned), rounded);
#endif
    return Mapping{reinterpret_cast<void *>(aligned), rounded};
}

void unmap(const Mapping &mapping)
{
#ifdef ZORV_LEAK_CHECKER
    __lsan_unregister_root_region(mapping.start, mapping.length);
#endif
    ::munmap(mapping.start, mapping.length);
}

} // namespace HugePages
