#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Prelude.h"

// What a template must give a component beyond what each of its fields can say: for `Fields::Checks`, so that
// the strict build refuses a template without it.
namespace hexfront {

/// Notes a problem with the field of that name, at its place when it is written.
inline void FailField(const Value& fields, std::string_view field, std::string_view reason, Reader& reader) {
    const Value* written = fields.Find(field);
    const std::string_view outer = std::exchange(reader.field, field);
    reader.Fail(written != nullptr ? *written : fields, reason);
    reader.field = outer;
}

/// For `Fields::Checks`: the list `field` holds at least one, as the code falls back on the first or waits
/// for the player to choose one.
template <class Self, class List>
auto HasAny(std::string_view field, List Self::*list) {
    return [field, list](const Value& fields, const Self& self, Reader& reader) {
        if ((self.*list).empty()) FailField(fields, field, "is empty, and the code needs one", reader);
    };
}

/// Where the code looks for a widget: on the object, or on it or anywhere below it.
enum class Where { OnIt, InIt };

/// Notes, under `field`, that `object` lacks the `C` that the code takes from it. Answers whether it has one.
template <class C>
bool Carries(const Value& fields, std::string_view field, const Object& object, Where where, Reader& reader) {
    if (where == Where::OnIt ? object.Get<C>() : object.GetInChildren<C>()) return true;
    const std::string_view within = where == Where::InIt ? " in it" : "";
    FailField(fields, field, "\"" + object.Name() + "\" has no " + TypeName(typeid(C)) + std::string(within),
              reader);
    return false;
}

}  // namespace hexfront
