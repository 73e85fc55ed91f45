#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace hexfront {

/// Gives the children equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    std::optional<float> PreferredExtent(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// The columns and rows that are in use.
    Vec2i Shape() const;
    float ExtentOf(Vec2i shape, Axis axis) const;

    Vec2 m_cell{100};
    Vec2 m_spacing{0};
    /// 0 for as many as fit.
    int m_columns = 0;
};

}  // namespace hexfront
