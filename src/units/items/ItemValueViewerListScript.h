#pragma once

#include <vector>

#include "units/items/ItemValueVIewerScript.h"

namespace hexfront {

/// The shared row of resource counters at the top of the menu screens.
class ItemValueViewerListScript : public Component {
public:
    static void Describe(Fields<ItemValueViewerListScript>& fields) {
        fields.Add("list", &ItemValueViewerListScript::m_list);
    }
    static Ref<ItemValueViewerListScript> GetInstance() { return s_instance; }

    /// An item for each counter from the left. A negative id hides its counter, and ids beyond the last
    /// counter are not shown.
    void SetData(std::vector<int> itemIds);
    /// Shows the last set again, with the counts and caps as they are now.
    void UpdateValue();
    /// Hides the counters, and still remembers the set.
    void Hide();

    static inline Ref<ItemValueViewerListScript> s_instance;

private:
    void Awake() override;

    std::vector<Ref<ItemValueVIewerScript>> m_list;
    std::vector<int> m_oldList;
};

}  // namespace hexfront
