#pragma once

#include <memory>

namespace hexfront::pack {

/// Holds an object of a C library, to be released by the library's own function.
template <auto kRelease, class T>
auto Own(T* object) {
    return std::unique_ptr<T, decltype(kRelease)>(object, kRelease);
}

}  // namespace hexfront::pack
