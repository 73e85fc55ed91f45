#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace hexfront {

class ItemButtonScript;
class QuestRewardItemButton;
class Text;
struct QuestRow;

/// A quest's row: its level, its name, its waves and what it may pay. Template: `QuestNode`.
class QuestNodeScript : public Component {
public:
    using RewardAction = Callback<Ref<ItemButtonScript>>;

    static void Describe(Fields<QuestNodeScript>& fields);

    /// `onClick` is given the reward chip that was tapped. Without a quest the row is hidden.
    void SetData(const QuestRow* quest, RewardAction onClick = &QuestNodeScript::OnClickRewardButton);
    void Hide();

    /// What a tap on the row itself does.
    void SetOnClickFunc(Action action);
    void SetVisibleSelect(bool isSelected) { m_selectImage->SetActive(isSelected); }
    void SetClear(bool isCleared);

    /// Opens the chip's one item, or the list of its possible ones, in a dialog.
    static void OnClickRewardButton(Ref<ItemButtonScript> itemButton);

private:
    void SetRewards(const QuestRow& quest, const RewardAction& onClick);

    Ref<Text> m_nameText;
    Ref<Text> m_descriptText;
    Ref<Text> m_clearText;
    Ref<Text> m_lvelText;
    Ref<Object> m_selectImage;
    std::vector<Ref<QuestRewardItemButton>> m_rewardButtons;
};

}  // namespace hexfront
