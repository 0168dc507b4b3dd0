// PointBlock: the memory of one series' points: a single block with room for
// `capacity` points, each column contiguous:
//
//   [ x0 .. x(c-1) | y0 .. y(c-1) | dirty0 .. dirty(c-1) ]   8 + 8 + 1 bytes a point
//
// Fresh memory costs a page fault per page on first touch, and on a loaded or
// virtual machine those faults, not the copying, are most of what filling costs. So
// a large block is mapped from the system in whole 2 MB units and asked for
// transparent huge pages (one fault per 2 MB), and it grows by remapping: X stays
// where it is, only Y and the Dirty bytes move up. Small blocks come from the heap
// and grow in place where it allows, the same way.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plotwell {

class PointBlock {
public:
    PointBlock() = default;
    ~PointBlock();
    PointBlock(const PointBlock&) = delete;
    PointBlock& operator=(const PointBlock&) = delete;

    size_t capacity() const { return capacity_; }
    double* xs() const { return reinterpret_cast<double*>(data_); }
    double* ys() const { return xs() + capacity_; }
    uint8_t* dirty() const { return reinterpret_cast<uint8_t*>(ys() + capacity_); }

    // Room for at least `capacity` points, keeping the first `used` of each column;
    // std::bad_alloc when there is no memory (the block is then unchanged).
    void reserve(size_t capacity, size_t used);

private:
    // After the block grew in place from `before` points of room: moves the first
    // `used` Y values and Dirty bytes up to their new offsets.
    void spread(size_t before, size_t used);
    // Takes a fresh block, copying the first `used` points into it.
    void adopt(std::byte* data, size_t bytes, size_t capacity, bool mapped, size_t used);
    void free();

    std::byte* data_ = nullptr;
    size_t capacity_ = 0;
    size_t bytes_ = 0;
    bool mapped_ = false;
};

} // namespace plotwell
