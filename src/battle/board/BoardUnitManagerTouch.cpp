#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/skills/SkillTargetType.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Collider.h"
#include "framework/dialogs/NoticeWindowManager.h"

namespace hexfront {
namespace {

constexpr float RAY_MAX_DISTANCE = 60;

std::optional<RaycastHit> UnderPointer(const Camera& camera, std::string_view layer) {
    return Collider::Raycast(camera.ScreenPointToRay(Input::PointerPosition()), RAY_MAX_DISTANCE, layer);
}

void PressForTarget(BoardGameManager& game, BoardUnitManager::Unit unit) {
    if (!unit) return game.HideStatus();
    if (unit->GetStatus().IsAlly) return;
    game.ShowStatus(unit);
    if (game.GetCurrentSkillTarget() == SkillTargetType::Enemy) game.AddTarget(unit);
}

}  // namespace

void BoardUnitManager::UpdateTouch() {
    const Ref<BoardGameManager> game = BoardGameManager::GetInstance();
    if (m_selectUnit) return game->AreUnitsLoose() ? CancelDrag() : Drag();

    const bool takesPresses = game->IsTargetSelectMode() || !game->AreUnitsLoose();
    if (takesPresses && Input::WasPressed() && !UiSystem::TopHit(Input::PointerPosition())) {
        Press(GetCursorMapNode());
    }
}

void BoardUnitManager::Press(Ref<MapNode> node) {
    ShowCursor(node);
    if (!node) return;

    const Ref<BoardGameManager> game = BoardGameManager::GetInstance();
    const Unit unit = FindUnit(node->Pos);
    if (game->IsTargetSelectMode()) return PressForTarget(*game, unit);
    if (!unit) return game->HideAllStatus();
    if (unit->GetStatus().IsAlly) m_selectUnit = unit;
    game->ShowStatus(unit);
}

void BoardUnitManager::Drag() {
    const Ref<MapNode> node = GetCursorMapNode();
    if (Input::IsHeld()) {
        ShowCursor(node);
        if (const std::optional<RaycastHit> ground = UnderPointer(*m_camera, "BackGround")) {
            m_selectUnit->GetObject().SetLocalPosition(Vec3(Vec2(ground->point), 0));
        }
        return;
    }
    if (node && MayDrop(node->Pos)) m_selectUnit->SetPos(node->Pos);
    RemoveCursor();
}

bool BoardUnitManager::MayDrop(Vec2i target) const {
    if (FindUnit(target) || MapManager::GetInstance()->IsLock(target, m_selectUnit)) return false;
    if (target.y < 0 || BoardGameUnitScript::GetAllyIgnoreMineList(m_selectUnit).size() < kMaxAlliesOnBoard)
        return true;
    NoticeWindowManager::GetInstance()->AddMessage("配置できるユニットは6体までです。");
    return false;
}

void BoardUnitManager::CancelDrag() {
    if (const Unit unit = std::exchange(m_selectUnit, nullptr)) unit->FixPos();
    ShowCursor(nullptr);
}

void BoardUnitManager::RemoveCursor() {
    CancelDrag();
    m_onChangeFunc();
}

Ref<MapNode> BoardUnitManager::GetCursorMapNode() const {
    const std::optional<RaycastHit> hit = UnderPointer(*m_camera, "MapNode");
    return hit ? hit->object->Get<MapNode>() : nullptr;
}

void BoardUnitManager::ShowCursor(Ref<MapNode> node) const {
    m_cursorObj->SetActive(static_cast<bool>(node));
    if (node) m_cursorObj->SetWorldPosition(node->GetObject().WorldPosition());
}

}  // namespace hexfront
