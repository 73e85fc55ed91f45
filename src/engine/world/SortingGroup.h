#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace hexfront {

/// Makes the renderers on and below its object sort as one thing, by the group's order and depth, so that the
/// parts of two figures never mingle. Their own orders count within the group. A renderer joins the nearest
/// group above it when it is shown.
class SortingGroup : public Component {
public:
    static void Describe(Fields<SortingGroup>& fields) { fields.Add("order", &SortingGroup::m_sortingOrder); }

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    friend class WorldSystem;

    int m_sortingOrder = 0;
    /// Tells it from another group at the very same depth.
    int m_serial = ++s_createdCount;

    static inline int s_createdCount = 0;
};

}  // namespace hexfront
