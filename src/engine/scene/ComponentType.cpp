/*
 * Keeps one table from component names to type descriptions, created on first use so that static
 * initialisers may register in any order.
 */
#include "engine/scene/ComponentType.h"

#include <map>

#include <fmt/core.h>

namespace hexfront {
namespace {

std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

void ComponentType::Register(std::string_view name, const ComponentType& type) {
    // `emplace` keeps an existing entry, so repeating the same registration is harmless.
    if (Registry().emplace(name, &type).first->second != &type) {
        Fatal(fmt::format("two components are registered as {}", name));
    }
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry != Registry().end() ? entry->second : nullptr;
}

}  // namespace hexfront
