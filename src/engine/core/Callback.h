#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace hexfront {

/// Something to call later, bound to an owner and dropped with it. Calling one that is empty, or whose owner
/// is gone, does nothing, so the function may use its owner freely:
///
///     button->SetOnClick({this, &Shop::Buy});
///     LoadPicture(name, {this, [this](SpritePtr picture) { m_image->SetSprite(picture); }});
///
/// Only a function that captures nothing can do without an owner. A task waits for one through `Answer`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> F>
        requires std::is_empty_v<F> || std::is_pointer_v<F>
    Callback(F function) : m_function(std::make_shared<Function>(function)) {}

    template <std::invocable<Args...> F>
    Callback(Ref<const Referent> owner, F function)
        : m_function(std::make_shared<Function>(std::move(function))), m_owner(owner.GetLifetime()) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...>
    Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_function && (!m_owner || m_owner->IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may replace the very callback it was called through.
        const std::shared_ptr<Function> running = m_function;
        (*running)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    std::shared_ptr<Function> m_function;
    std::optional<Lifetime> m_owner;
};

using Action = Callback<>;

}  // namespace hexfront
