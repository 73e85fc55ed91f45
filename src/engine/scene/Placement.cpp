/*
 * Turns the placement written in a template into the anchors, pivot, size and position of a
 * transform. The codecs bring the short and long spellings of anchors and margins into pairs of
 * low and high corners, and `Describe` ties the template's keys to the fields. `ApplyTo` then
 * works out the transform from them, counting margins along stretched axes alone.
 */
#include "engine/scene/Placement.h"

#include <string_view>

#include <fmt/core.h>

namespace hexfront {
namespace {

struct NamedAnchor {
    std::string_view name;
    Rect fractions;
};

// Low corner, then high corner, with y growing upwards. An axis on which both agree is a point,
// and one on which they differ is stretched: "stretch-x" runs from 0 to 1 in x and stays at 0.5 in
// y.
constexpr NamedAnchor kNamedAnchors[]{
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}}, {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5F}, {1, 0.5F}}},    {"stretch-y", {{0.5F, 0}, {0.5F, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

/// Four numbers as they stand, or a pair or a single number repeated to make four.
std::array<float, 4> ReadFour(const Value& value, Reader& reader) {
    std::array<float, 4> four{};
    if (const auto* list = value.As<Value::List>(); list != nullptr && list->size() > 2) {
        ReadValue(value, four, reader);
        return four;
    }
    Vec2 pair{0};
    ReadValue(value, pair, reader);
    return {pair.x, pair.y, pair.x, pair.y};
}

}  // namespace

template <>
struct Codec<Placement::Anchor> {
    static void Read(const Value& value, Placement::Anchor& anchor, Reader& reader) {
        const auto* name = value.As<std::string>();
        if (name == nullptr) {
            // A point such as [0.25, 0.5] is repeated, so both corners coincide and neither axis
            // is stretched.
            const auto [left, bottom, right, top] = ReadFour(value, reader);
            anchor.fractions = {{left, bottom}, {right, top}};
            return;
        }
        const auto* named = std::ranges::find(kNamedAnchors, *name, &NamedAnchor::name);
        if (named == std::end(kNamedAnchors))
            return reader.Fail(value, fmt::format("unknown anchor \"{}\"", *name));
        anchor.fractions = named->fractions;
    }
};

template <>
struct Codec<Placement::Margin> {
    static void Read(const Value& value, Placement::Margin& margin, Reader& reader) {
        // The order differs from that of anchors, as top comes second here: [10, 20, 30, 40] gives
        // low (10, 40) and high (30, 20).
        const auto [left, top, right, bottom] = ReadFour(value, reader);
        margin = {{left, bottom}, {right, top}};
    }
};

void Placement::Describe(Fields<Placement>& fields) {
    fields.Add("anchor", &Placement::anchor)
        .Add("pivot", &Placement::pivot)
        .Add("position", &Placement::position)
        .Add("size", &Placement::size)
        .Add("margin", &Placement::margin)
        .Add("rotation", &Placement::rotation)
        .Add("scale", &Placement::scale);
}

bool Placement::IsInsideOut() const {
    const glm::bvec2 isStretched = glm::greaterThan(anchor.fractions.Size(), Vec2(0));
    return (!isStretched.x && size.x < 0) || (!isStretched.y && size.y < 0);
}

void Placement::ApplyTo(Transform& transform) const {
    const Vec2 at = pivot.value_or(anchor.fractions.Center());
    // 1 on a stretched axis and 0 on the others, so that the products below drop margins that have
    // no effect.
    const Vec2 isStretched(glm::greaterThan(anchor.fractions.Size(), Vec2(0)));
    const Vec2 low = margin.low * isStretched;
    const Vec2 high = margin.high * isStretched;

    transform.SetAnchors(anchor.fractions);
    transform.SetPivot(at);
    transform.SetSizeDelta(size - low - high);
    transform.SetLocalPosition(Vec3(0, 0, position.z));
    // Stretched in x with margins of 10 left and 30 right, pivot 0.5 and no size or position, the
    // size delta is -40 and the offset 10 - 40 * 0.5 = -10. This follows `SetLocalPosition`, which
    // supplies just z and passes zero for x and y.
    transform.SetAnchoredPosition(Vec2(position) + low - (low + high) * at);
    transform.SetLocalRotation(Euler(rotation.x, rotation.y, rotation.z));
    transform.SetLocalScale(scale);
}

}  // namespace hexfront
