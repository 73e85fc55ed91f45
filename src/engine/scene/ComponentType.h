#pragma once

#include <memory>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace hexfront {

class Widget;

/// What the engine can do with a kind of component without knowing its class.
struct ComponentType {
    template <class T>
    static const ComponentType& Of();

    /// Makes `T` known to templates under `name`, which must outlive the program's run (a literal).
    template <class T>
    static void Register(std::string_view name) {
        Register(name, Of<T>());
    }
    static void Register(std::string_view name, const ComponentType& type);

    /// Null when no component has that name.
    static const ComponentType* Find(std::string_view name);

    std::unique_ptr<Component> (*create)();
    void (*read)(const Value& fields, Component& component, Reader& reader);
    void (*copy)(const Component& from, Component& to, const CloneMap& copies);
    bool (*hasMethod)(std::string_view name);
    void (*callMethod)(Component& component, std::string_view name);
    /// Spares the walks over the canvases a dynamic cast for every component.
    bool isWidget;
};

template <class T>
const ComponentType& ComponentType::Of() {
    static constexpr ComponentType kType{
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .read = [](const Value& fields, Component& component,
                   Reader& reader) { Fields<T>::Get().Read(fields, static_cast<T&>(component), reader); },
        .copy =
            [](const Component& from, Component& to, const CloneMap& copies) {
                Fields<T>::Get().Copy(static_cast<const T&>(from), static_cast<T&>(to), copies);
            },
        .hasMethod = [](std::string_view name) { return Fields<T>::Get().FindMethod(name) != nullptr; },
        .callMethod =
            [](Component& component, std::string_view name) {
                (*Fields<T>::Get().FindMethod(name))(static_cast<T&>(component));
            },
        .isWidget = std::is_base_of_v<Widget, T>,
    };
    return kType;
}

}  // namespace hexfront
