#include "engine/scene/Links.h"

#include <fmt/core.h>

namespace hexfront {
namespace {

/// The next object out, as far as the template's root.
Object* Outer(const Object& object, const Reader& reader) {
    return &object == reader.root ? nullptr : object.Parent().Get();
}

Object* FindNearest(std::string_view name, const Reader& reader) {
    for (Object* scope = reader.object; scope != nullptr; scope = Outer(*scope, reader)) {
        if (scope->Name() == name) return scope;
        if (const Ref<Object> found = scope->FindDescendant(name)) return found.Get();
    }
    return nullptr;
}

}  // namespace

Object* ResolveLink(const Value& name, Reader& reader) {
    const auto* path = name.As<std::string>();
    if (path == nullptr) {
        reader.Fail(name, "expected the name of an object");
        return nullptr;
    }

    Object* object = reader.object;
    bool isFirstStep = true;
    for (const std::string& step : Split(*path, '/')) {
        if (object == nullptr) break;
        if (step == "..") {
            object = Outer(*object, reader);
        } else if (step != ".") {
            object = isFirstStep ? FindNearest(step, reader) : object->FindDescendant(step).Get();
        }
        isFirstStep = false;
    }
    if (object == nullptr) reader.Fail(name, fmt::format("there is no object \"{}\"", *path));
    return object;
}

void Codec<Hook>::Read(const Value& value, Hook& hook, Reader& reader) {
    hook = {};
    if (value.IsNull()) return;
    ReadValue(value, hook.m_method, reader);

    const auto bind = [&hook](const Object& object) {
        for (const auto& component : object.Components()) {
            if (!hook.m_target && component->GetType().hasMethod(hook.m_method))
                hook.m_target = component.get();
        }
        return static_cast<bool>(hook.m_target);
    };
    for (const Object* scope = reader.object; scope != nullptr; scope = Outer(*scope, reader)) {
        if (scope->Search(bind)) return;
    }
    reader.Fail(value, fmt::format("no component offers the method \"{}\"", hook.m_method));
}

}  // namespace hexfront
