/*
 * Walks trees of nodes and gathers pointers to the fields of components by name, parents before
 * their children. The pointers lead into the values passed in, so those must outlive the result
 * and stay unchanged while it is used.
 */
#include "pack/checks/Components.h"

namespace hexfront::pack {
namespace {

void Collect(const Value& node, std::string_view component, std::vector<const Value*>& found) {
    if (const Value* fields = node.Find(component)) found.push_back(fields);
    for (const Value* child : ValuesOf(node, "children")) Collect(*child, component, found);
}

}  // namespace

std::vector<const Value*> FindComponents(const Value& node, std::string_view component) {
    std::vector<const Value*> found;
    Collect(node, component, found);
    return found;
}

std::vector<const Value*> FindComponents(const Content& content, std::string_view component) {
    std::vector<const Value*> found;
    for (const auto* documents : {&content.templates, &content.scenes}) {
        for (const auto& [name, root] : *documents) Collect(root, component, found);
    }
    return found;
}

std::vector<const Value*> ValuesOf(const Value& map, std::string_view key) {
    const Value* value = map.Find(key);
    if (value == nullptr || value->IsNull()) return {};
    const auto* list = value->As<Value::List>();
    // A lone value counts as a list of one, so callers loop the same way over `a` and `[a]`.
    if (list == nullptr) return {value};
    std::vector<const Value*> elements;
    for (const Value& element : *list) elements.push_back(&element);
    return elements;
}

}  // namespace hexfront::pack
