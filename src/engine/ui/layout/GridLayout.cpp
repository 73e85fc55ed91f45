/*
 * Derives columns and rows from the group's width and its shown children, then gives each child
 * one cell. Asking and arranging start from the same `Shape`, so the height asked for fits the
 * rows laid out, provided that the width is set first.
 */
#include "engine/ui/layout/GridLayout.h"

namespace hexfront {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Include<LayoutGroup>()
        .Add("cell", &GridLayout::m_cell)
        .Add("spacing", &GridLayout::m_spacing)
        .Add("columns", &GridLayout::m_columns);
}

std::optional<float> GridLayout::PreferredExtent(Axis axis) const {
    return ExtentOf(Shape(), axis) + Padding(axis);
}

void GridLayout::Arrange(Axis axis) {
    const Vec2i shape = Shape();
    const float start = (Room(axis) - ExtentOf(shape, axis)) * Lead(axis);
    int index = 0;
    ForEachChild([&](Object& child) {
        const Vec2 place(index % shape.x, index / shape.x);
        Place(child, axis, start + (place * (m_cell + m_spacing))[axis], m_cell[axis]);
        ++index;
    });
}

Vec2i GridLayout::Shape() const {
    constexpr float kSlack = 0.01F;
    const float pitch = std::max(m_cell.x + m_spacing.x, 1.F);
    // The last column has no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing of 10 gives 330.01 / 110, which is 3 columns.
    const int fitting = static_cast<int>((Room(kAxisX) + m_spacing.x + kSlack) / pitch);
    const int columns = m_columns > 0 ? m_columns : std::max(fitting, 1);
    const int count = ShownChildCount();
    // Rows are rounded up: 7 children in 3 columns give {3, 3}. Without children both are 0, and
    // `ExtentOf` then leaves the spacing out too.
    return {std::min(columns, count), (count + columns - 1) / columns};
}

float GridLayout::ExtentOf(Vec2i shape, Axis axis) const {
    return shape[axis] > 0 ? (Vec2(shape) * (m_cell + m_spacing) - m_spacing)[axis] : 0;
}

}  // namespace hexfront
