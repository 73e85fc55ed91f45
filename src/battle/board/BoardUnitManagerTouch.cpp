/*
 * Turns the pointer into actions on the board: a press shows a unit, marks a target or starts a
 * drag, and the release of a drag moves the unit or puts it back. m_selectUnit decides whether
 * UpdateTouch goes on with a drag or looks for a new press. Press sets that unit and sometimes
 * m_grip, Drag uses both while the button is held, and CancelDrag clears them. Since m_grip shifts
 * the ray that finds cells, it must be zero again before the next press.
 */
#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/skills/SkillTargetType.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "framework/dialogs/NoticeWindowManager.h"

namespace hexfront {
namespace {

constexpr float RAY_MAX_DISTANCE = 60;

void PressForTarget(BoardGameManager& game, BoardUnitManager::Unit unit) {
    if (!unit) return game.HideStatus();
    if (unit->GetStatus().IsAlly) return;
    game.ShowStatus(unit);
    if (game.GetCurrentSkillTarget() == SkillTargetType::Enemy) game.AddTarget(unit);
}

}  // namespace

void BoardUnitManager::UpdateTouch() {
    const Ref<BoardGameManager> game = BoardGameManager::GetInstance();
    // A running drag ends as soon as the units come loose. Until then it keeps the pointer, even
    // over the UI.
    if (m_selectUnit) return game->AreUnitsLoose() ? CancelDrag() : Drag();

    const bool takesPresses = game->IsTargetSelectMode() || !game->AreUnitsLoose();
    if (takesPresses && Input::WasPressed() && !UiSystem::TopHit(Input::PointerPosition())) {
        Press();
    }
}

void BoardUnitManager::Press() {
    const Ref<BoardGameManager> game = BoardGameManager::GetInstance();
    const Ref<MapNode> node = GetCursorMapNode();
    Unit unit = node ? FindUnit(node->Pos) : nullptr;
    ShowCursor(node);
    if (game->IsTargetSelectMode()) {
        if (node) PressForTarget(*game, unit);
        // Choosing a target must not fall through to the code below, which would pick an ally up.
        return;
    }

    if (!unit) {
        unit = AllyStandingUnderPointer(static_cast<bool>(node));
        if (unit)
            m_grip = m_camera->WorldToScreen(unit->GetObject().WorldPosition()) - Input::PointerPosition();
    }
    if (unit) {
        if (unit->isAlly()) m_selectUnit = unit;
        game->ShowStatus(unit);
    } else if (node) {
        game->HideAllStatus();
    }
}

// Players reach for her face, which is seen over the cells behind her own. A rider stands between
// their middles, but a plane would cover one, so there the cell comes first.
BoardUnitManager::Unit BoardUnitManager::AllyStandingUnderPointer(bool isOverCell) const {
    constexpr Rect kFigure{{-32, 0}, {32, 100}};
    for (const Unit& unit : GetAllyList()) {
        if (isOverCell && unit->IsFlying()) continue;
        const Vec2 foot = m_camera->WorldToScreen(unit->GetBodyPosition());
        // The offset from her foot is compared in canvas units: 10 aside and 40 up is a hit, 40
        // aside is a miss.
        if (kFigure.Contains(Canvas::FromScreen(Input::PointerPosition() - foot))) return unit;
    }
    return nullptr;
}

std::optional<RaycastHit> BoardUnitManager::UnderPointer(std::string_view layer) const {
    return Collider::Raycast(m_camera->ScreenPointToRay(Input::PointerPosition() + m_grip), RAY_MAX_DISTANCE,
                             layer);
}

void BoardUnitManager::Drag() {
    const Ref<MapNode> node = GetCursorMapNode();
    if (Input::IsHeld()) {
        ShowCursor(node);
        if (const std::optional<RaycastHit> ground = UnderPointer("BackGround")) {
            m_selectUnit->GetObject().SetLocalPosition(Vec3(Vec2(ground->point), 0));
        }
        return;
    }
    if (node && MayDrop(node->Pos)) m_selectUnit->SetPos(node->Pos);
    // This runs after a refused drop too: its FixPos then returns the unit to where the drag
    // began, and the change action runs either way.
    RemoveCursor();
}

bool BoardUnitManager::MayDrop(Vec2i target) const {
    // FindUnit also finds the dragged unit at its old place, so a drop there is refused without a
    // notice.
    if (FindUnit(target) || MapManager::GetInstance()->IsLock(target, m_selectUnit)) return false;
    // The limit guards the board only: a bench target has a negative y and passes at any count. On
    // the board a list of five passes and one of six is refused.
    if (target.y < 0 || BoardGameUnitScript::GetAllyIgnoreMineList(m_selectUnit).size() < kMaxAlliesOnBoard)
        return true;
    NoticeWindowManager::GetInstance()->AddMessage("配置できるユニットは6体までです。");
    return false;
}

void BoardUnitManager::CancelDrag() {
    if (const Unit unit = std::exchange(m_selectUnit, nullptr)) unit->FixPos();
    m_grip = Vec2(0);
    ShowCursor(nullptr);
}

void BoardUnitManager::RemoveCursor() {
    CancelDrag();
    m_onChangeFunc();
}

Ref<MapNode> BoardUnitManager::GetCursorMapNode() const {
    const std::optional<RaycastHit> hit = UnderPointer("MapNode");
    return hit ? hit->object->Get<MapNode>() : nullptr;
}

void BoardUnitManager::ShowCursor(Ref<MapNode> node) const {
    m_cursorObj->SetActive(static_cast<bool>(node));
    if (node) m_cursorObj->SetWorldPosition(node->GetObject().WorldPosition());
}

}  // namespace hexfront
