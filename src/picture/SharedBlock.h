#pragma once
// Many small objects of one kind for a picture, made in blocks rather than
// one allocation each: a picture of 100,000 labels spent most of its build
// in the allocator. Each object is handed out through a pointer that shares
// its block's life, so it is held and let go as any other shared shape; a
// block goes when the last of its objects is let go.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T> class SharedBlock {
public:
    // expected: about how many objects will be made; blocks are no larger,
    // so a small picture keeps no large block. Blocks stay under the size
    // the allocator would map afresh (and the system clear) for each.
    explicit SharedBlock(std::size_t expected)
        : m_blockSize(std::clamp<std::size_t>(expected, 1, std::max<std::size_t>(1, maxBlockBytes / sizeof(T))))
    {
    }

    template <class... Args> std::shared_ptr<T> make(Args &&...args)
    {
        // A block never grows past its first size, so its objects never move.
        if (!m_block || m_block->size() == m_block->capacity()) {
            m_block = std::make_shared<std::vector<T>>();
            m_block->reserve(m_blockSize);
        }
        m_block->emplace_back(std::forward<Args>(args)...);
        return std::shared_ptr<T>(m_block, &m_block->back());
    }

private:
    static constexpr std::size_t maxBlockBytes = 64 * 1024;

    std::size_t m_blockSize;
    std::shared_ptr<std::vector<T>> m_block;
};
