#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// Short cuts for wiring a screen to the objects of its template.
namespace ub {

/// The first descendant of that name: the children in order, then each child's subtree by the same rule.
inline Ref<Object> SearchChild(const Object& self, std::string_view name) {
    return self.FindDescendant(name);
}

/// That descendant's `T`; empty when there is no such descendant or component.
template <class T>
Ref<T> SearchChild(const Object& self, std::string_view name) {
    const Ref<Object> child = SearchChild(self, name);
    return child ? child->Get<T>() : nullptr;
}

// For descendants that the template guarantees. A missing one is named in the log.
Ref<Button> SearchChildButton(const Object& self, std::string_view name);
Ref<Text> SearchChildText(const Object& self, std::string_view name);
Ref<Image> SearchChildImage(const Object& self, std::string_view name);

std::vector<Ref<Object>> GetChilds(const Object& self);

/// `found` followed by every `M` below `self`: those of the children in order, then the same for each child.
template <class M>
std::vector<Ref<M>> GetComponentsInChildrenAll(const Object& self, std::vector<Ref<M>> found = {}) {
    for (const auto& child : self.Children()) {
        for (const auto& component : child->Components()) {
            if (M* match = dynamic_cast<M*>(component.get()))
                found.emplace_back(match, component->GetLifetime());
        }
    }
    for (const auto& child : self.Children()) found = GetComponentsInChildrenAll<M>(*child, std::move(found));
    return found;
}

/// Makes `action`, which may be empty, the only click action that code has added to the button.
inline void SetOnClickListener(Button& self, Action action) {
    self.SetOnClick(std::move(action));
}

/// Waits for an asset of an open package, and hands it on: null when the package has none of that name.
template <class M>
Task LoadAsset(PackagePtr self, std::string name, Callback<std::shared_ptr<const M>> callback) {
    const AssetRequest request = self->LoadAsync<M>(name);
    while (!request.IsDone()) co_await NextFrame();
    callback(request.Result<M>());
}

}  // namespace ub

}  // namespace hexfront
