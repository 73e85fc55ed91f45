/*
 * Fills a row of item buttons in one of two ways: plain items at once, or a draw's rewards one by
 * one, each under a find that bursts over it. Both ways first call Open, which clears the last
 * contents and limits the count to what the window can hold. The buttons are gathered on waking,
 * and their order is the order of the rewards.
 */
#include "outgame/salvage/GachaResultViewScript.h"

#include "outgame/salvage/GachaEffectScript.h"
#include "story/talk/CSVTalkScript.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

void GachaResultViewScript::Describe(Fields<GachaResultViewScript>& fields) {
    fields.Add("newObjs", &GachaResultViewScript::m_newObjs).Add("button", &GachaResultViewScript::m_button);
}

void GachaResultViewScript::Awake() {
    m_buttons = GetObject().GetAllInChildren<ItemButtonScript>();
    Hide();
}

std::size_t GachaResultViewScript::Open(std::size_t count) {
    SetActive(true);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->Hide();
        // The slot is switched apart from its button: a slot in use keeps its place in the row
        // while its button stays hidden until SetData fills it.
        m_buttons[i]->GetObject().Parent()->SetActive(i < count);
    }
    for (const Ref<Object>& mark : m_newObjs) mark->SetActive(false);
    // Callers index buttons and marks alike with this count, so the shorter list sets the limit.
    return std::min({count, m_buttons.size(), m_newObjs.size()});
}

void GachaResultViewScript::SetData(const GachaResultData& data, const std::vector<Ref<Object>>& objs) {
    m_data = data;
    // Closing destroys the finds, so the button stays away until RevealCor is through with them.
    m_button->SetActive(false);
    std::vector<Ref<Object>> finds = objs;
    // This can only shorten the list, since Open never answers more than it was asked for. Finds
    // past the cut stay where they are.
    finds.resize(Open(std::min(data.rewards.size(), objs.size())));
    for (std::size_t i = 0; i < finds.size(); ++i) {
        finds[i]->SetParentInPlace(&m_buttons[i]->GetObject());
        finds[i]->SetAnchoredPosition({0, 0});
    }
    Run(RevealCor(std::move(finds)));
}

void GachaResultViewScript::SetData(const ItemDatum& rewardData) {
    const std::size_t count = Open(rewardData.data.size());
    for (std::size_t i = 0; i < count; ++i) m_buttons[i]->SetData(rewardData.data[i]);
}

Task GachaResultViewScript::RevealCor(std::vector<Ref<Object>> finds) {
    constexpr float kPause = 0.5F;
    constexpr float kInterval = 0.1F;
    co_await Seconds(kPause);
    for (std::size_t i = 0; i < finds.size(); ++i) {
        // The reward comes from the member copy, as the caller's data need not last through the
        // waits.
        const GachaRewardData& reward = m_data.rewards[i];
        m_buttons[i]->SetData(reward);
        m_newObjs[i]->SetActive(reward.isNew);
        const Ref<GachaEffectScript> effect = finds[i]->Get<GachaEffectScript>();
        // The effect is started and not awaited, so the next find begins 0.1 seconds later, while
        // this one is still fading.
        effect->Run(effect->EffectCor(reward.rarity >= salvage_rarity::kSSR));
        co_await Seconds(kInterval);
    }
    co_await Seconds(kPause);
    m_button->SetActive(true);
    CSVTalkScript::GetInstance()->CallTrigger("GachaResult");
}

}  // namespace hexfront
