/*
 * Makes the compiler's type names readable for messages.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace hexfront {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`. It gives null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const char* noise : {"hexfront::", "(anonymous namespace)::", "*"})
        name = ReplaceAll(name, noise, "");
    return name;
}

}  // namespace hexfront
