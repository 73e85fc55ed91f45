#pragma once

#include <span>
#include <vector>

namespace hexfront {

/// Keeps its owner on the list of every living `T`, oldest first, so that a system finds its components
/// without walking the scenes:
///
///     Listing<Camera> m_listing{this};
template <class T>
class Listing {
public:
    /// Not for a loop that creates or frees a `T`.
    static std::span<T* const> All() { return s_all; }

    explicit Listing(T* owner) : m_owner(owner) { s_all.push_back(owner); }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() { std::erase(s_all, m_owner); }

private:
    [[clang::no_destroy]] static constinit inline std::vector<T*> s_all;

    T* m_owner;
};

}  // namespace hexfront
