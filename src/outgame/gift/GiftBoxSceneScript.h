#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/GiftItemData.h"

namespace hexfront {

class InfiniteScroll;
class ItemButtonScript;

/// The server's gifts that the player has not received yet, with one of them in detail. A gift that is taken
/// here stays in the list, greyed, until the list is fetched again.
class GiftBoxSceneScript : public SceneBaseScript {
public:
    static void Describe(Fields<GiftBoxSceneScript>& fields);

    /// For a template with a back button of its own.
    void OnClickBack();

private:
    struct Gift {
        GiftItemData data;
        std::string hash;
    };

    void Awake() override;

    /// Fetches the list, in place of a fetch that is still under way.
    void Reload();
    Task ReloadCor();
    void ShowList();
    void OnUpdateItem(int index, Ref<Object> obj);
    void _OnNodeClick(const Gift& gift);
    void Claim(const Gift& gift);

    Ref<InfiniteScroll> m_scroll;
    /// Every tab shows the same list.
    std::vector<Ref<Button>> m_missionTypeButtons;
    Ref<Object> m_emptyObj;

    Ref<Object> m_windowObj;
    Ref<Text> m_text;
    Ref<Text> m_descriptText;
    std::vector<Ref<ItemButtonScript>> m_items;
    Ref<Button> m_recieveButton;

    std::vector<Gift> m_filterList;
    TaskHandle m_reload;
};

}  // namespace hexfront
