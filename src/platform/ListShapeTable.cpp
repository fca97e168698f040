/*
 * Stores shape entries in fixed blocks and finds them through an open-addressed index with linear
 * probing. A lookup goes from key to slot to entry, and the index can be rebuilt from the entries,
 * so growing it moves none of them. Cell counts change by atomic compare-and-swap, while the
 * table's own functions take no lock.
 */
#include "platform/ListShapeTable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

bool ListShape::is(const char16_t *s, qsizetype size, quint8 t) const
{
    return n == size && tag == t && std::memcmp(chars(), s, std::size_t(size) * sizeof(char16_t)) == 0;
}

void ListShapeCount::takeCells(quint32 generation, int fewer)
{
    std::atomic_ref<quint64> shared(counted);
    quint64 was = shared.load(std::memory_order_relaxed);
    // Taking at most the cells present keeps the subtraction from borrowing out of the generation
    // half: 5 from 3 leaves 0. A failed exchange reloads was, so the amount is worked out again.
    while (cellsIn(was, generation) > 0 &&
           !shared.compare_exchange_weak(was, was - quint64(std::min(fewer, cellsIn(was, generation))),
                                         std::memory_order_relaxed)) {
    }
}

void ListShapeCount::addCells(quint32 generation, int more)
{
    std::atomic_ref<quint64> shared(counted);
    quint64 was = shared.load(std::memory_order_relaxed);
    // A count of another generation reads as 0, so 7 cells of generation 4 plus 2 in generation 5
    // become 2 of generation 5.
    while (!shared.compare_exchange_weak(was, quint64(generation) << 32 | quint32(cellsIn(was, generation) + more),
                                         std::memory_order_relaxed)) {
    }
}

ListShapeCount *ListShapeTable::find(std::size_t key, const char16_t *chars, qsizetype n, quint8 tag) const
{
    if (m_index.empty())
        return nullptr;
    const std::size_t mask = m_index.size() - 1;
    const quint32 check = quint32(key >> 32);
    // Ends because reserve keeps free slots in the index.
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        const Slot slot = m_index[i];
        if (!slot.entry)
            return nullptr;
        if (slot.check != check)
            continue;
        ListShapeCount &entry = at(slot.entry - 1);
        if (entry.key == key && entry.shape.is(chars, n, tag))
            return &entry;
    }
}

ListShapeCount &ListShapeTable::insert(ListShapeCount &&entry)
{
    // Before the entry is counted, or a rebuild here would index it and place would do so twice.
    reserve(m_count + 1);
    if (m_count == m_blocks.size() * Block)
        m_blocks.push_back(std::make_unique<ListShapeCount[]>(Block));
    ListShapeCount &placed = at(m_count);
    placed = std::move(entry);
    place(m_count++);
    return placed;
}

// At most half the slots taken: a probe mostly ends at its first slot.
void ListShapeTable::reserve(std::size_t count)
{
    if (2 * count <= m_index.size())
        return;
    // A ninth entry needs 18 slots, so 16 grow to 32.
    m_index.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * count)), Slot{});
    for (std::size_t i = 0; i < m_count; ++i)
        if (!hole(at(i)))
            place(i);
}

std::pair<std::size_t, std::size_t> ListShapeTable::adoptBlocks(ListShapeTable &from)
{
    const std::size_t full = from.m_count / Block;
    if (full == 0)
        return {m_count, m_count};
    // With 300 entries here and 600 in from, the count rises to 512, places 512 to 1023 are
    // returned, and from keeps 88.
    m_count = m_blocks.size() * Block; // the rest of the last block: holes
    const std::size_t first = m_count;
    for (std::size_t b = 0; b < full; ++b)
        m_blocks.push_back(std::move(from.m_blocks[b]));
    m_count += full * Block;
    from.m_blocks.erase(from.m_blocks.begin(), from.m_blocks.begin() + std::ptrdiff_t(full));
    from.m_count -= full * Block;
    from.m_index.clear(); // the entries it keeps moved to its first places
    from.reserve(from.m_count);
    return {first, m_count};
}

void ListShapeTable::place(std::size_t i)
{
    const std::size_t key = at(i).key, mask = m_index.size() - 1;
    std::size_t s = key & mask;
    while (m_index[s].entry)
        s = (s + 1) & mask;
    m_index[s] = {quint32(key >> 32), quint32(i + 1)};
}

void ListShapeTable::clear()
{
    m_blocks.clear();
    m_count = 0;
    m_index.clear();
}
