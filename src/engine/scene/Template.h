#pragma once

#include <functional>
#include <memory>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Links.h"

namespace hexfront {

/// The recipe of a tree of objects: a screen, a dialog, an effect or a whole scene. Each node is a map of
///
///     name, active, children      the object itself
///     anchor, position, size...   its `Placement`
///     Image: {sprite: panel}      a component, under its registered name; `enabled: false` switches it off
///
/// Nested templates and named styles have been written out by the packer. Stored as "NAME.template".
class Template : public Asset {
public:
    /// The most objects that one template may build. The largest of ours has near 700.
    static constexpr int kMostObjects = 2048;

    /// Null when the entry is missing, does not read, is larger than `kMostJsonEntryBytes` or would build
    /// more than `kMostObjects`.
    static std::shared_ptr<const Template> Load(Package& package, std::string_view name);

    Template(std::string name, Value root);

    /// How many objects it builds, counted as far as one more than `kMostObjects`.
    int ObjectCount() const { return m_objectCount; }

    /// Builds the tree under `parent`, or as a root, and shows it if the template says so. What is wrong with
    /// the template is logged.
    Ref<Object> Instantiate(Ref<Object> parent = nullptr) const;

    /// The same with its root at a point of the world, before any component wakes.
    Ref<Object> InstantiateAt(Vec3 worldPosition, Ref<Object> parent = nullptr) const;

    /// The same, but left inactive: no component wakes until the caller activates it.
    Ref<Object> InstantiateInactive(Ref<Object> parent = nullptr) const;

    /// Builds it inactive and hands back what is wrong, for the content check.
    Ref<Object> Build(Ref<Object> parent, Problems& problems) const;

    /// Whether the root that it builds has a component of that type, as registered; or, with `inTree`, any
    /// object of the tree.
    bool Carries(const ComponentType& type, bool inTree = false) const;

    /// Builds it inactive for a check, shows its root to `look`, and frees it again at once: no component
    /// wakes, and nothing of it is left when the call returns.
    void BuildAndFree(Problems& problems, const std::function<void(const Object& root)>& look) const;

private:
    bool IsRootActive() const;

    Value m_root;
    int m_objectCount = 0;
};

using TemplatePtr = std::shared_ptr<const Template>;

/// Names a component that the code takes from anywhere in a built template, as `GetInChildren` finds it.
template <class T>
struct InTree {};

/// A template field whose template the code builds and then takes each of `Carried` from: from the root,
/// or for an `InTree<T>` from anywhere in the tree. Naming a template without one of them is a problem of
/// the build that names it, since the code would stop on the empty handle.
template <class... Carried>
struct TemplateOf : TemplatePtr {};

namespace detail {

template <class T>
struct Carrying {
    static bool By(const Template& recipe) { return recipe.Carries(ComponentType::Of<T>()); }
    static std::string Where() { return TypeName(typeid(T)); }
};

template <class T>
struct Carrying<InTree<T>> {
    static bool By(const Template& recipe) { return recipe.Carries(ComponentType::Of<T>(), true); }
    static std::string Where() { return TypeName(typeid(T)) + " in its tree"; }
};

}  // namespace detail

template <class... Carried>
struct Codec<TemplateOf<Carried...>> {
    static void Read(const Value& value, TemplateOf<Carried...>& field, Reader& reader) {
        Codec<TemplatePtr>::Read(value, field, reader);
        if (field) (Require<Carried>(value, *field, reader), ...);
    }
    static bool IsEmpty(const TemplateOf<Carried...>& field) { return !field; }

private:
    template <class Each>
    static void Require(const Value& value, const Template& recipe, Reader& reader) {
        using Carrying = detail::Carrying<Each>;
        if (!Carrying::By(recipe))
            reader.Fail(value, fmt::format("\"{}\" has no {}", recipe.Name(), Carrying::Where()));
    }
};

}  // namespace hexfront
