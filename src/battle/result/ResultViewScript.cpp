/*
 * Fills the screen shown after a battle from one quest result. SetData sets the outcome and the
 * title, starts the first unit's spoken line as a coroutine, then fills the unit and reward lists
 * without waiting for that line. Both lists reuse the children already in the view, so nothing is
 * created here and entries beyond the last child are not shown.
 */
#include "battle/result/ResultViewScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "outgame/quest/QuestRewardItemButton.h"
#include "player/QuestDataReceiver.h"
#include "story/chara/CharaImageScript.h"
#include "story/chara/CharaMessageWindow.h"
#include "units/roster/StickCharaNodeScript.h"

namespace hexfront {

void ResultViewScript::Describe(Fields<ResultViewScript>& fields) {
    fields.Add("victoryObj", &ResultViewScript::m_victoryObj)
        .Add("defeatObj", &ResultViewScript::m_defeatObj)
        .Add("questNumberText", &ResultViewScript::m_questNumberText)
        .Add("unitListParent", &ResultViewScript::m_unitListParent)
        .Add("rewardListParent", &ResultViewScript::m_rewardListParent)
        .Add("noRewardObj", &ResultViewScript::m_noRewardObj)
        .Add("charaImage", &ResultViewScript::m_charaImage)
        .Add("charaMessageWindow", &ResultViewScript::m_charaMessageWindow)
        .Add("backButton", &ResultViewScript::m_backButton);
}

void ResultViewScript::SetData(const QuestResultData& result, bool isVictory) {
    // The exchange reads the old flag and sets it in one step: the first call gets false and goes
    // on, a later one gets true and leaves before anything is touched.
    if (std::exchange(m_isLock, true)) return;
    Log::Info("Quest Id = {}", QuestDataReceiver::QuestId);
    m_victoryObj->SetActive(isVictory);
    m_defeatObj->SetActive(!isVictory);
    if (QuestDataReceiver::IsRougeLike) {
        m_questNumberText->SetText("無限探索");
    } else if (const QuestRow* quest =
                   LocalDBAccesser::GetInstance()->GetQuestData(QuestDataReceiver::QuestId)) {
        m_questNumberText->SetText(quest->QusetSubName);
    }

    // With no units there is nobody to portray or speak, but ShowUnits below must still run to
    // hide the cells.
    if (!result.units.empty()) {
        m_charaImage->SetData(result.units.front());
        Run(TextCor(result.units.front(), isVictory));
    }
    ShowUnits(result.units);
    ShowRewards(result.items);
}

void ResultViewScript::ShowUnits(const std::vector<UnitResultData>& units) const {
    for (int i = 0; const auto& cell : m_unitListParent->GetAllInChildren<StickCharaNodeScript>()) {
        if (const UnitResultData* unit = ElementAt(units, i++)) {
            cell->SetData(unit);
            // The cell is made invisible after its data is set and before its slide starts.
            cell->SetVisible(false);
            cell->BeginSlideAnimation();
        } else {
            cell->Hide();
        }
    }
}

void ResultViewScript::ShowRewards(const std::vector<ItemResultData>& items) const {
    m_noRewardObj->SetActive(items.empty());
    for (int i = 0; const auto& slot : m_rewardListParent->GetAllInChildren<QuestRewardItemButton>()) {
        const ItemResultData* item = ElementAt(items, i++);
        slot->SetActive(item != nullptr);
        if (item != nullptr) slot->SetData(*item);
    }
}

// The unit is taken by value because the coroutine is suspended while the talk text loads, and a
// reference into the caller's result might not last that long.
Task ResultViewScript::TextCor(UnitResultData unitResult, bool isVictory) {
    const UnitRow* row = LocalDBAccesser::GetInstance()->GetUnitParam(unitResult.unit_id);
    if (row == nullptr) co_return;
    Answer<TalkLines> answer;
    StreamingAssetManager::GetInstance()->LoadTalkText(row->DataName, answer);
    const TalkLines lines = co_await answer;

    const auto found = lines.find(isVictory ? "victory" : "defeat");
    if (found != lines.end() && !found->second.empty())
        m_charaMessageWindow->ShowMessage(found->second.front());
}

}  // namespace hexfront
