#pragma once

#include <cstddef>

namespace hexfront {

/// The base of whatever tasks allocate. Tweens begin and end all the time, so their memory is recycled rather
/// than handed back to the heap.
struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

}  // namespace hexfront
