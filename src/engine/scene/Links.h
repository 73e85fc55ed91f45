#pragma once

#include <string>
#include <type_traits>

#include "engine/core/TypeName.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Object.h"

// The fields by which one part of a template points at another.
namespace hexfront {

/// The object that a template names. "." is the component's own object and ".." its parent. Any other name is
/// looked for nearest first: the own object, its subtree, then each ancestor's in turn. "Row/Icon" goes on
/// searching below the object found. Null, with a problem noted, when there is none.
Object* ResolveLink(const Value& name, Reader& reader);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& target, Reader& reader) {
        target = nullptr;
        Object* object = value.IsNull() ? nullptr : ResolveLink(value, reader);
        if (object == nullptr) return;
        if constexpr (std::is_same_v<T, Object>) {
            target = object;
        } else if (!(target = object->Get<T>())) {
            reader.Fail(value, "\"" + object->Name() + "\" has no " + TypeName(typeid(T)));
        }
    }

    static void Rebind(Ref<T>& link, const CloneMap& copies) { link = copies.Follow(link); }
    static bool IsEmpty(const Ref<T>& link) { return !link; }
};

/// For `Fields::Checks`: a component that takes a `C` from its own object, which a template must give it.
template <class C>
inline const auto TakesOwn = [](const Value& fields, const auto& component, Reader& reader) {
    if (reader.object == nullptr || reader.object->Get<C>()) return;
    reader.Fail(fields, TypeName(typeid(component)) + " takes a " + TypeName(typeid(C)) +
                            " from its object, which has none");
};

/// A method that a template binds to a widget's event by name, as in `onClick: OnClickBackButton`. It is the
/// method of the nearest component that offers one of that name (`Fields::Method`).
class Hook {
public:
    explicit operator bool() const { return static_cast<bool>(m_target); }

    /// Does nothing when nothing is bound or the component is gone.
    void operator()() const {
        if (m_target) m_target->GetType().callMethod(*m_target, m_method);
    }

private:
    friend struct Codec<Hook>;

    Ref<Component> m_target;
    std::string m_method;
};

template <>
struct Codec<Hook> {
    static void Read(const Value& value, Hook& hook, Reader& reader);
    static void Rebind(Hook& hook, const CloneMap& copies) { hook.m_target = copies.Follow(hook.m_target); }
};

}  // namespace hexfront
