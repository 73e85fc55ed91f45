#pragma once

#include <string>
#include <vector>

#include "data/tables/Entity_EventQuest.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/Replies.h"

namespace hexfront {

class Button;
class CharaImageScript;
class CharaMessageWindow;
class Image;
class InfiniteScroll;
class Text;

/// An event's own screen: its prologue, its character, its exchange and the way to its quests.
class SceneEventQuest : public SceneBaseScript {
public:
    static void Describe(Fields<SceneEventQuest>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

private:
    void Awake() override;

    Task BeginCor();
    Task PrologueCor();
    void ShowEvent();
    void ShowLimit();
    Task HideBlockCor();

    void _Update(ShopRecieveData data);
    void _OnUpdateItem(int index, Ref<Object> row);
    void OnClickShopItemButton(ShopItemData shopItemData) { Run(CheckBuy(shopItemData)); }
    Task CheckBuy(ShopItemData shopItemData);

    /// Has the character say one of the lines.
    void Talk(const std::vector<std::string>& array);

    Ref<Text> m_dateTimeLimitText;
    Ref<CharaImageScript> m_charaImage;
    Ref<InfiniteScroll> m_scroll;
    Ref<CharaMessageWindow> m_messageWindow;
    Ref<Button> m_questButton;
    /// Covers the screen until it is set up.
    Ref<Image> m_blockImageObj;

    ShopRecieveData m_shopRecieveData;
    EventQuestRow m_eventParam;
};

}  // namespace hexfront
