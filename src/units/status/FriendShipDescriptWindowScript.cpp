/*
 * Fills and opens the friendship popup on Show, and closes it again from Update on a press. The
 * level and the points both come from one FriendShipProgress.
 */
#include "units/status/FriendShipDescriptWindowScript.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "player/UnitData.h"
#include "units/status/FriendShipProgress.h"

namespace hexfront {
namespace {

/// By level. The last serves for every level beyond.
constexpr std::array kBondTexts{
    "まだ初めて会ったばかり。", "少し打ち解けた？", "もう慣れっこ！", "頼もしい相棒！", "ずっと一緒！",
};

}  // namespace

void FriendShipDescriptWindowScript::Show(const UnitData& unitData) {
    SetActive(true);
    const FriendShipProgress progress(unitData.friendShipPoint);
    m_paramText->SetText(progress.IsMax()
                             ? fmt::format("Lv {}(max)", progress.level)
                             : fmt::format("Lv {}({}/{})", progress.level, progress.rest, progress.need));
    // Levels count from 0 here: level 2 takes the third text, while level 7 is cut to index 4, the
    // last one.
    m_descriptText->SetText(
        kBondTexts[std::min(static_cast<std::size_t>(progress.level), kBondTexts.size() - 1)]);
}

void FriendShipDescriptWindowScript::Update() {
    if (Input::WasPressed()) Hide();
}

}  // namespace hexfront
