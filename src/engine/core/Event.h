#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace hexfront {

/// A list of callbacks, called in the order they were added. A listener may change the list or destroy the
/// event while it is called; the change shows at the next call.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        auto listeners = std::make_shared<Listeners>();
        if (m_listeners) *listeners = *m_listeners;
        std::erase_if(*listeners, [](const Callback<Args...>& each) { return !each; });
        listeners->push_back(std::move(listener));
        m_listeners = std::move(listeners);
    }

    void Clear() { m_listeners.reset(); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Listeners> listeners = m_listeners) {
            for (const Callback<Args...>& listener : *listeners) listener(args...);
        }
    }

private:
    using Listeners = std::vector<Callback<Args...>>;

    std::shared_ptr<const Listeners> m_listeners;
};

}  // namespace hexfront
