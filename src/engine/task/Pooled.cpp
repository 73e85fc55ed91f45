/*
 * Recycles small blocks through one free list for each number of grains, the link lying in the
 * freed block itself. Larger blocks go straight to the heap.
 */
#include "engine/task/Pooled.h"

#include <array>
#include <new>
#include <utility>

namespace hexfront {
namespace {

constexpr std::size_t kGrain = 64;

// Recycled memory would hide a use after free from the address sanitizer.
constexpr std::size_t kLargestPooled = __has_feature(address_sanitizer) ? 0 : 4096;

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t Grains(std::size_t size) {
    // Rounds up: 65 bytes take 2 grains, so that any block in a list fits every size that maps to
    // it.
    return (size + kGrain - 1) / kGrain;
}

std::array<FreeBlock*, Grains(kLargestPooled) + 1> s_freeBlocks{};

}  // namespace

void* Pooled::operator new(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    FreeBlock*& first = s_freeBlocks[Grains(size)];
    return first != nullptr ? std::exchange(first, first->next) : ::operator new(Grains(size) * kGrain);
}

void Pooled::operator delete(void* block, std::size_t size) {
    // Must mirror the test in `operator new`, as larger sizes have no list.
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& first = s_freeBlocks[Grains(size)];
    first = new (block) FreeBlock{first};
}

}  // namespace hexfront
