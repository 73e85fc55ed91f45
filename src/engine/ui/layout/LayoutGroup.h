#pragma once

#include <array>

#include "engine/ui/Widget.h"

namespace hexfront {

/// Places the shown children of its object, at the end of every frame.
class LayoutGroup : public Widget {
public:
    static void Describe(Fields<LayoutGroup>& fields) {
        fields.Add("padding", &LayoutGroup::m_padding).Add("align", &LayoutGroup::m_alignment);
    }

    /// The largest extent that the object's widgets ask for; none when they do not mind.
    static std::optional<float> PreferredExtentOf(const Object& object, Axis axis);

    void SetAlignment(Alignment alignment) { m_alignment = alignment; }

    bool TakesPartInLayout() const override { return true; }

protected:
    template <class Visit>
    void ForEachChild(const Visit& visit) const {
        for (const auto& child : GetObject().Children()) {
            if (child->IsActive()) visit(*child);
        }
    }
    int ShownChildCount() const;

    /// Both sides together.
    float Padding(Axis axis) const;
    /// The extent within the padding.
    float Room(Axis axis) const { return GetObject().Size()[axis] - Padding(axis); }
    /// The share of any spare room that goes before the children.
    float Lead(Axis axis) const { return LeadingShare(m_alignment)[axis]; }

    /// Gives a child its extent, and puts its left or top edge `offset` into the room. `scale` is how much
    /// larger than its extent it counts as being.
    void Place(Object& child, Axis axis, float offset, float extent, float scale = 1) const;

private:
    /// Left, top, right, bottom.
    std::array<float, 4> m_padding{};
    Alignment m_alignment = Alignment::TopLeft;
};

}  // namespace hexfront
