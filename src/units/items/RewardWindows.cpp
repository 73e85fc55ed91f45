// The dialogs of `WindowManager` that list rewards on item buttons.

#include "framework/dialogs/WindowManager.h"
#include "story/chara/CharaGetWindow.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {
namespace {

template <class Reward, class Show>
void FillButtons(const Dialog& dialog, const std::vector<Reward>& rewards, Show show) {
    auto reward = rewards.begin();
    for (const auto& button : dialog.root->FindDescendant("ItemList")->GetAllInChildren<ItemButtonScript>()) {
        if (!button->GetObject().IsActive()) continue;
        if (reward != rewards.end()) {
            show(*button, *reward++);
        } else {
            button->Hide();
        }
    }
}

/// Presents each look among the rewards before the list goes.
Task CloseCor(Dialog dialog, std::vector<RewardItemData> rewards) {
    for (const RewardItemData& reward : rewards) {
        if (reward.rewardtype != reward_type::kSkin) continue;
        const UnitSkinRow* skin = LocalDBAccesser::GetInstance()->GetUnitSkin(reward.itemid);
        if (skin == nullptr) continue;
        dialog.Hide();
        co_await CharaGetWindow::GetInstance()->ShowCor(*skin, "", skin->Descript);
    }
    dialog.Close();
}

}  // namespace

void WindowManager::AddGiftRewardsWindow(const GiftItemData& data) {
    Open("RewardListView", [this, rewards = data.Items](Dialog dialog) {
        FillButtons(dialog, rewards,
                    [](ItemButtonScript& button, const auto& reward) { button.SetData(reward); });
        dialog.OnClick("EnterButton", [=, this] { Run(CloseCor(dialog, rewards)); });
    });
}

// Shown like a gift, so that a look among them gets its own icon and not that of the item with the same id.
void WindowManager::AddMissionRewardsWindow(const ItemDatum& rewardData) {
    GiftItemData gift;
    for (const ItemData& reward : rewardData.data)
        gift.Items.push_back({reward.item_type, reward.item_id, reward.value, reward.value});
    AddGiftRewardsWindow(gift);
}

void WindowManager::AddMissionRewardsWindow(const std::vector<const QuestRewardRow*>& rewards) {
    Open("RewardListView2", [rewards](Dialog dialog) {
        FillButtons(dialog, rewards, [](ItemButtonScript& button, const auto* row) { button.SetData(*row); });
        dialog.CloseOnClick("EnterButton");
    });
}

}  // namespace hexfront
