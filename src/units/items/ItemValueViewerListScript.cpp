/*
 * Spreads a remembered list of item ids over a fixed row of counters, and can fill them again from
 * that list.
 */
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void ItemValueViewerListScript::Awake() {
    s_instance = this;
    Hide();
}

void ItemValueViewerListScript::SetData(std::vector<int> itemIds) {
    m_oldList = std::move(itemIds);
    UpdateValue();
}

void ItemValueViewerListScript::UpdateValue() {
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        // Ids {3, -1} on four counters show item 3 in the first and hide the other three.
        if (i < m_oldList.size() && m_oldList[i] >= 0) {
            m_list[i]->SetData(m_oldList[i]);
        } else {
            m_list[i]->Hide();
        }
    }
}

void ItemValueViewerListScript::Hide() {
    for (const Ref<ItemValueVIewerScript>& counter : m_list) counter->Hide();
}

}  // namespace hexfront
