#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace hexfront {

/// Names one life of one `Referent`. Slots are reused, generations are not.
class Lifetime {
public:
    bool IsAlive() const { return m_generation != 0 && s_generations[m_slot] == m_generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Referent;

    // Never destroyed, so that a handle in a static can still be tested while the program exits.
    [[clang::no_destroy]] static constinit inline std::vector<std::uint32_t> s_generations;

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// Anything that a `Ref` can point at and a `Callback` can belong to.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    ~Referent() { Expire(); }

    Lifetime GetLifetime() const { return m_lifetime; }

protected:
    /// Turns every handle false ahead of the destructors, so that none sees a half-destroyed target.
    void Expire();

private:
    Lifetime m_lifetime;
};

namespace detail {
[[noreturn]] void DeadRefUsed(const std::type_info& pointerType);
}

/// A weak handle. It tests false once its target is gone, and using it then stops the program with a
/// message. Whatever points at an object or a component across frames holds one of these.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_target(target), m_lifetime(target != nullptr ? target->GetLifetime() : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Get()), m_lifetime(other.GetLifetime()) {}

    /// Points at a side of a referent that is not a `Referent` itself, such as an interface.
    Ref(T* target, Lifetime lifetime) : m_target(target), m_lifetime(lifetime) {}

    /// The target, or null when there is none. The pointer is good until the end of the frame.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    Lifetime GetLifetime() const { return m_lifetime; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (target == nullptr) detail::DeadRefUsed(typeid(T*));
        return target;
    }

    /// Handles whose targets are gone equal each other and null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace hexfront
