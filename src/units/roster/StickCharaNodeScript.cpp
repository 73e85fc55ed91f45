/*
 * Draws one cell from an owned unit, a library row or a battle result. Each `SetData` looks up the
 * row, hides the cell if there is none, and otherwise calls `Begin`, which wipes what an earlier
 * use left before the parts of that kind are filled in. A battle result also starts a coroutine
 * that counts the experience up, while the slide is a second coroutine that the owner starts and
 * that brings the picture back.
 */
#include "units/roster/StickCharaNodeScript.h"

#include <array>

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "data/StatusUtil.h"
#include "data/UnitType.h"
#include "framework/sound/SeManager.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

// Real platoon indexes count from 0, so this value cannot be mistaken for one.
constexpr int kNoPlatoon = -1;

/// In the order of `UnitType`. Planes have none.
constexpr std::array<std::string_view, 6> kTypeCodes{"CT", "LT", "MT", "HT", "TD", "SPG"};

}  // namespace

void StickCharaNodeScript::Describe(Fields<StickCharaNodeScript>& fields) {
    fields.Add("button", &StickCharaNodeScript::m_button)
        .Add("index", &StickCharaNodeScript::m_index)
        .Add("levelText", &StickCharaNodeScript::m_levelText)
        .Add("levelTitleText", &StickCharaNodeScript::m_levelTitleText)
        .Add("nameText", &StickCharaNodeScript::m_nameText)
        .Add("charaIconImage", &StickCharaNodeScript::m_charaIconImage)
        .Add("nextExpText", &StickCharaNodeScript::m_nextExpText)
        .Add("addExpText", &StickCharaNodeScript::m_addExpText)
        .Add("platoonIndexImage", &StickCharaNodeScript::m_platoonIndexImage)
        .Add("platoonIndexText", &StickCharaNodeScript::m_platoonIndexText)
        .Add("typeNameText", &StickCharaNodeScript::m_typeNameText)
        .Add("typeEnglishText", &StickCharaNodeScript::m_typeEnglishText);
}

void StickCharaNodeScript::SetData(const UnitData* data) {
    // A null unit, one that is not enabled and one without a row all end in a hidden cell. The
    // null test comes first because the others read through the pointer.
    const UnitRow* row = data != nullptr && data->IsEnable() ? data->GetUnitParam() : nullptr;
    if (row == nullptr) return Hide();

    // `Begin` clears the texts and the platoon tag, so it has to run before they are filled.
    Begin(row->CharaName, data->GetUnitSkin());
    ShowPlatoonTag(ConnectionManager::GetInstance()->SearchPlatoonIndex(*data));
    m_levelTitleText->SetActive(true);
    m_levelText->SetNumber(StatusUtil::CalcLevel(data->exp));
    m_typeNameText->SetText(row->Types);
    m_typeEnglishText->SetText(ValueAt(kTypeCodes, static_cast<int>(ToUnitType(row->Types))));
}

void StickCharaNodeScript::SetData(const UnitRow* charaData, bool isVisible) {
    if (charaData == nullptr) {
        Log::Info("null data");
        return Hide();
    }
    // A library entry is no owned unit with a skin of its own, so the skin at index 0 is shown.
    Begin(isVisible ? charaData->CharaName : "???",
          LocalDBAccesser::GetInstance()->GetUnitSkin(charaData->id, 0));
    m_levelTitleText->SetActive(false);
    // `Begin` paints the picture white, so the black tint has to come after it.
    if (!isVisible) m_charaIconImage->SetColor(kBlack);
}

void StickCharaNodeScript::SetData(const UnitResultData* data) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    const UnitRow* row = data != nullptr ? tables->GetUnitParam(data->unit_id) : nullptr;
    if (row == nullptr) {
        Log::Info("null data");
        return Hide();
    }
    Begin(row->CharaName, tables->GetUnitSkin(data->unit_id, data->unit_skin_index));
    // `Begin` has just switched the picture on. It goes off again here and returns when `Cor`
    // calls `SetVisible`.
    m_charaIconImage->SetEnabled(false);
    m_addExpText->SetText(fmt::format("+{:>6}", data->add_exp));
    // The counting starts only after a delay, so the starting level and the experience still
    // needed are written now.
    ShowProgress(data->base_exp);
    Run(ExpAnimCor(data->base_exp, data->add_exp));
}

