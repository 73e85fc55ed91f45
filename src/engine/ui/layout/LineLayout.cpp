/*
 * Lays children out one after another along `m_axis` and fits them into the room across it. A
 * child's wish is its own size or, where the group controls the axis, what its widgets prefer;
 * wishes, gaps and padding add up to the group's own preferred extent. Arranging turns wishes into
 * cells, and `PlaceInCell` turns a cell into an extent and an aligned offset.
 */
#include "engine/ui/layout/LineLayout.h"

#include <cmath>

namespace hexfront {

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Include<LayoutGroup>()
        .Add("spacing", &LineLayout::m_spacing)
        .Add("controlWidth", &LineLayout::m_controlsWidth)
        .Add("controlHeight", &LineLayout::m_controlsHeight)
        .Add("expandWidth", &LineLayout::m_expandsWidth)
        .Add("expandHeight", &LineLayout::m_expandsHeight)
        .Add("scaleWidth", &LineLayout::m_scalesWidth)
        .Add("scaleHeight", &LineLayout::m_scalesHeight);
}

void LineLayout::SetFlags(const Flags& flags) {
    m_controlsWidth = flags.controlWidth;
    m_controlsHeight = flags.controlHeight;
    m_expandsWidth = flags.expandWidth;
    m_expandsHeight = flags.expandHeight;
    m_scalesWidth = flags.scaleWidth;
    m_scalesHeight = flags.scaleHeight;
}

std::optional<float> LineLayout::PreferredExtent(Axis axis) const {
    float extent = 0;
    ForEachChild([&](const Object& child) {
        extent = axis == m_axis ? extent + Wish(child, axis) : std::max(extent, Wish(child, axis));
    });
    return extent + (axis == m_axis ? Gaps() : 0) + Padding(axis);
}

void LineLayout::Arrange(Axis axis) {
    if (axis == m_axis) return ArrangeAlong(axis);
    ArrangeAcross(axis);
}

float LineLayout::Gaps() const {
    // Three children have two gaps; the lower bound keeps an empty group from having minus one.
    return m_spacing * static_cast<float>(std::max(ShownChildCount() - 1, 0));
}

float LineLayout::ScaleOf(const Object& child, Axis axis) const {
    // The sign is dropped because a mirrored child, with a scale of -1, takes up as much room as
    // any other.
    return (axis == kAxisX ? m_scalesWidth : m_scalesHeight) ? std::abs(child.LocalScale()[axis]) : 1;
}

float LineLayout::Wish(const Object& child, Axis axis) const {
    const float own = child.Size()[axis];
    if (!Controls(axis)) return own * ScaleOf(child, axis);
    // A size that the group has expanded says nothing about what the child needs.
    return PreferredExtentOf(child, axis).value_or(Expands(axis) ? 0 : own) * ScaleOf(child, axis);
}

void LineLayout::PlaceInCell(Object& child, Axis axis, float offset, float cell) const {
    const float scale = ScaleOf(child, axis);
    // The cell is measured after scaling, so a child scaled to 0.5 needs an extent of 100 to fill
    // a cell of 50. At a scale of 0 no extent would fill it, and the child keeps its own.
    const float extent = Controls(axis) && scale > 0 ? cell / scale : child.Size()[axis];
    Place(child, axis, offset + (cell - extent * scale) * Lead(axis), extent, scale);
}

void LineLayout::ArrangeAlong(Axis axis) const {
    float wished = 0;
    ForEachChild([&](const Object& child) { wished += Wish(child, axis); });
    const float spare = Room(axis) - Gaps() - wished;
    const bool isSqueezed = spare < 0 && wished > 0 && Controls(axis);
    const bool isSpread = spare > 0 && Expands(axis);
    // With room for 100 and wishes of 80 and 120, `spare` is -100 and the factor 0.5, so the cells
    // are 40 and 60. Gaps are not squeezed.
    const float squeeze = isSqueezed ? std::max(1 + spare / wished, 0.F) : 1;
    // Each child gets an equal bonus, whatever its wish: wishes of 20 and 40 in a room of 100
    // become cells of 40 and 60.
    const float bonus = isSpread ? spare / static_cast<float>(std::max(ShownChildCount(), 1)) : 0;

    float offset = isSqueezed || isSpread ? 0 : spare * Lead(axis);
    ForEachChild([&](Object& child) {
        const float cell = Wish(child, axis) * squeeze + bonus;
        PlaceInCell(child, axis, offset, cell);
        offset += cell + m_spacing;
    });
}

void LineLayout::ArrangeAcross(Axis axis) const {
    const float room = Room(axis);
    ForEachChild([&](Object& child) {
        // The cap holds for the cell only. A child of 120 that the group does not control keeps
        // its size in a room of 100 and sticks out.
        const float cell = Expands(axis) ? room : std::min(Wish(child, axis), room);
        PlaceInCell(child, axis, (room - cell) * Lead(axis), cell);
    });
}

}  // namespace hexfront
