/*
 * Starts and ends the lifetimes by which handles tell whether their target still exists. Raising a
 * slot's generation makes every copy of the old lifetime dead at once.
 */
#include "engine/core/Ref.h"

#include <string_view>

#include <fmt/core.h>

#include "engine/core/Fatal.h"
#include "engine/core/TypeName.h"

namespace hexfront {
namespace {

[[clang::no_destroy]] constinit std::vector<std::uint32_t> s_freeSlots;

}  // namespace

Referent::Referent() {
    auto& generations = Lifetime::s_generations;
    if (s_freeSlots.empty()) {
        s_freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        // Generations start at 1 because 0 marks a lifetime that names nothing.
        generations.push_back(1);
    }
    m_lifetime.m_slot = s_freeSlots.back();
    m_lifetime.m_generation = generations[m_lifetime.m_slot];
    s_freeSlots.pop_back();
}

void Referent::Expire() {
    if (!m_lifetime.IsAlive()) return;
    // A slot whose generations have run out is retired rather than wrapped round.
    if (++Lifetime::s_generations[m_lifetime.m_slot] != 0) s_freeSlots.push_back(m_lifetime.m_slot);
    // Makes a second call do nothing, so the destructor may follow an earlier `Expire` without
    // freeing the slot twice.
    m_lifetime = {};
}

void detail::DeadRefUsed(const std::type_info& pointerType) {
    Fatal(
        fmt::format("a handle to {} was used, but it is empty or its target is gone", TypeName(pointerType)));
}

}  // namespace hexfront
