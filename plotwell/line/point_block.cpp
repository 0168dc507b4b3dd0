#include "point_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace plotwell {
namespace {

constexpr size_t kBytesPerPoint = 2 * sizeof(double) + 1;
constexpr size_t kHugePage = size_t{2} << 20;
// From this size on a block is mapped in whole huge pages; rounding up then wastes
// at most half of a block between 1 and 2 MB, and less above.
constexpr size_t kMapFrom = size_t{1} << 20;

size_t roundUp(size_t n, size_t unit)
{
    return (n + unit - 1) / unit * unit;
}

// A fresh mapping of `bytes` (whole huge pages) that starts on a huge-page boundary,
// so that all of it can be backed by huge pages.
std::byte* mapAligned(size_t bytes)
{
    const size_t span = bytes + kHugePage;
    void* p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    auto* raw = static_cast<std::byte*>(p);
    const size_t lead = roundUp(reinterpret_cast<uintptr_t>(raw), kHugePage) - reinterpret_cast<uintptr_t>(raw);
    if (lead)
        munmap(raw, lead);
    if (const size_t tail = span - lead - bytes)
        munmap(raw + lead + bytes, tail);
    // Only a hint: where huge pages are off, the block works with small ones.
    madvise(raw + lead, bytes, MADV_HUGEPAGE);
    return raw + lead;
}

} // namespace

PointBlock::~PointBlock()
{
    free();
}

void PointBlock::free()
{
    if (mapped_)
        munmap(data_, bytes_);
    else
        std::free(data_);
    data_ = nullptr;
    capacity_ = bytes_ = 0;
    mapped_ = false;
}

void PointBlock::reserve(size_t capacity, size_t used)
{
    if (capacity <= capacity_)
        return;
    if (capacity > SIZE_MAX / kBytesPerPoint - kHugePage)
        throw std::bad_alloc();
    size_t bytes = capacity * kBytesPerPoint;
    if (bytes < kMapFrom) {
        // Grown in place where the heap allows: only Y and Dirty move, and no second
        // block is touched.
        void* p = std::realloc(data_, bytes);
        if (!p)
            throw std::bad_alloc();
        const size_t before = capacity_;
        data_ = static_cast<std::byte*>(p);
        bytes_ = bytes;
        capacity_ = capacity;
        spread(before, used);
        return;
    }
    bytes = roundUp(bytes, kHugePage);
    capacity = bytes / kBytesPerPoint; // the whole block is usable
    std::byte* target = mapAligned(bytes);
    if (!mapped_) {
        adopt(target, bytes, capacity, true, used);
        return;
    }
    // Move the pages themselves to the new, larger place (no copy), then the Dirty
    // bytes and Y up to their new offsets.
    void* moved = mremap(data_, bytes_, bytes, MREMAP_MAYMOVE | MREMAP_FIXED, target);
    if (moved == MAP_FAILED) {
        munmap(target, bytes);
        throw std::bad_alloc();
    }
    madvise(moved, bytes, MADV_HUGEPAGE);
    const size_t before = capacity_;
    data_ = static_cast<std::byte*>(moved);
    bytes_ = bytes;
    capacity_ = capacity;
    spread(before, used);
    // Where Y and Dirty were now lies in X's room beyond its points: give those pages
    // back (whole huge pages) rather than keep them resident until X grows into them.
    const size_t vacatedFrom = roundUp(used * sizeof(double), kHugePage);
    const size_t vacatedTo = std::min(before * kBytesPerPoint, capacity_ * sizeof(double)) / kHugePage * kHugePage;
    if (vacatedTo > vacatedFrom)
        madvise(data_ + vacatedFrom, vacatedTo - vacatedFrom, MADV_DONTNEED);
}

void PointBlock::spread(size_t before, size_t used)
{
    // Dirty first: Y's new place may overlap Dirty's old one.
    std::memmove(dirty(), reinterpret_cast<uint8_t*>(xs() + 2 * before), used);
    std::memmove(ys(), xs() + before, used * sizeof(double));
}

void PointBlock::adopt(std::byte* data, size_t bytes, size_t capacity, bool mapped, size_t used)
{
    auto* x = reinterpret_cast<double*>(data);
    if (used) {
        std::memcpy(x, xs(), used * sizeof(double));
        std::memcpy(x + capacity, ys(), used * sizeof(double));
        std::memcpy(reinterpret_cast<uint8_t*>(x + 2 * capacity), dirty(), used);
    }
    free();
    data_ = data;
    bytes_ = bytes;
    capacity_ = capacity;
    mapped_ = mapped;
}

} // namespace plotwell
