#include "engine/scene/Template.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Stage.h"

namespace hexfront {
namespace {

/// A member of an object's fields that names a component.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// Whether `isIt` holds for a child node of `node`, asked in order until it does. Every member named
/// "children" gives children of its own, as the builder reads them all.
template <class Predicate>
bool AnyChildNode(const Value& node, Predicate isIt) {
    const auto* members = node.As<Value::Map>();
    if (members == nullptr) return false;
    return std::ranges::any_of(*members, [&](const Value::Member& member) {
        const auto* nodes = member.key == "children" ? member.value.As<Value::List>() : nullptr;
        return nodes != nullptr && std::ranges::any_of(*nodes, isIt);
    });
}

bool NodeCarries(const Value& node, const ComponentType& type, bool inTree) {
    const auto* members = node.As<Value::Map>();
    if (members == nullptr) return false;
    for (const Value::Member& member : *members) {
        if (IsComponentKey(member.key) && ComponentType::Find(member.key) == &type) return true;
    }
    return inTree && AnyChildNode(node, [&](const Value& child) { return NodeCarries(child, type, true); });
}

/// Makes all objects and components first and reads their fields afterwards, so that a field may point at
/// something written further down.
class TreeBuilder {
public:
    Ref<Object> Build(const Value& root, const std::string& name, Ref<Object> parent, Problems& problems) {
        Object& object = *Object::Create(name, parent);
        object.SetActive(false);
        m_reader.root = &object;
        m_reader.laterChecks = &m_laterChecks;
        ReadNode(root, object);
        for (const auto& [component, fields] : m_unread) ReadFields(*fields, *component);
        detail::FieldsBase::RunLater(m_laterChecks, m_reader);
        problems.insert(problems.end(), m_reader.problems.begin(), m_reader.problems.end());
        return &object;
    }

private:
    template <class T>
    T ReadAs(const Value& value, T result) {
        ReadValue(value, result, m_reader);
        return result;
    }

    void ReadNode(const Value& node, Object& object) {
        const auto* members = node.As<Value::Map>();
        if (members == nullptr) return m_reader.Fail(node, "expected an object's fields");

        Value::Map placementFields;
        for (const Value::Member& member : *members) {
            m_reader.field = member.key;
            if (member.key == "name") {
                object.SetName(ReadAs(member.value, object.Name()));
            } else if (member.key == "active") {
                object.SetActive(ReadAs(member.value, true) && &object != m_reader.root);
            } else if (member.key == "children") {
                ReadChildren(member.value, object);
            } else if (IsComponentKey(member.key)) {
                AddComponent(member, object);
            } else {
                placementFields.push_back(member);
            }
        }
        const Value& fields = m_madeHere.emplace_back(std::move(placementFields));
        const Placement placement = ReadAs(fields, Placement{});
        if (fields.Find("size") != nullptr && placement.IsInsideOut())
            m_reader.FailField(fields, "size", "below zero where the anchors do not stretch");
        placement.ApplyTo(object);
    }

    void ReadChildren(const Value& children, Object& parent) {
        const auto* nodes = children.As<Value::List>();
        if (nodes == nullptr) return m_reader.Fail(children, "expected a list");
        for (const Value& node : *nodes) ReadNode(node, *Object::Create("", &parent));
    }

    void AddComponent(const Value::Member& member, Object& object) {
        const ComponentType* type = ComponentType::Find(member.key);
        if (type == nullptr) return m_reader.Fail(member.value, "unknown component");
        Component& component = object.Add(*type);
        m_unread.emplace_back(&component, &member.value);
    }

    void ReadFields(const Value& fields, Component& component) {
        m_reader.object = &component.GetObject();
        m_reader.field = {};
        if (fields.IsNull()) {
            // A component written as null has none of its fields, which a strict read must still hear of.
            Value& none = m_madeHere.emplace_back(Value::Map{});
            none.origin = fields.origin;
            return component.GetType().read(none, component, m_reader);
        }
        const Value* isEnabled = fields.Find("enabled");
        if (isEnabled == nullptr) return component.GetType().read(fields, component, m_reader);

        component.SetEnabled(ReadAs(*isEnabled, true));
        Value& others = m_madeHere.emplace_back(fields);
        std::erase_if(*others.As<Value::Map>(),
                      [](const Value::Member& each) { return each.key == "enabled"; });
        component.GetType().read(others, component, m_reader);
    }

    Reader m_reader;
    std::vector<std::pair<Component*, const Value*>> m_unread;
    std::vector<Reader::LaterCheck> m_laterChecks;
    /// The fields read that are not written so in the template, kept for the checks that run later.
    std::deque<Value> m_madeHere;
};

/// Counts the objects that a node and its children would build into `count`, and stops once there are more
/// than `most`.
void CountObjects(const Value& node, int most, int& count) {
    ++count;
    AnyChildNode(node, [&](const Value& child) {
        if (count <= most) CountObjects(child, most, count);
        return count > most;
    });
}

}  // namespace

TemplatePtr Template::Load(Package& package, std::string_view name) {
    const std::string entry = std::string(name) + ".template";
    // The root is an object like any other: anything but a map of its fields would build an empty object.
    std::optional<Value> root = package.ReadJson(entry, kMostJsonEntryBytes);
    if (!root || root->As<Value::Map>() == nullptr) return nullptr;
    auto recipe = std::make_shared<Template>(std::string(name), std::move(*root));
    if (recipe->ObjectCount() > kMostObjects) {
        Log::Error("{} would build more than {} objects", entry, kMostObjects);
        return nullptr;
    }
    return recipe;
}

Template::Template(std::string name, Value root) : Asset(std::move(name)), m_root(std::move(root)) {
    CountObjects(m_root, kMostObjects, m_objectCount);
}

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
    const Ref<Object> object = InstantiateInactive(parent);
    object->SetActive(IsRootActive());
    return object;
}

Ref<Object> Template::InstantiateAt(Vec3 worldPosition, Ref<Object> parent) const {
    const Ref<Object> object = InstantiateInactive(parent);
    object->SetWorldPosition(worldPosition);
    object->SetActive(IsRootActive());
    return object;
}

Ref<Object> Template::InstantiateInactive(Ref<Object> parent) const {
    Problems problems;
    const Ref<Object> object = Build(parent, problems);
    for (const Problem& problem : problems) Log::Error("template {}: {}", Name(), problem.ToString());
    return object;
}

Ref<Object> Template::Build(Ref<Object> parent, Problems& problems) const {
    return TreeBuilder().Build(m_root, Name(), parent, problems);
}

bool Template::Carries(const ComponentType& type, bool inTree) const {
    return NodeCarries(m_root, type, inTree);
}

void Template::BuildAndFree(Problems& problems, const std::function<void(const Object& root)>& look) const {
    const Ref<Object> root = Build(nullptr, problems);
    look(*root);
    Stage::Get().RemoveUnshown(*root);
}

bool Template::IsRootActive() const {
    const Value* active = m_root.Find("active");
    return active == nullptr || active->As<bool>() == nullptr || *active->As<bool>();
}

}  // namespace hexfront
