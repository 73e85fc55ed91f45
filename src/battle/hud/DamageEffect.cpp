/*
 * Shows a damage number or the word "miss" as separate characters that hop up one after another.
 * Begin and Miss both colour and place the row with LayOut, then give each character to SetChar,
 * which starts one HopCor for it. Slots run from right to left, so index 0 is the last character.
 */
#include "battle/hud/DamageEffect.h"

#include <algorithm>
#include <string_view>

#include "data/Bounded.h"

namespace hexfront {

void DamageEffect::Describe(Fields<DamageEffect>& fields) {
    fields.Add("textList", &DamageEffect::m_textList)
        .Add("enemyColor", &DamageEffect::m_enemyColor)
        .Add("allyColor", &DamageEffect::m_allyColor)
        .Add("missColor", &DamageEffect::m_missColor);
}

void DamageEffect::Begin(int damage, bool isOnAlly) {
    const int digits = Digit(damage);
    LayOut(digits, isOnAlly ? m_allyColor : m_enemyColor);
    // Slot i takes digit i + 1 counted from the ones: 305 puts 5 in slot 0, 0 in slot 1 and 3 in
    // slot 2.
    for (int i = 0; i < digits; ++i) SetChar(i, static_cast<char>('0' + GetPointDigit(damage, i + 1)));
}

void DamageEffect::Miss() {
    constexpr std::string_view kWord = "miss";
    constexpr int kLength = kWord.size();
    LayOut(kLength, m_missColor);
    // Read backwards to match the slot order, so slot 3 gets the "m".
    for (int i = 0; i < kLength; ++i) SetChar(i, kWord[kLength - 1 - i]);
}

void DamageEffect::LayOut(int count, Color color) const {
    // Each figure clears it away once it has hopped; this clears one whose template has none.
    constexpr float kMostSeconds = 2;
    GetObject().DestroyAfter(kMostSeconds);
    constexpr float kPitch = 19;
    // Half the row's width, where the rightmost slot goes. Three characters stand at 19, 0 and
    // -19. The count is capped at the number of slots, so a number too long for them is still
    // centred.
    float x = kPitch * static_cast<float>(std::min<std::ptrdiff_t>(count, std::ssize(m_textList)) - 1) / 2;
    for (const Ref<Text>& slot : m_textList) {
        slot->SetColor(color);
        slot->GetObject().SetAnchoredPosition({x, 0});
        x -= kPitch;
    }
}

void DamageEffect::SetChar(int index, char character) {
    constexpr float kStagger = 0.01F;
    // Later slots start 0.01 seconds apart, so the hop runs from right to left.
    if (const Ref<Text> slot = ValueAt(m_textList, index))
        Run(HopCor(slot, character, kStagger * static_cast<float>(index)));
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
        // Only the height changes; x is read back to keep the place that LayOut gave.
        slot->GetObject().SetAnchoredPosition({slot->GetObject().AnchoredPosition().x, height * kCell});
    };

    co_await Seconds(delay);
    slot->SetText({&character, 1});
    co_await Tween(kRiseSeconds, [&](float t) { lift(Lerp(kLow, kHigh, t)); });
    co_await Tween(kFallSeconds, [&](float t) { lift(Lerp(kHigh, 0.F, t)); });
    GetObject().DestroyAfter(kLingerSeconds);
}

}  // namespace hexfront
