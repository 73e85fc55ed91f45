/*
 * Gives the layouts their shared measuring and the one way in which they size and move a child.
 * `Place` applies differences to the size delta and anchored position instead of overwriting them,
 * which is what lets it work with any anchors.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace hexfront {

std::optional<float> LayoutGroup::PreferredExtentOf(const Object& object, Axis axis) {
    // An empty optional compares less than any value, so widgets that do not mind never displace a
    // wish.
    std::optional<float> largest;
    ForEachWidget(object,
                  [&](const Widget& widget) { largest = std::max(largest, widget.PreferredExtent(axis)); });
    return largest;
}

int LayoutGroup::ShownChildCount() const {
    int count = 0;
    ForEachChild([&count](const Object& /*child*/) { ++count; });
    return count;
}

float LayoutGroup::Padding(Axis axis) const {
    const auto& [left, top, right, bottom] = m_padding;
    return axis == kAxisX ? left + right : top + bottom;
}

// The child keeps its anchors, so that one which is stretched across the group goes on following it.
void LayoutGroup::Place(Object& child, Axis axis, float offset, float extent, float scale) const {
    Vec2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] += extent - child.Size()[axis];
    child.SetSizeDelta(sizeDelta);

    const Rect rect = GetObject().LocalRect();
    const auto& [left, top, right, bottom] = m_padding;
    // Offsets count down from the top while y points up. With the top at 100, padding of 10, an
    // offset of 20 and an extent of 30, the low edge is at 40.
    const float lowEdge =
        axis == kAxisX ? rect.min.x + left + offset : rect.max.y - top - offset - extent * scale;
    Vec2 position = child.AnchoredPosition();
    position[axis] += lowEdge + extent * scale * child.Pivot()[axis] - child.LocalPosition()[axis];
    child.SetAnchoredPosition(position);
}

}  // namespace hexfront
