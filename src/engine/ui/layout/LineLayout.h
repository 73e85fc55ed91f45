#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace hexfront {

/// Puts the children one after another: the common part of rows and columns.
class LineLayout : public LayoutGroup {
public:
    struct Flags {
        /// The group sizes the children, from what their widgets prefer. Otherwise they keep their own size.
        bool controlWidth = false;
        bool controlHeight = false;
        /// The children share out the spare room.
        bool expandWidth = false;
        bool expandHeight = false;
        /// A scaled child takes up its scaled size.
        bool scaleWidth = false;
        bool scaleHeight = false;
    };

    static void Describe(Fields<LineLayout>& fields);

    void SetFlags(const Flags& flags);
    void SetSpacing(float spacing) { m_spacing = spacing; }

    std::optional<float> PreferredExtent(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis axis) : m_axis(axis) {}

private:
    bool Controls(Axis axis) const { return axis == kAxisX ? m_controlsWidth : m_controlsHeight; }
    bool Expands(Axis axis) const { return axis == kAxisX ? m_expandsWidth : m_expandsHeight; }
    /// All the spacing together.
    float Gaps() const;
    float ScaleOf(const Object& child, Axis axis) const;
    /// The room that a child asks for.
    float Wish(const Object& child, Axis axis) const;
    void PlaceInCell(Object& child, Axis axis, float offset, float cell) const;
    void ArrangeAlong(Axis axis) const;
    void ArrangeAcross(Axis axis) const;

    Axis m_axis;
    float m_spacing = 0;
    bool m_controlsWidth = false;
    bool m_controlsHeight = false;
    bool m_expandsWidth = false;
    bool m_expandsHeight = false;
    bool m_scalesWidth = false;
    bool m_scalesHeight = false;
};

/// A row, from left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kAxisX) {}
};

/// A column, from the top down.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(kAxisY) {}
};

}  // namespace hexfront
