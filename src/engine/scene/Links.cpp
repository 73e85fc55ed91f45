/*
 * Resolves the names by which templates refer to objects and methods, and checks that the parts a
 * component takes are there. `ResolveLink` and the hook's `Read` search outwards from
 * `reader.object`, no further than `reader.root`, while `part::Check` follows steps down from
 * given places. Each reports a failure through the reader, together with the value that caused it.
 */
#include "engine/scene/Links.h"

#include <fmt/core.h>

namespace hexfront {
namespace {

/// The next object out, as far as the template's root.
Object* Outer(const Object& object, const Reader& reader) {
    return &object == reader.root ? nullptr : object.Parent().Get();
}

Object* FindNearest(std::string_view name, const Reader& reader) {
    // Each scope is tried itself, then everything below it, before moving one object out, so the
    // nearest match wins over one further out.
    for (Object* scope = reader.object; scope != nullptr; scope = Outer(*scope, reader)) {
        if (scope->Name() == name) return scope;
        if (const Ref<Object> found = scope->FindDescendant(name)) return found.Get();
    }
    return nullptr;
}

std::string WithArticle(std::string_view type) {
    const bool isVowel =
        !type.empty() && std::string_view("AEIOU").find(type.front()) != std::string_view::npos;
    return fmt::format("{} {}", isVowel ? "an" : "a", type);
}

/// The objects one step further down from `places`; none, with the lack in `lack`, when one of them has
/// nothing there.
std::vector<part::Place> StepDown(const std::vector<part::Place>& places, const part::Step& step,
                                  std::string& lack) {
    std::vector<part::Place> next;
    for (const part::Place& place : places) {
        switch (step.kind) {
            case part::Step::Kind::FirstChild:
                if (const Ref<Object> child = place.object->Child(0)) {
                    next.push_back({child.Get(), "the first child of " + place.words});
                } else {
                    lack = "a first child from " + place.words;
                    return {};
                }
                break;
            case part::Step::Kind::Named:
                if (const Ref<Object> found = place.object->FindDescendant(step.name)) {
                    next.push_back({found.Get(), part::Quoted(step.name) + " below " + place.words});
                } else {
                    lack = "an object " + part::Quoted(step.name) + " from below " + place.words;
                    return {};
                }
                break;
            case part::Step::Kind::Each:
                place.object->Search([&](const Object& each) {
                    // Objects that do not match are passed over without a lack. If none matches,
                    // the list comes back empty and `Check` has nothing to complain of.
                    if (step.carries(each)) next.push_back({&each, part::Quoted(each.Name())});
                    return false;
                });
                break;
        }
    }
    return next;
}

}  // namespace

std::string part::Quoted(std::string_view name) {
    return fmt::format("\"{}\"", name);
}

void part::Check(const Value& fields, const std::type_info& taker, std::vector<Place> places,
                 std::span<const Step> steps, const End* end, Reader& reader) {
    std::string lack;
    for (const Step& step : steps) {
        // After the first lack the remaining steps are skipped, so the message names the step that
        // failed.
        if (lack.empty()) places = StepDown(places, step, lack);
    }
    std::string has = "none";
    for (const Place& place : places) {
        // With no `end`, only the steps themselves are checked. A lack from a step or from an
        // earlier place also ends the loop, so one failure is reported at most.
        if (end == nullptr || !lack.empty()) break;
        int found = 0;
        const auto carries = [end, &found](const Object& object) {
            // Counts matching objects and turns true at the last one needed. With a count of 2,
            // the first match gives 1 and false, the second gives 2 and true.
            return end->carries(object) && ++found == end->count;
        };
        if (end->isWithin ? place.object->Search(carries) : carries(*place.object)) continue;
        const std::string what =
            end->count == 1 ? WithArticle(end->type) : fmt::format("{} {} components", end->count, end->type);
        lack = fmt::format("{} from {}{}", what, end->isWithin ? "within " : "", place.words);
        // If 2 are needed within "Panel" and 1 is found, the message ends in `from within "Panel",
        // which has 1`; with no match it keeps "none".
        if (found > 0) has = fmt::format("{}", found);
    }
    if (!lack.empty())
        reader.Fail(fields, fmt::format("{} takes {}, which has {}", TypeName(taker), lack, has));
}

Object* ResolveLink(const Value& name, Reader& reader) {
    const auto* path = name.As<std::string>();
    if (path == nullptr) {
        reader.Fail(name, "expected the name of an object");
        return nullptr;
    }

    Object* object = reader.object;
    // Only the first step may search outwards. In "Panel/Label", "Panel" is the nearest one and
    // "Label" must lie below it. A leading "." or ".." uses up the first step, so "./Label" looks
    // only below the starting object.
    bool isFirstStep = true;
    for (const std::string& step : Split(*path, '/')) {
        if (object == nullptr) break;
        if (step == "..") {
            // Going out past the root gives null, which ends the loop and is reported below.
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
    // Cleared first, so a null value leaves an empty hook and is no error.
    hook = {};
    if (value.IsNull()) return;
    // The name must be read before the search, because `bind` asks each component for it.
    ReadValue(value, hook.m_method, reader);

    const auto bind = [&hook](const Object& object) {
        for (const auto& component : object.Components()) {
            // Once a target is set it is kept, so the first component on an object that offers the
            // method wins.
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
