/*
 * Looks up named descendants and their components for screens, logging the ones that are absent.
 */
#include "framework/ui/ub.h"

#include "engine/core/Log.h"

namespace hexfront::ub {

namespace {

template <class T>
Ref<T> Require(const Object& self, std::string_view name) {
    // Only the first descendant of that name is tried, even if it lacks the component. The result
    // may be empty after the log entry, so callers still have to allow for that.
    const Ref<T> found = SearchChild<T>(self, name);
    if (!found) Log::Error("{} has no {} \"{}\"", self.Path(), TypeName(typeid(T)), name);
    return found;
}

}  // namespace

Ref<Button> SearchChildButton(const Object& self, std::string_view name) {
    return Require<Button>(self, name);
}

Ref<Text> SearchChildText(const Object& self, std::string_view name) {
    return Require<Text>(self, name);
}

Ref<Image> SearchChildImage(const Object& self, std::string_view name) {
    return Require<Image>(self, name);
}

// Lists direct children only.
std::vector<Ref<Object>> GetChilds(const Object& self) {
    std::vector<Ref<Object>> children;
    for (const auto& child : self.Children()) children.emplace_back(child.get());
    return children;
}

}  // namespace hexfront::ub
