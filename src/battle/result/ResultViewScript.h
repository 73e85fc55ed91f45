#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"
#include "player/Replies.h"

namespace hexfront {

class CharaImageScript;
class CharaMessageWindow;

/// What a battle has paid: the platoon's experience and the items, with a word from its first member.
class ResultViewScript : public Component {
public:
    static void Describe(Fields<ResultViewScript>& fields);

    /// The view must be shown. It takes one result, and ignores any further one.
    void SetData(const QuestResultData& result, bool isVictory);
    void SetOnClickBackFunc(Action action) const { m_backButton->SetOnClick(std::move(action)); }

private:
    void ShowUnits(const std::vector<UnitResultData>& units) const;
    void ShowRewards(const std::vector<ItemResultData>& items) const;
    Task TextCor(UnitResultData unitResult, bool isVictory);

    Ref<Object> m_victoryObj;
    Ref<Object> m_defeatObj;
    Ref<Text> m_questNumberText;
    Ref<Object> m_unitListParent;
    Ref<Object> m_rewardListParent;
    Ref<Object> m_noRewardObj;
    Ref<CharaImageScript> m_charaImage;
    Ref<CharaMessageWindow> m_charaMessageWindow;
    Ref<Button> m_backButton;
    bool m_isLock = false;
};

}  // namespace hexfront
