// A board skill's way from a unit's popup over its description and the choice of a target to its use.

#include <algorithm>

#include "assets/StreamingAssetManager.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/hud/CharaStatusDescriptWindow.h"
#include "battle/skills/BoardSelectTargetWindowScript.h"
#include "battle/skills/BoardSkillDescriptWindowScript.h"
#include "battle/skills/BoardSkillEffectWindow.h"
#include "battle/skills/SkillTargetType.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/LocalDBAccesser.h"
#include "framework/ui/ub.h"

namespace hexfront {
namespace {

using Unit = BoardGameUnitScript::Unit;
using Units = BoardGameUnitScript::Units;

/// The whole of a side, with its bench, or with its limbs and the obstacles.
Units WholeSide(bool isAllySide) {
    // This is a copy, so the erase below leaves the manager's own list untouched.
    Units side = BoardUnitManager::GetInstance()->m_list;
    std::erase_if(side, [isAllySide](const Unit& unit) { return unit->isAlly() != isAllySide; });
    return side;
}

// Only the two kinds that need a choice use the chosen list; the others ignore whatever was
// picked. None and kinds not named here give an empty list.
Units TargetsOf(SkillTargetType kind, Unit user, const Units& chosen) {
    switch (kind) {
        case SkillTargetType::Mine: return {user};
        case SkillTargetType::AllyAll: return WholeSide(true);
        case SkillTargetType::EnemyAll: return WholeSide(false);
        case SkillTargetType::Enemy:
        case SkillTargetType::Position: return chosen;
        default: return {};
    }
}

// After the delay the image widens from 0 to 600 while it fades: at half progress it is 300 wide
// with an alpha of 0.5. It is done after 0.5 seconds, well before CutInCor destroys the banner
// that holds the image.
Task WhiteFlashCor(Ref<Image> flash) {
    constexpr float kDelay = 0.2F;
    constexpr float kSeconds = 0.3F;
    constexpr float kWidth = 600;
    co_await Seconds(kDelay);
    co_await Tween(kSeconds, [flash](float progress) {
        flash->SetAlpha(1 - progress);
        flash->GetObject().SetSize({kWidth * progress, flash->GetObject().Size().y});
    });
}

}  // namespace

void BoardGameManager::ShowStatus(Unit unit) {
    m_hud->charaStatusDescriptWindow->ShowData(unit);
    m_hud->skillDescriptView->Hide();
}

// Leaves the target mode as it is, whereas HideAllStatus also ends it.
void BoardGameManager::HideStatus() {
    m_hud->charaStatusDescriptWindow->Hide();
    m_hud->skillDescriptView->Hide();
}

void BoardGameManager::HideAllStatus() {
    m_isTargetSelectMode = false;
    HideStatus();
}

void BoardGameManager::HideAllTargetCursor() {
    for (const Ref<Object>& cursor : m_targetCursors) cursor->SetActive(false);
}

SkillTargetType BoardGameManager::GetCurrentSkillTarget() const {
    return m_currentSkillParam != nullptr ? ToSkillTargetType(m_currentSkillParam->Target)
                                          : SkillTargetType::None;
}

// None counts as needing no target too, so a skill of that kind goes straight to UseSkill.
bool BoardGameManager::IsNoNeedSkillTarget() const {
    const SkillTargetType kind = GetCurrentSkillTarget();
    return kind != SkillTargetType::Enemy && kind != SkillTargetType::Position;
}

void BoardGameManager::ShowSkillDescript(Unit unit, const SkillRow& skillData, int level) {
    // A popup that was left open into the fight can outlive its unit.
    if (!unit) return HideAllStatus();
    // Only the address is kept, so the row must outlive the popup and the choice of a target.
    m_currentSkillParam = &skillData;
    m_currentSkillUnit = unit;
    m_currentSkillLevel = level;
    const auto use = [this] {
        // This has to come first, because it clears the target mode that ShowTargetSelect turns
        // on.
        HideAllStatus();
        if (IsNoNeedSkillTarget()) {
            UseSkill();
        } else {
            ShowTargetSelect();
        }
    };
    m_hud->skillDescriptView->SetData(*unit, skillData, level, {this, use});
}

void BoardGameManager::ShowTargetSelect() {
    // EndTargetSelect keeps the list, so a target from an earlier choice would still be in it
    // here.
    m_targetUnitList.clear();
    m_isTargetSelectMode = true;
    m_hud->selectTargetWindow->Show({this, &BoardGameManager::UseSkill},
                                    {this, &BoardGameManager::EndTargetSelect});
    m_hud->selectTargetWindow->UpdateView(0);
}

// The chosen targets stay in the list on purpose: UseSkill calls this first and reads them
// afterwards.
void BoardGameManager::EndTargetSelect() {
    m_hud->selectTargetWindow->Hide();
    HideAllTargetCursor();
    m_isTargetSelectMode = false;
}

void BoardGameManager::AddTarget(Unit unit) {
    // Picking works as a toggle that holds one unit at most. Picking A gives {A}, picking A again
    // erases it and gives an empty list, and picking B while A is chosen gives {B}.
    if (std::erase(m_targetUnitList, unit) == 0) m_targetUnitList = {unit};

    // All cursors go off first, or the one of a target just dropped would stay on the board.
    HideAllTargetCursor();
    for (std::size_t i = 0; i < std::min(m_targetUnitList.size(), m_targetCursors.size()); ++i) {
        m_targetCursors[i]->SetLocalPosition(m_targetUnitList[i]->GetObject().LocalPosition());
        m_targetCursors[i]->SetActive(true);
    }
    m_hud->selectTargetWindow->UpdateView(m_targetUnitList.size());
}

void BoardGameManager::UseSkill() {
    EndTargetSelect();
    HideAllStatus();
    // Checked before Lock, since a return after it would leave the board locked with no effect
    // window to call UnLock.
    if (m_currentSkillParam == nullptr || !m_currentSkillUnit) return;

    Lock();
    // From here the list holds everyone the skill applies to, which for the kinds that take a side
    // is more than the player picked.
    m_targetUnitList = TargetsOf(GetCurrentSkillTarget(), m_currentSkillUnit, m_targetUnitList);
    m_currentSkillUnit->MarkSkillUsed(m_currentSkillParam->id);
    const EffectSkill use{.SkillLevel = m_currentSkillLevel, .UseUnitId = m_currentSkillUnit->GetStatus().id};
    // UnLock is handed over as the callback, so the lock taken above lasts beyond this method.
    m_hud->skillEffectWindow->Begin(*m_currentSkillParam, use, m_targetUnitList,
                                    {this, &BoardGameManager::UnLock});
}

void BoardGameManager::CancelSkill() {
    EndTargetSelect();
    HideAllStatus();
    m_hud->skillEffectWindow->Hide();
}

void BoardGameManager::BeginSkillEffect(Unit unit, const SkillRow& skill) {
    // Each use gets its own copy of the template, so that several banners can be on screen at
    // once.
    const Ref<Object> banner = m_hud->skillEffectObj->Clone(m_hud->skillEffectObj->Parent());
    banner->SetActive(true);
    // Without a skin row the copy keeps the picture of the template.
    if (const UnitSkinRow* skin = LocalDBAccesser::GetInstance()->GetUnitSkin(unit->GetStatus().UnitId, 0)) {
        ub::SearchChildImage(*banner, "CharaImage")
            ->SetSprite(StreamingAssetManager::GetInstance()->LoadSpriteFlat(*skin));
    }
    ub::SearchChildText(*banner, "Text")->SetText(skill.SkillName);
    Run(WhiteFlashCor(ub::SearchChildImage(*banner, "WhiteImage")));
    Run(CutInCor(banner));
}

Task BoardGameManager::CutInCor(Ref<Object> banner) {
    constexpr float kPitch = 120;
    constexpr float kSlideSeconds = 0.3F;
    constexpr float kSlideIn = 400;
    constexpr float kHoldSeconds = 1.1F;
    constexpr float kSlideOut = 300;

    // Banners that overlap in time stack downward, until the last of them has gone.
    const int slot = m_skillEffectBaseX++;
    // Slot 0 lies at -60, slot 1 at -180 and slot 2 at -300.
    const float y = -kPitch * (static_cast<float>(slot) + 0.5F);
    // The values are captured by copy, because the tween runs on over many frames.
    const auto slide = [banner, y](float from, float to) {
        return Tween(kSlideSeconds, [=](float progress) {
            banner->SetAnchoredPosition({Lerp(from, to, progress), y});
        });
    };
    co_await slide(-kSlideIn, 0);
    co_await Seconds(kHoldSeconds);
    co_await slide(0, -kSlideOut);
    // Only the banner that took the latest slot resets the counter. With two up the counter is 2:
    // the first ends with 2 != 1 and leaves it, the second ends with 2 == 2 and sets it to 0.
    if (m_skillEffectBaseX == slot + 1) m_skillEffectBaseX = 0;
    banner->Destroy();
}

}  // namespace hexfront
