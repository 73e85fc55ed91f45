#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace hexfront {

/// A component seen from one of its sides in "PointerHandlers.h". It tests false once the component has
/// stopped running.
template <class Side>
class PointerTarget {
public:
    /// The handler of an event that has hit `object`.
    static PointerTarget Nearest(Ref<Object> object) {
        for (; object; object = object->Parent()) {
            for (const auto& component : object->Components()) {
                auto* side = component->IsRunning() ? dynamic_cast<Side*>(component.get()) : nullptr;
                if (side != nullptr && IsWilling(*side)) return PointerTarget(component.get(), side);
            }
        }
        return {};
    }

    PointerTarget() = default;

    explicit operator bool() const { return m_component && m_component->IsRunning(); }
    Ref<Component> GetComponent() const { return m_component; }
    const Object* GetObject() const { return m_component ? &m_component->GetObject() : nullptr; }

    template <class Method, class Argument>
    void Send(Method method, const Argument& argument) const {
        if (*this) m_component->Guard([&] { (m_side->*method)(argument); });
    }

private:
    PointerTarget(Component* component, Side* side) : m_component(component), m_side(side) {}

    static bool IsWilling(const Side& side) {
        if constexpr (std::is_same_v<Side, DragHandler>) return side.TakesDrags();
        return true;
    }

    Ref<Component> m_component;
    Side* m_side = nullptr;
};

}  // namespace hexfront
