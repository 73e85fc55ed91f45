/*
 * Draws one mission row by joining the player's progress with the mission's table row, found by
 * id. SetData hides the row when either is absent.
 */
#include "outgame/mission/MissionNodeScript.h"

#include <algorithm>

#include "data/LocalDBAccesser.h"
#include "engine/core/Strings.h"
#include "outgame/gift/RewardChips.h"
#include "player/Replies.h"

namespace hexfront {
namespace {

std::vector<RewardItemData> RewardsOf(const MissionRow& row) {
    // The three columns are read side by side, so the shortest sets the count: lengths 3, 3 and 2
    // give two rewards at most.
    const std::size_t count =
        std::min({row.RewardTypes.size(), row.RewardIDs.size(), row.RewardValues.size()});
    std::vector<RewardItemData> rewards;
    for (std::size_t i = 0; i < count; ++i) {
        // Type 0 marks an empty slot, which is skipped without ending the list.
        if (row.RewardTypes[i] == 0) continue;
        rewards.push_back({row.RewardTypes[i], row.RewardIDs[i], row.RewardValues[i], row.RewardValues[i]});
    }
    return rewards;
}

}  // namespace

void MissionNodeScript::Describe(Fields<MissionNodeScript>& fields) {
    fields.Add("nameText", &MissionNodeScript::m_nameText)
        .Add("progressSlider", &MissionNodeScript::m_progressSlider)
        .Add("progressText", &MissionNodeScript::m_progressText)
        .Add("button", &MissionNodeScript::m_button)
        .Add("buttonText", &MissionNodeScript::m_buttonText)
        .Add("itemButtons", &MissionNodeScript::m_itemButtons);
}

void MissionNodeScript::SetData(const MissionData* data) {
    const MissionRow* row =
        data != nullptr ? LocalDBAccesser::GetInstance()->GetMissionData(data->id) : nullptr;
    SetActive(row != nullptr);
    // Drops the click action too, so a reused row doesn't keep the claim of its former mission.
    if (row == nullptr) return SetOnClickFunc(nullptr);

    const int target = row->TriggerCount;
    const bool isFinished = data->progress >= target;
    m_nameText->SetText(ReplaceAll(row->MissionTitle, "<COUNT>", std::to_string(target)));
    // Progress is capped for display: 12 out of 10 reads "10 / 10".
    m_progressText->SetText(fmt::format("{} / {}", std::min(data->progress, target), target));
    // The finished case also covers a target of 0 with progress 0, which would otherwise divide by
    // zero.
    m_progressSlider->SetValue(isFinished ? 1
                                          : static_cast<float>(data->progress) / static_cast<float>(target));
    m_buttonText->SetText(data->isAlyreadyGet ? "受取済み" : isFinished ? "受取可" : "未達成");
    m_button->SetInteractable(isFinished && !data->isAlyreadyGet);
    ShowRewards(m_itemButtons, RewardsOf(*row));
}

}  // namespace hexfront
