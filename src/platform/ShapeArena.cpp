/*
 * Hands out raw memory by moving an offset forward through a block: roomFor finds a block with
 * space, and take cuts an aligned piece from it. Pieces are not given back singly; the whole block
 * goes when its last shared_ptr does.
 */
#include "platform/ShapeArena.h"

#include "platform/HugePages.h"

#include <algorithm>
#include <new>

// A block in huge pages where the system has them, else from the heap.
struct ShapeArena::Block {
    HugePages::Mapping mapping;
    std::unique_ptr<std::byte[]> heap;
    std::byte *start = nullptr;
    std::size_t length = 0;
    std::size_t used = 0;

    explicit Block(std::size_t atLeast)
    {
        if (const std::optional<HugePages::Mapping> mapped = HugePages::map(atLeast)) {
            mapping = *mapped;
            start = static_cast<std::byte *>(mapping.start);
            length = mapping.length;
        } else {
            heap = std::make_unique<std::byte[]>(atLeast);
            start = heap.get();
            length = atLeast;
        }
    }
    ~Block()
    {
        if (mapping.start)
            HugePages::unmap(mapping);
    }
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;
};

std::shared_ptr<ShapeArena::Block> ShapeArena::roomFor(std::size_t bytes)
{
    if (!m_block || m_block->length - m_block->used < bytes)
        m_block = std::make_shared<Block>(std::max(bytes, HugePages::size));
    return m_block;
}

void *ShapeArena::take(Block &block, std::size_t bytes, std::size_t alignment)
{
    // Rounds the offset up to the alignment: with 13 bytes used and an alignment of 8 the piece
    // starts at 16, so 3 bytes more than asked for are spent.
    const std::size_t at = (block.used + alignment - 1) / alignment * alignment;
    if (at > block.length || block.length - at < bytes)
        throw std::bad_alloc(); // make asks for room enough first
    block.used = at + bytes;
    return block.start + at;
}
