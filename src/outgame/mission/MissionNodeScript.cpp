#include "outgame/mission/MissionNodeScript.h"

#include <algorithm>

#include "data/LocalDBAccesser.h"
#include "engine/core/Strings.h"
#include "player/Replies.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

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
    if (row == nullptr) return SetOnClickFunc(nullptr);

    const int target = row->TriggerCount;
    const bool isFinished = data->progress >= target;
    m_nameText->SetText(ReplaceAll(row->MissionTitle, "<COUNT>", std::to_string(target)));
    m_progressText->SetText(fmt::format("{} / {}", std::min(data->progress, target), target));
    m_progressSlider->SetValue(isFinished ? 1
                                          : static_cast<float>(data->progress) / static_cast<float>(target));
    m_buttonText->SetText(data->isAlyreadyGet ? "受取済み" : isFinished ? "受取可" : "未達成");
    m_button->SetInteractable(isFinished && !data->isAlyreadyGet);
    ShowRewards(*row);
}

void MissionNodeScript::ShowRewards(const MissionRow& row) {
    const std::size_t count =
        std::min({row.RewardTypes.size(), row.RewardIDs.size(), row.RewardValues.size()});
    for (std::size_t i = 0; i < m_itemButtons.size(); ++i) {
        if (i >= count) {
            m_itemButtons[i]->Hide();
            continue;
        }
        const int value = row.RewardValues[i];
        m_itemButtons[i]->SetData(RewardItemData{row.RewardTypes[i], row.RewardIDs[i], value, value});
    }
}

}  // namespace hexfront
