/*
 * Writes out an object tree in full, replacing templates, styles, `$` values, repeats and
 * overrides with plain fields. `Expand` starts an empty map and `Apply` lays sources over it,
 * later ones winning: template, styles, the node's own fields, then `with`. Templates and styles
 * are applied by the same `Apply`, and children go back through `Expand`, so all of these nest
 * freely. `m_open` holds the nodes being applied at the moment, which is how a source that
 * contains itself is noticed. Faults are noted and the work goes on, so one run can report
 * several.
 */
#include "pack/templates/Expander.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "pack/Yaml.h"
#include "pack/templates/Formula.h"

namespace hexfront::pack {
namespace {

constexpr int kMostCopies = 1000;

// A letter must follow the sign, so text such as "$5" stays text. The cast is needed because
// `isalpha` is undefined for negative characters.
bool IsValueName(std::string_view text) {
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) != 0;
}

/// Maps merge key by key and anything else is replaced. A bare `Image:` asks for the component, and takes
/// nothing away from one that is there.
void Merge(Value& target, const std::string& key, Value value) {
    Value* existing = target.Find(key);
    // Merging `Image: {size: 2}` onto `Image: {color: red}` keeps both fields. An empty value is
    // passed over only when a map is already there; elsewhere it is set like any other.
    const bool isOntoMap = existing != nullptr && existing->As<Value::Map>() != nullptr;
    if (isOntoMap && value.As<Value::Map>() != nullptr) {
        for (Value::Member& member : *value.As<Value::Map>())
            Merge(*existing, member.key, std::move(member.value));
    } else if (!isOntoMap || !value.IsNull()) {
        target.Set(key, std::move(value));
    }
}

/// The first of that name, depth first.
Value* FindDescendant(Value& node, const std::string& name) {
    Value* children = node.Find("children");
    if (children == nullptr) return nullptr;
    // A node gets its children from `AppendChildren`, which makes them a list, so this pointer is
    // not null.
    for (Value& child : *children->As<Value::List>()) {
        const Value* own = child.Find("name");
        if (own != nullptr && own->As<std::string>() != nullptr && *own->As<std::string>() == name)
            return &child;
        // A child's whole subtree is searched before its next sibling, so a deep match in an
        // earlier child wins over a direct child further on.
        if (Value* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Expander::AddStyles(const Value& file) {
    const auto* styles = file.As<Value::Map>();
    if (styles == nullptr) return Fail(file, "expected a map of styles");
    for (const auto& [name, style] : *styles) {
        // `emplace` keeps the first style of a name, and the problem gives the places of both.
        // Named `$` values are kept in this same map, so styles must be added before a tree that
        // uses them is expanded.
        if (const auto [first, isNew] = m_styles.emplace(name, style); !isNew) {
            m_problems.push_back(NameTaken(name, style.origin, first->second.origin));
        }
    }
}

Value Expander::Expand(const Value& root) {
    Value result = Value::Map{};
    result.origin = root.origin;
    Apply(root, result);
    return result;
}

void Expander::Apply(const Value& node, Value& target) {
    const auto* members = node.As<Value::Map>();
    if (members == nullptr) return Fail(node, "expected an object's fields");

    m_open.push_back(&node);
    if (const Value* name = node.Find("template")) {
        // The template's name is only a fallback. It is set before the template is applied, so a
        // template within that template finds a name and leaves it, while a `name` field in
        // either, or in the node itself, still replaces it.
        if (target.Find("name") == nullptr) target.Set("name", *name);
        ApplyNamed("template", m_templates, *name, target);
    }
    if (const Value* style = node.Find("style")) {
        const auto* several = style->As<Value::List>();
        // One name or a list of them; where two styles set the same field, the later one wins.
        for (const Value& name : several != nullptr ? *several : Value::List{*style}) {
            ApplyNamed("style", m_styles, name, target);
        }
    }
    for (const auto& [key, value] : *members) {
        if (key == "children") {
            // Children are added after those that the template and styles brought, and do not
            // replace them.
            AppendChildren(value, target);
        } else if (key == "repeat") {
            Fail(value, "repeat: only a child can be repeated");
        } else if (key != "template" && key != "style" && key != "with") {
            Merge(target, key, WithNamedValues(value));
        }
    }
    // Comes last because it may name objects that the template or the node's own children have
    // just added, and must win over their fields.
    if (const Value* overrides = node.Find("with")) ApplyOverrides(*overrides, target);
    // The failure above returns before the push, so pushes and pops stay paired.
    m_open.pop_back();
}

void Expander::ApplyNamed(const char* kind, const Named& sources, const Value& name, Value& target) {
    const auto* text = name.As<std::string>();
    if (text == nullptr) return Fail(name, fmt::format("expected the name of a {}", kind));
    const auto source = sources.find(*text);
    if (source == sources.end()) return Fail(name, fmt::format("there is no {} \"{}\"", kind, *text));
    // Sources are compared by address. If A uses B and B uses A, A is still open when B asks for
    // it. Using one style twice in turn is allowed, as it has been closed in between.
    if (std::ranges::find(m_open, &source->second) != m_open.end()) {
        return Fail(name, fmt::format("the {} \"{}\" contains itself", kind, *text));
    }
    Apply(source->second, target);
}

void Expander::ApplyOverrides(const Value& overrides, Value& target) {
    const auto* members = overrides.As<Value::Map>();
    if (members == nullptr) return Fail(overrides, "with: expected a map of objects by name");
    for (const auto& [path, node] : *members) {
        Value* found = &target;
        // Each step may skip levels: "Panel/Icon" finds the first Panel at any depth, then the
        // first Icon anywhere beneath it. Once a step fails, the rest are passed over.
        for (const std::string& step : Split(path, '/')) {
            if (found != nullptr) found = FindDescendant(*found, step);
        }
        if (found != nullptr) {
            // Applied like any node, so an override can bring a template, styles and more children
            // of its own.
            Apply(node, *found);
        } else {
            Fail(node, fmt::format("with: there is no object \"{}\"", path));
        }
    }
}

void Expander::AppendChildren(const Value& children, Value& target) {
    const auto* nodes = children.As<Value::List>();
    if (nodes == nullptr) return Fail(children, "children: expected a list");
    if (target.Find("children") == nullptr) target.Set("children", Value::List{});
    Value::List& siblings = *target.Find("children")->As<Value::List>();
    for (const Value& node : *nodes) {
        if (node.Find("repeat") != nullptr) {
            AppendCopies(node, siblings);
        } else {
            // The child is built apart from the target, so `siblings` still refers to the right
            // list when it is added.
            siblings.push_back(Expand(node));
        }
    }
}

void Expander::AppendCopies(Value child, Value::List& siblings) {
    // Resolved first, so the count may be a `$` value. A real number such as 2.5 is refused, not
    // rounded.
    const Value repeat = WithNamedValues(*child.Find("repeat"));
    const auto* count = repeat.As<std::int64_t>();
    if (count == nullptr || *count < 1 || *count > kMostCopies) {
        return Fail(repeat, fmt::format("repeat: expected a count from 1 to {}", kMostCopies));
    }
    // `Apply` reports a `repeat` as a fault, so it has to be gone before the child is expanded.
    // The child was taken by value, which leaves the source node intact for other uses.
    std::erase_if(*child.As<Value::Map>(), [](const Value::Member& each) { return each.key == "repeat"; });
    // Repeats further in are written out first, so each `i` belongs to the nearest one around it.
    const Value original = Expand(child);
    // Every copy is filled in from the untouched original, with indexes from 0 to one less than
    // the count.
    for (int index = 0; index < *count; ++index) FillInIndex(siblings.emplace_back(original), index);
}

Value Expander::WithNamedValues(Value value) {
    if (const auto* name = value.As<std::string>(); name != nullptr && IsValueName(*name)) {
        if (const auto named = m_styles.find(*name); named != m_styles.end()) {
            // The value keeps the place where it was used, so that a later problem with it points
            // at the object and not at the styles.
            const Origin use = value.origin;
            value = named->second;
            value.origin = use;
        } else {
            Fail(value, fmt::format("there is no value \"{}\" among the styles", *name));
        }
    } else if (auto* list = value.As<Value::List>()) {
        for (Value& element : *list) element = WithNamedValues(std::move(element));
    } else if (auto* map = value.As<Value::Map>()) {
        // Only the members' values are looked up; a key that begins with `$` is left alone.
        for (Value::Member& member : *map) member.value = WithNamedValues(std::move(member.value));
    }
    return value;
}

void Expander::Fail(const Value& value, std::string reason) {
    m_problems.push_back({value.origin, std::move(reason)});
}

}  // namespace hexfront::pack
