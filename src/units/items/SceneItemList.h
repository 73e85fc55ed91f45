#pragma once

#include <array>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/screens/SceneBaseScript.h"
#include "framework/ui/InfiniteScroll.h"
#include "player/ItemData.h"

namespace hexfront {

/// The screen that lists what the player holds: items on one tab, unit parts on the other.
class SceneItemList : public SceneBaseScript {
public:
    enum class ViewType { Item, Parts };
    static constexpr std::size_t kViewTypeCount = static_cast<std::size_t>(ViewType::Parts) + 1;

    static void Describe(Fields<SceneItemList>& fields);

private:
    void Awake() override;

    void _OnClickTypeButton(ViewType type);
    void OnUpdateItem(int i, Ref<Object> row);
    void OnClickBackButton();

    Ref<InfiniteScroll> m_scroll;
    /// A tab for each `ViewType`.
    std::array<Ref<Button>, kViewTypeCount> m_buttons;
    std::vector<ItemData> m_items;
    ViewType m_type = ViewType::Item;
};

}  // namespace hexfront
