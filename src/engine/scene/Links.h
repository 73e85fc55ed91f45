#pragma once

#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Object.h"

// The fields by which one part of a template points at another.
namespace hexfront {

/// The object that a template names. "." is the component's own object and ".." its parent. Any other name is
/// looked for nearest first: the own object, its subtree, then each ancestor's in turn. "Row/Icon" goes on
/// searching below the object found. Null, with a problem noted, when there is none.
Object* ResolveLink(const Value& name, Reader& reader);

/// The problem of an object that lacks the `T` that the code takes from it, as "\"Icon\" has no Image".
template <class T>
std::string LackOf(const Object& object) {
    return "\"" + object.Name() + "\" has no " + TypeName(typeid(T));
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& target, Reader& reader) {
        target = nullptr;
        Object* object = value.IsNull() ? nullptr : ResolveLink(value, reader);
        if (object == nullptr) return;
        if constexpr (std::is_same_v<T, Object>) {
            target = object;
        } else if (!(target = object->Get<T>())) {
            reader.Fail(value, LackOf<T>(*object));
        }
    }

    static void Rebind(Ref<T>& link, const CloneMap& copies) { link = copies.Follow(link); }
    static bool IsEmpty(const Ref<T>& link) { return !link; }
};

// The parts of its template that a component takes without looking first, so that a template without them is
// refused (`Fields::Checks`) instead of stopping the game once the code gets there. A part is reached from
// the component's own object (`Own`) or from each object that one of its fields points at (`From`), then
// down by steps:
//
//     .Checks(Takes<QuestNodeScript>(RowOf(&QuestListScript::m_scroll)))
//     .Checks(TakesWithin<Text>(From(&PlatoonsWindowScript::m_platoonIndexButtons)))
//     .Checks(Needs(From(&UnitListScript::m_sortTypeButtonParent).Each<Button>().Named("CheckIcon")))
namespace part {

/// An object on the way to a part, with the words that place it in a problem.
struct Place {
    const Object* object;
    std::string words;
};

/// One step down on the way to a part.
struct Step {
    enum class Kind {
        /// The first child.
        FirstChild,
        /// The first descendant of that name, as `FindDescendant` finds it.
        Named,
        /// Every object, itself or below, that `carries` holds for, as `GetAllInChildren` lists them. None at
        /// all is no lack: the code does as many as there are.
        Each,
    };
    Kind kind;
    std::string name;
    bool (*carries)(const Object& object) = nullptr;
};

/// What a component takes from each object at the end of the way: a `type` on it, or when `isWithin` on it or
/// below it, as `GetInChildren` finds one, or as many as `count` as `GetAllInChildren` lists them.
struct End {
    std::string type;
    bool (*carries)(const Object& object);
    bool isWithin = false;
    int count = 1;
};

/// An object's name, as a problem gives it.
std::string Quoted(std::string_view name);

/// Notes the first lack on the way from `places` down `steps` to `end` (none: the objects are all it takes)
/// against `fields`, as "UnitListScript takes an object "CheckIcon" from below "Tank", which has none".
void Check(const Value& fields, const std::type_info& taker, std::vector<Place> places,
           std::span<const Step> steps, const End* end, Reader& reader);

template <class C>
bool IsCarrying(const Object& object) {
    return static_cast<bool>(object.Get<C>());
}

inline const Object* ObjectOf(const Ref<Object>& link) {
    return link.Get();
}

template <class C>
const Object* ObjectOf(const Ref<C>& link) {
    return link ? &link->GetObject() : nullptr;
}

/// The way starts at the component's own object.
struct OwnObject {
    std::vector<Place> operator()(const auto& /*record*/, const Reader& reader) const {
        if (reader.object == nullptr) return {};
        return {{reader.object, "its object"}};
    }
};

/// The way starts at each object that a field points at, a handle or a list of them. A field that points at
/// nothing is a problem of its own, or one that the code looks at first.
template <class T, class M>
struct FieldObjects {
    std::vector<Place> operator()(const T& record, const Reader& /*reader*/) const {
        std::vector<Place> places;
        const auto add = [&places](const auto& link) {
            if (const Object* object = ObjectOf(link)) places.push_back({object, Quoted(object->Name())});
        };
        if constexpr (std::ranges::range<M>) {
            for (const auto& link : record.*field) add(link);
        } else {
            add(record.*field);
        }
        return places;
    }

