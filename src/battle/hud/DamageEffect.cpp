#include "battle/hud/DamageEffect.h"

namespace hexfront {

void DamageEffect::Describe(Fields<DamageEffect>& fields) {
    fields.Add("textList", &DamageEffect::m_textList)
        .Add("enemyColor", &DamageEffect::m_enemyColor)
        .Add("allyColor", &DamageEffect::m_allyColor)
        .Add("missColor", &DamageEffect::m_missColor);
}

void DamageEffect::Begin(int damage, bool isOnAlly) {
    Show(std::to_string(damage), isOnAlly ? m_allyColor : m_enemyColor);
}

void DamageEffect::Show(std::string_view characters, Color color) {
    constexpr float kPitch = 19;
    constexpr float kStagger = 0.01F;
    const std::size_t count = std::min(characters.size(), m_textList.size());
    const float middle = static_cast<float>(count - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const auto place = static_cast<float>(i);
        m_textList[i]->SetColor(color);
        m_textList[i]->GetObject().SetAnchoredPosition({kPitch * (middle - place), 0});
        Run(HopCor(m_textList[i], characters[characters.size() - 1 - i], kStagger * place));
    }
}

Task DamageEffect::HopCor(Ref<Text> slot, char character, float delay) {
    // Heights are in cells, of about this many of the number's own units.
    constexpr float kCell = 70;
    constexpr float kLow = -0.2F;
    constexpr float kHigh = 0.3F;
    constexpr float kRiseSeconds = 0.15F;
    constexpr float kFallSeconds = 0.05F;
    constexpr float kLingerSeconds = 0.5F;
    const auto lift = [slot](float height) {
        slot->GetObject().SetAnchoredPosition({slot->GetObject().AnchoredPosition().x, height * kCell});
    };

    co_await Seconds(delay);
    slot->SetText({&character, 1});
    co_await Tween(kRiseSeconds, [&](float t) { lift(Lerp(kLow, kHigh, t)); });
    co_await Tween(kFallSeconds, [&](float t) { lift(Lerp(kHigh, 0.F, t)); });
    GetObject().DestroyAfter(kLingerSeconds);
}

}  // namespace hexfront
