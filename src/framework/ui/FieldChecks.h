#pragma once

#include <string>
#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

// What a template must give a component beyond what each of its fields can say: for `Fields::Checks`, so that
// the strict build refuses a template without it.
namespace hexfront {

/// For `Fields::Checks`: the list `field` holds at least one, as the code falls back on the first or waits
/// for the player to choose one.
template <class Self, class List>
auto HasAny(std::string_view field, List Self::*list) {
    return [field, list](const Value& fields, const Self& self, Reader& reader) {
        if ((self.*list).empty()) reader.FailField(fields, field, "is empty, and the code needs one");
    };
}

/// For `Fields::Checks`: the button `field` is the only way on from where it stands, and a player must be
/// able to tap it once the template is shown.
template <class Self, class B>
auto Tappable(std::string_view field, Ref<B> Self::*button) {
    return [field, button](const Value& fields, const Self& self, Reader& reader) {
        const Ref<B>& own = self.*button;
        if (own && reader.root != nullptr && !UiSystem::CanBeTapped(*own, *reader.root))
            reader.FailField(fields, field, "cannot be tapped, and the code waits for it");
    };
}

/// Notes, under `field`, that `object` lacks the `C` that the code takes from it.
template <class C>
void Carries(const Value& fields, std::string_view field, const Object& object, Reader& reader) {
    if (!object.Get<C>()) reader.FailField(fields, field, LackOf<C>(object));
}

}  // namespace hexfront
