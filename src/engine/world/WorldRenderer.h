#pragma once

#include "engine/core/Listing.h"
#include "engine/scene/Object.h"
#include "engine/world/SortingGroup.h"

namespace hexfront {

class WorldPainter;

/// Something that the cameras see. There is no depth buffer: things are painted by sorting order, those of
/// one order from the farthest origin to the nearest, and those of one depth in the order of their creation.
class WorldRenderer : public Component {
public:
    static void Describe(Fields<WorldRenderer>& fields) {
        fields.Add("order", &WorldRenderer::m_sortingOrder);
    }

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

protected:
    void OnEnable() override { m_group = GetObject().GetInParents<SortingGroup>(); }

    /// Each part is sorted on its own. Something with nothing to show has none.
    virtual int PartCount() const = 0;
    /// What a part adds to the sorting order.
    virtual int PartOrder(int /*part*/) const { return 0; }
    /// `toView` takes the object's own space to the camera's.
    virtual void Paint(WorldPainter& painter, const Affine& toView, int part) const = 0;

private:
    friend class WorldSystem;

    int m_sortingOrder = 0;
    Ref<SortingGroup> m_group;
    Listing<WorldRenderer> m_listing{this};
};

}  // namespace hexfront
