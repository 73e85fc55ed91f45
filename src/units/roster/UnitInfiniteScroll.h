/*
 * Adapts the generic list's update callback, which hands over a plain object, to one that receives
 * the unit cell on it.
 */
#pragma once

#include "framework/ui/InfiniteScroll.h"
#include "units/roster/StickCharaNodeScript.h"

namespace hexfront {

/// The recycling list whose rows are unit cells.
class UnitInfiniteScroll : public InfiniteScroll {
public:
    static void Describe(Fields<UnitInfiniteScroll>& fields) {
        fields.Include<InfiniteScroll>().Checks(Takes<StickCharaNodeScript>(Own().FirstChild()));
    }

    void SetOnUpdateItemFunc(Callback<int, StickCharaNodeScript&> fill) {
        // The wrapper holds its own copy of `fill`. It uses the component without a null test, so
        // each row object must carry a `StickCharaNodeScript`.
        onUpdateItem = {this,
                        [fill](int i, Ref<Object> cell) { fill(i, *cell->Get<StickCharaNodeScript>()); }};
    }
};

}  // namespace hexfront
