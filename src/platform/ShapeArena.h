#pragma once
// Shapes made by the hundred thousand (a timeline's lines and names) made
// one after another in large blocks of memory instead of one heap
// allocation each: a fresh timeline of 200,000 records otherwise pays for
// its shapes in tens of thousands of page faults and as many allocations.
// The shapes are ordinary shared shapes; a block goes when the last shape
// made in it goes, wherever that shape is kept. For the thread that makes
// the shapes only.
//
// Blocks are 2 MB of HugePages, each holding shapes with their counts. A
// timeline window makes its band shapes here (NewTimelineW::bandShapes).

#include <cstddef>
#include <memory>
#include <utility>

class ShapeArena {
public:
    struct Block;

    // Hands out a block's memory to the shapes made in it; what a shape
    // gives back stays with the block.
    template <class T> struct Allocator {
        using value_type = T;
        std::shared_ptr<Block> block;
        explicit Allocator(std::shared_ptr<Block> b) : block(std::move(b)) {}
        template <class U> Allocator(const Allocator<U> &other) : block(other.block) {}
        T *allocate(std::size_t n) { return static_cast<T *>(take(*block, n * sizeof(T), alignof(T))); }
        void deallocate(T *, std::size_t) {}
        template <class U> bool operator==(const Allocator<U> &other) const { return block == other.block; }
    };

    // A new shape, made as make_shared would make it.
    template <class T, class... Args> std::shared_ptr<T> make(Args &&...args)
    {
        // Room for the shape, its counts and its allocator.
        return std::allocate_shared<T>(Allocator<T>(roomFor(sizeof(T) + 128)), std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<Block> roomFor(std::size_t bytes);
    static void *take(Block &block, std::size_t bytes, std::size_t alignment);

    std::shared_ptr<Block> m_block; // where new shapes go
};