void StickCharaNodeScript::Hide() {
    m_levelText->SetText("");
    m_nameText->SetText("");
    m_charaIconImage->SetSprite(nullptr);
    m_charaIconImage->SetEnabled(false);
    SetActive(false);
}

// This switches the widgets and leaves their contents alone, so what `SetData` wrote is there
// again when they come back.
void StickCharaNodeScript::SetVisible(bool isVisible) {
    for (const Ref<Text>& text : {m_levelText, m_nameText, m_addExpText, m_nextExpText})
        text->SetEnabled(isVisible);
    m_charaIconImage->SetEnabled(isVisible);
}

void StickCharaNodeScript::Begin(std::string_view name, const UnitSkinRow* look) {
    SetActive(true);
    // The level title is not among these, because it is switched on or off as a whole and not
    // emptied.
    for (const Ref<Text>& text :
         {m_levelText, m_addExpText, m_nextExpText, m_typeNameText, m_typeEnglishText})
        text->SetText("");
    ShowPlatoonTag(kNoPlatoon);
    m_nameText->SetText(name);
    m_charaIconImage->SetSprite(look != nullptr ? StreamingAssetManager::GetInstance()->LoadSpriteStick(*look)
                                                : nullptr);
    m_charaIconImage->SetColor(kWhite);
    m_charaIconImage->SetEnabled(true);
}

void StickCharaNodeScript::ShowPlatoonTag(int platoonIndex) {
    const bool isMember = platoonIndex != kNoPlatoon;
    m_platoonIndexImage->SetEnabled(isMember);
    // The index is widened to 64 bits before 1 is added, so even the largest `int` does not
    // overflow. Index 0 shows as "Pla.1".
    m_platoonIndexText->SetText(isMember ? fmt::format("Pla.{}", std::int64_t{platoonIndex} + 1) : "");
}

void StickCharaNodeScript::ShowProgress(int exp) {
    m_levelText->SetNumber(StatusUtil::CalcLevel(exp));
    // Shows what is still missing: a need of 500 with 120 already gathered gives 380.
    m_nextExpText->SetNumber(StatusUtil::CalcNeedExp(exp) - StatusUtil::CalcHasExp(exp));
}

Task StickCharaNodeScript::Cor() {
    constexpr float kStagger = 0.1F;
    constexpr float kSeconds = 0.5F;
    constexpr Vec3 kFrom{400, 0, 0};

    // The cell at index 0 starts at once, and the one at index 3 waits 0.3 seconds.
    co_await Seconds(static_cast<float>(m_index) * kStagger);
    // The resting place is read before the tween moves the cell, since the slide has to end there.
    // A cell that rests at x 100 starts at x 500.
    const Vec3 goal = GetObject().LocalPosition();
    SetVisible(true);
    co_await Tween(kSeconds, [this, goal, start = goal + kFrom](float t) {
        m_charaIconImage->SetColor(kWhite * t);
        m_levelText->SetColor(kWhite * t);
        GetObject().SetLocalPosition(Lerp(start, goal, t));
    });
}

// The numbers are taken by value, so the counting does not need the battle result to stay alive.
// With nothing to add, the loop is skipped and the texts stay as `SetData` wrote them.
Task StickCharaNodeScript::ExpAnimCor(int baseExp, int addExp) {
    constexpr float kDelay = 1.4F;
    constexpr float kExpPerSecond = 1000;
    constexpr float kSettle = 0.1F;

    co_await Seconds(kDelay);
    while (addExp > 0) {
        const int oldLevel = StatusUtil::CalcLevel(baseExp);
        // A frame of 0.025 seconds moves 25 points. The minimum keeps the last step from
        // overshooting: with 10 left, only 10 move, and the count ends at exactly 0.
        const int moved = std::min(addExp, Truncate(Time::Delta() * kExpPerSecond));
        baseExp = SaturatingAdd(baseExp, moved);
        addExp -= moved;
        // The levels before and after the step are compared, so a frame that crosses two levels
        // plays the sound once.
        if (StatusUtil::CalcLevel(baseExp) > oldLevel) SeManager::GetInstance()->PlayLevelUp();
        ShowProgress(baseExp);
        m_addExpText->SetText(fmt::format("{:>6}", addExp));
        co_await NextFrame();
    }
    co_await Seconds(kSettle);
}

}  // namespace hexfront
