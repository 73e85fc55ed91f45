/*
 * Presents what the player has obtained, in one of two ways on the same panel. ShowCor shows one
 * skin with its name, data sheet, message, hexagon burst and snow until a tap; SetData walks
 * through a draw's rewards, with IsEnd reporting when the walk is over. Both begin with Clear,
 * which removes the previous content, and the task handles let a later call stop what an earlier
 * one started.
 */
#include "story/chara/CharaGetWindow.h"

#include <algorithm>
#include <cmath>

#include "data/Ids.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "framework/Kept.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/frame/SceneTitleScript.h"

namespace hexfront {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTypeCodes[]{
    {"特殊", "EX"},   {"駆逐戦車", "TD"}, {"爆撃機", "BM"}, {"豆戦車", "CT"}, {"中戦車", "MT"},
    {"攻撃機", "AT"}, {"自走砲", "SPG"},  {"重戦車", "HT"}, {"戦闘機", "FT"}, {"軽戦車", "LT"},
};

// The whole text has to match an entry; any other leaves the TYPE line of the sheet blank.
std::string_view TypeCode(std::string_view types) {
    for (const auto& [name, code] : kTypeCodes) {
        if (name == types) return code;
    }
    return "";
}

// An empty list gives a default value, because calling front() on an empty vector is undefined.
template <class T>
T FirstOf(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

bool IsTapped() {
    return Input::WasPressed();
}

// Steps by characters and not bytes, so a Japanese letter of several bytes is not cut in half. The
// text is taken by value because the task outlives the call that starts it.
Task TypeCor(Ref<Text> label, std::string text, float secondsEach) {
    label->SetText("");
    for (int count = 1; count <= CharacterCount(text); ++count) {
        label->SetText(FirstCharacters(text, count));
        co_await Seconds(secondsEach);
    }
}

}  // namespace

void CharaGetWindow::Describe(Fields<CharaGetWindow>& fields) {
    fields.Add("obj", &CharaGetWindow::m_obj)
        .Add("charaImage", &CharaGetWindow::m_charaImage)
        .Add("messageWindow", &CharaGetWindow::m_messageWindow)
        .Add("nameText", &CharaGetWindow::m_nameText)
        .Add("descriptText", &CharaGetWindow::m_descriptText)
        .Add("iamge", &CharaGetWindow::m_iamge)
        .Add("image2", &CharaGetWindow::m_image2)
        .Add("snowObj", &CharaGetWindow::m_snowObj);
}

void CharaGetWindow::Awake() {
    if (KeepAsOnly(*this, s_instance)) Hide();
}

std::string CharaGetWindow::SpecSheet(const UnitRow& unit) {
    return fmt::format(
        "TYPE:\t\t{}\nNAME:\t\t{}\nCOUNTRY:\t\t{}\nMAIN_WEAPON:\t\t{}\nMAIN_WEAPON_CALIBER:\t\t{}\n"
        "WEIGHT:\t\t{}\nFUEL_COST:\t\t{}\nBULLET_COST:\t\t{}\nANIMAL:\t\t{}\n",
        TypeCode(unit.Types), unit.CharaName, FirstOf(unit.Countries), FirstOf(unit.WeaponsViewName),
        FirstOf(unit.WeaponsCaliber), unit.Weight, unit.FuelCost, unit.BulletCost, unit.Animal);
}

// The presentation is the window's own task, so that a tap closes it even if the caller is gone by then.
Task CharaGetWindow::ShowCor(UnitSkinRow skinParam, std::string charaName, std::string msg) {
    co_await Run(PresentCor(std::move(skinParam), std::move(charaName), std::move(msg)));
}

Task CharaGetWindow::PresentCor(UnitSkinRow skin, std::string charaName, std::string msg) {
    const Ref<BackButtonScript> backButton = BackButtonScript::GetInstance();
    const Ref<SceneTitleScript> title = SceneTitleScript::GetInstance();
    // Remembered so that closing brings back just what was visible before.
    const bool hadBackButton = backButton->IsVisible();
    const bool hadTitle = title->IsVisible();
    backButton->SetVisible(false);
    title->Hide();

    Clear();
    m_obj->SetActive(true);
    Answer<> picture;
    m_charaImage->SetData(skin, picture);
    // The burst, the name and the sheet wait for the picture, so they do not play over an empty
    // panel.
    co_await picture;

    // A second loop would double the flakes, so a running one is kept.
    if (!m_snowCor.IsRunning()) m_snowCor = Run(SnowCor());
    Run(HexEffectCor());
    m_nameCor = Run(NameCor(std::move(charaName)));
    if (const UnitRow* unit = LocalDBAccesser::GetInstance()->GetUnitParam(skin.UnitId))
        m_descriptText->SetText(SpecSheet(*unit));
    if (!msg.empty()) m_messageWindow->ShowMessage(msg);

    co_await Until(&IsTapped);
    Hide();
    if (hadBackButton) backButton->SetVisible(true);
    if (hadTitle) title->Show();
}

void CharaGetWindow::Clear() {
    // Stopped before the label is emptied, or the typing would write the old name into it again.
    m_nameCor.Stop();
    m_charaImage->Hide();
    m_nameText->SetText("");
    m_descriptText->SetText("");
    m_messageWindow->Hide();
}

// Stops the snow alone; OnClickBack also ends the typing and the walk.
void CharaGetWindow::Hide() {
    m_snowCor.Stop();
    m_obj->SetActive(false);
}

void CharaGetWindow::OnClickBack() {
    m_nameCor.Stop();
    m_animCor.Stop();
    Hide();
}

void CharaGetWindow::SetData(std::optional<GachaResultData> rewards) {
    Clear();
    // The walk reads m_rewards between taps, so it has to end before they are replaced.
    m_animCor.Stop();
    m_index = -1;
    m_rewards = std::move(rewards);
    if (!m_rewards) return OnClickBack();
    m_obj->SetActive(true);
    m_animCor = Run(WalkRewardsCor());
}

Task CharaGetWindow::WalkRewardsCor() {
    // The index is a member because IsEnd reads it while the walk is waiting.
    for (m_index = 0; m_index < std::ssize(m_rewards->rewards); ++m_index) {
        const GachaRewardData reward = m_rewards->rewards[m_index];
        // Other rewards pass without a tap: an item, two unit parts and another item take two
        // taps.
        if (reward.ItemType != reward_type::kUnitParts) continue;
        m_charaImage->SetData(reward.ItemId, 0);
        // The press that ended the last wait may still count in this frame; without the pause one
        // tap could skip several units.
        co_await NextFrame();
        co_await Until(&IsTapped);
    }
    OnClickBack();
}

bool CharaGetWindow::IsEnd() const {
    if (!m_rewards) return true;
    Log::Info("{} / {}", m_index, m_rewards->rewards.size());
    // The signed size matters: against an unsigned one, the starting -1 would turn into a huge
    // number and count as the end.
    return m_index >= std::ssize(m_rewards->rewards);
}

// The whole name takes about 1.3 seconds whatever its length: 13 characters appear 0.1 seconds
// apart. The minimum of 1 avoids dividing by zero for an empty name.
Task CharaGetWindow::NameCor(std::string text) {
    constexpr float kSeconds = 1.3F;
    const auto length = static_cast<float>(std::max(CharacterCount(text), 1));
    return TypeCor(m_nameText, std::move(text), kSeconds / length);
}

Task CharaGetWindow::DescriptCor(std::string text) {
    constexpr float kSecondsEach = 0.06F;
    return TypeCor(m_descriptText, std::move(text), kSecondsEach);
}

// Both hexagons grow as they fade: halfway, the scales are 3 and 2.6 and the alpha is 0.5.
Task CharaGetWindow::HexEffectCor() {
    constexpr float kSeconds = 0.4F;
    constexpr float kOuterScale = 6;
    constexpr float kInnerScale = 5.2F;
    return Tween(kSeconds, [this](float t) {
        m_iamge->GetObject().SetLocalScale(kOuterScale * t);
        m_image2->GetObject().SetLocalScale(kInnerScale * t);
        m_iamge->SetColor(kBlack.WithAlpha(1 - t));
        m_image2->SetColor(kWhite.WithAlpha(1 - t));
    });
}

// A flake picture given later starts the snow at the next second.
Task CharaGetWindow::SnowCor() {
    while (true) {
        // Runs as a task of its own, so that a new flake can start each second while earlier ones
        // are still in their five seconds.
        if (m_snowObj->GetSprite()) Run(SnowAnimCor());
        co_await Seconds(1);
    }
}

// Flakes are on the panel, so that none drifts over the screen behind once it has closed.
Task CharaGetWindow::SnowAnimCor() {
    constexpr float kSeconds = 5;
    constexpr int kSpread = 800;
    constexpr float kRiseSpeed = 45;
    constexpr float kFadeShare = 0.25F;

    const Ref<Object> flake = m_snowObj->GetObject().Clone(m_snowObj->GetObject().Parent());
    // The copy is taken from a hidden object and has to be switched on.
    flake->SetActive(true);
    flake->SetAnchoredPosition(flake->AnchoredPosition() + Vec2(Random::Range(-kSpread, kSpread), 0));
    const float direction = Random::Range(0, 100) <= 50 ? -1 : 1;
    co_await Tween(kSeconds, [flake, direction](float t) {
        const Vec2 step{std::sin(t * kSeconds) * direction, kRiseSpeed * Time::Delta()};
        flake->SetAnchoredPosition(flake->AnchoredPosition() + step);
        // Fully opaque until three quarters of the time, then fading: at t = 0.9 the alpha is 0.1
        // / 0.25 = 0.4.
        flake->Get<Image>()->SetAlpha(Clamp01((1 - t) / kFadeShare));
    });
    flake->Destroy();
}

}  // namespace hexfront
