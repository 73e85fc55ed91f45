/*
 * Draws a unit's bars, effect icons and speech bubble. SetStatus takes a whole status, picks a
 * Look for the kind of unit, and sets the gauges from it. It then derives the icons with IconsOf
 * and passes them to ShowIcons, which touches the images only when the set has changed. The speech
 * bubble runs apart from this, on its own timer in m_cor.
 */
#include "battle/hud/UnitUIScript.h"

#include "assets/StreamingAssetManager.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/Bounded.h"

namespace hexfront {
namespace {

/// By `UnitUIScript::EffectIcon`.
constexpr std::array EffectIconPaths{
    "status_atk_down", "status_atk_up",      "status_def_down",  "status_def_up", "status_agi_down",
    "status_agi_up",   "status_reload_down", "status_reload_up", "status_taunt",  "status_target",
};

}  // namespace

void UnitUIScript::Describe(Fields<UnitUIScript>& fields) {
    fields.Add("baseObj", &UnitUIScript::m_baseObj)
        .Add("vitalImage", &UnitUIScript::m_vitalImage)
        .Add("spImage", &UnitUIScript::m_spImage)
        .Add("allyLook", &UnitUIScript::m_allyLook)
        .Add("enemyLook", &UnitUIScript::m_enemyLook)
        .Add("rivalLook", &UnitUIScript::m_rivalLook)
        .Add("bossLook", &UnitUIScript::m_bossLook)
        .Add("headObj", &UnitUIScript::m_headObj)
        .Add("objectLook", &UnitUIScript::m_objectLook)
        .Add("statusEffectImages", &UnitUIScript::m_statusEffectImages)
        .Add("serifObj", &UnitUIScript::m_serifObj)
        .Add("serifText", &UnitUIScript::m_serifText);
}

UnitUIScript::EffectIcons UnitUIScript::IconsOf(const UnitStatus& status) {
    EffectIcons icons;
    icons.fill(EffectIcon::None);
    std::size_t count = 0;
    // Adds an icon only where the current value differs from its base, so icons close up to the
    // left: with just evasion raised, AgiUp takes slot 0.
    const auto compare = [&](int value, int base, EffectIcon down, EffectIcon up) {
        if (value != base) icons[count++] = value > base ? up : down;
    };
    compare(status.GetAtk(), status.Atk, EffectIcon::AtkDown, EffectIcon::AtkUp);
    compare(status.GetDef(), status.Def, EffectIcon::DefDown, EffectIcon::DefUp);
    compare(status.GetAgi(), status.Agi, EffectIcon::AgiDown, EffectIcon::AgiUp);
    // Taunt and target share one place, and taunt wins. With at most three icons before it, count
    // is at most 3 here and stays inside the four slots.
    if (status.IsHate()) {
        icons[count] = EffectIcon::Taunt;
    } else if (status.IsTarget()) {
        icons[count] = EffectIcon::Target;
    }
    return icons;
}

const UnitUIScript::Look& UnitUIScript::LookOf(const UnitStatus& status) const {
    // The order decides for units that fit several kinds: a boss gets the boss look whichever side
    // it is on.
    if (status.IsObject) return m_objectLook;
    if (status.IsBoss()) return m_bossLook;
    if (status.IsAlly) return m_allyLook;
    return BoardGameUnitScript::IsFigure(status) ? m_rivalLook : m_enemyLook;
}

void UnitUIScript::SetStatus(const UnitStatus& status) {
    // An obstacle shows its bar only once it has lost some vital; other units show it always.
    m_baseObj->SetActive(!status.IsObject || status.Vital < status.MaxVital);
    const Look& look = LookOf(status);
    m_headObj->SetAnchoredPosition({0, look.height});
    m_baseObj->SetLocalScale(look.scale);
    m_vitalImage->SetColor(look.color);
    m_vitalImage->SetFillAmount(static_cast<float>(status.Vital) / static_cast<float>(status.MaxVital));
    m_spImage->SetFillAmount(status.Sp / static_cast<float>(status.MaxSp));
    ShowIcons(IconsOf(status));
}

void UnitUIScript::ShowIcons(const EffectIcons& icons) {
    // Stores the new set and compares the old one in a single step. Equal sets end here, so
    // sprites are not loaded again on every status update.
    if (std::exchange(m_effectIcons, icons) == icons) return;
    for (int slot = 0; const Ref<Image>& image : m_statusEffectImages) {
        const EffectIcon* icon = ElementAt(icons, slot++);
        // The enum value is the index into EffectIconPaths, so both must keep the same order. None
        // comes after the last path and leaves its slot hidden.
        const auto* path = icon != nullptr ? ElementAt(EffectIconPaths, static_cast<int>(*icon)) : nullptr;
        image->SetActive(path != nullptr);
        if (path != nullptr) image->SetSprite(StreamingAssetManager::GetInstance()->LoadSprite(*path));
    }
}

void UnitUIScript::ShowSerif(std::string_view text) {
    constexpr float kPadding = 32;
    if (!IsRunning()) return;
    m_serifObj->SetActive(true);
    m_serifText->SetText(text);
    // The text must be set first, as the bubble's width is measured from it. The height stays as
    // it was.
    m_serifObj->SetSize({m_serifText->PreferredWidth() + kPadding, m_serifObj->Size().y});
    // Drops the timer of an earlier line, which would otherwise hide this one before its 1.5
    // seconds are over.
    m_cor.Stop();
    m_cor = Run(HideSerifCor());
}

Task UnitUIScript::HideSerifCor() {
    constexpr float kSeconds = 1.5F;
    co_await Seconds(kSeconds);
    m_serifObj->SetActive(false);
}

}  // namespace hexfront