    M T::*field;
};

}  // namespace part

/// The way from a component to a part: where it starts, and the steps down from there.
template <class Start>
class PartPath {
public:
    explicit PartPath(Start start) : m_start(std::move(start)) {}

    PartPath FirstChild() const { return With({part::Step::Kind::FirstChild, {}}); }
    PartPath Named(std::string_view name) const { return With({part::Step::Kind::Named, std::string(name)}); }
    template <class B>
    PartPath Each() const {
        return With({part::Step::Kind::Each, {}, &part::IsCarrying<B>});
    }

    void Check(const Value& fields, const auto& record, const part::End* end, Reader& reader) const {
        part::Check(fields, typeid(record), m_start(record, reader), m_steps, end, reader);
    }

private:
    PartPath With(part::Step step) const {
        PartPath longer = *this;
        longer.m_steps.push_back(std::move(step));
        return longer;
    }

    Start m_start;
    std::vector<part::Step> m_steps;
};

inline PartPath<part::OwnObject> Own() {
    return PartPath(part::OwnObject{});
}

template <class T, class M>
PartPath<part::FieldObjects<T, M>> From(M T::*field) {
    return PartPath(part::FieldObjects<T, M>{field});
}

/// The row that a scrolled list copies: the first child of its content, which the field points at.
template <class T, class M>
auto RowOf(M T::*field) {
    return From(field).FirstChild();
}

namespace part {

template <class C, class Path>
auto Taking(Path path, bool isWithin, int count = 1) {
    return
        [path = std::move(path), isWithin, count](const Value& fields, const auto& record, Reader& reader) {
            const End end{TypeName(typeid(C)), &IsCarrying<C>, isWithin, count};
            path.Check(fields, record, &end, reader);
        };
}

}  // namespace part

/// For `Fields::Checks`: the component takes a `C` from the part.
template <class C, class Path>
auto Takes(Path path) {
    return part::Taking<C>(std::move(path), false);
}

/// For `Fields::Checks`: the component takes a `C` from the part or from below it.
template <class C, class Path>
auto TakesWithin(Path path) {
    return part::Taking<C>(std::move(path), true);
}

/// For `Fields::Checks`: the component takes `count` of `C` from the part and from below it, in the order in
/// which `GetAllInChildren` lists them.
template <class C, class Path>
auto TakesWithin(Path path, int count) {
    return part::Taking<C>(std::move(path), true, count);
}

/// For `Fields::Checks`: the component takes the part itself, whatever it carries.
template <class Path>
auto Needs(Path path) {
    return [path = std::move(path)](const Value& fields, const auto& record, Reader& reader) {
        path.Check(fields, record, nullptr, reader);
    };
}

/// For `Fields::Checks`: a component that takes a `C` from its own object, which a template must give it.
template <class C>
inline const auto TakesOwn = [](const Value& fields, const auto& component, Reader& reader) {
    Takes<C>(Own())(fields, component, reader);
};

/// A method that a template binds to a widget's event by name, as in `onClick: OnClickBackButton`. It is the
/// method of the nearest component that offers one of that name (`Fields::Method`).
class Hook {
public:
    explicit operator bool() const { return static_cast<bool>(m_target); }

    /// Does nothing when nothing is bound or the component is gone.
    void operator()() const {
        if (m_target) m_target->GetType().callMethod(*m_target, m_method);
    }

private:
    friend struct Codec<Hook>;

    Ref<Component> m_target;
    std::string m_method;
};

template <>
struct Codec<Hook> {
    static void Read(const Value& value, Hook& hook, Reader& reader);
    static void Rebind(Hook& hook, const CloneMap& copies) { hook.m_target = copies.Follow(hook.m_target); }
};

}  // namespace hexfront
