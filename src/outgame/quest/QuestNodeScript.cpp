/*
 * Fills one quest row and its reward chips, and can be refilled for another quest at any time, as
 * a scrolling list needs. SetData either hides the row or sets the texts, the clear mark and then
 * the chips. A tap on the row runs the action given to SetOnClickFunc, while a tap on a chip runs
 * the reward action, which opens a dialog unless the caller supplied another.
 */
#include "outgame/quest/QuestNodeScript.h"

#include "data/Bounded.h"
#include "data/Extension_Entity.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/WindowManager.h"
#include "outgame/quest/QuestProgress.h"
#include "outgame/quest/QuestRewardItemButton.h"
#include "player/ConnectionManager.h"

namespace hexfront {

void QuestNodeScript::Describe(Fields<QuestNodeScript>& fields) {
    fields.Add("nameText", &QuestNodeScript::m_nameText)
        .Add("descriptText", &QuestNodeScript::m_descriptText)
        .Add("clearText", &QuestNodeScript::m_clearText)
        .Add("lvelText", &QuestNodeScript::m_lvelText)
        .Add("selectImage", &QuestNodeScript::m_selectImage)
        .Add("rewardButtons", &QuestNodeScript::m_rewardButtons)
        .Checks(TakesOwn<Button>);
}

void QuestNodeScript::SetData(const QuestRow* quest, RewardAction onClick) {
    if (quest == nullptr) return Hide();
    SetActive(true);
    m_lvelText->SetNumber(quest->baseLevel);
    m_nameText->SetText(quest->QusetSubName);
    // The count is padded to two places, so 5 gives "Waves  5" and 12 gives "Waves 12".
    m_descriptText->SetText(fmt::format("Waves {:2}", Extension_Entity::GetWaveCount(*quest)));
    SetClear(IsQuestCleared(quest->id));
    SetRewards(*quest, onClick);
}

void QuestNodeScript::SetRewards(const QuestRow& quest, const RewardAction& onClick) {
    const std::vector<RewardSlot> slots = LocalDBAccesser::GetInstance()->GetQuestReward(quest, false);
    // The loop runs over the chips, not the slots: chips without a slot are switched off, and
    // slots beyond the last chip are not shown.
    for (int index = 0; const Ref<QuestRewardItemButton>& chip : m_rewardButtons) {
        const RewardSlot* slot = ElementAt(slots, index++);
        chip->SetActive(slot != nullptr);
        if (slot == nullptr) continue;
        chip->SetData(*slot, IsQuestCleared(quest.id));
        const Ref<ItemButtonScript> button = chip->GetButton();
        // The lambda keeps its own copy of the action, because the parameter is a reference that
        // may be gone when the chip is tapped.
        button->SetOnClickFunc({this, [onClick, button] { onClick(button); }});
    }
}

void QuestNodeScript::Hide() {
    m_nameText->SetText("");
    m_descriptText->SetText("");
    SetActive(false);
}

void QuestNodeScript::SetOnClickFunc(Action action) {
    // The button sits on the row's own object, which the TakesOwn check in Describe asks for.
    GetObject().Get<Button>()->SetOnClick(std::move(action));
}

void QuestNodeScript::SetClear(bool isCleared) {
    m_clearText->SetEnabled(isCleared);
}

void QuestNodeScript::OnClickRewardButton(Ref<ItemButtonScript> itemButton) {
    const RewardSlot& rewards = itemButton->GetRewadList();
    // A slot holds alternatives: one entry opens that item with the amount held, several open the
    // list, and an empty slot does nothing.
    if (rewards.size() == 1) {
        const int itemId = rewards.front()->ItemId;
        const int held = ConnectionManager::GetInstance()->LoadItemValue(itemId);
        WindowManager::GetInstance()->AddItemDescriptWindow(itemId, held, &itemButton->GetObject());
    } else if (!rewards.empty()) {
        WindowManager::GetInstance()->AddMissionRewardsWindow(rewards);
    }
}

}  // namespace hexfront
