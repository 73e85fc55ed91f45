/*
 * Keeps a frame laid over one named object. A successful show stores the target and runs `Update`
 * at once, and later updates copy its size, pivot and position again. Hiding drops the target,
 * after which an update does no more than keep the frame inactive.
 */
#include "story/talk/MaskImageScript.h"

#include "framework/dialogs/WindowManager.h"

namespace hexfront {

void MaskImageScript::Init() {
    s_instance = this;
    HideBlockImage();
}

bool MaskImageScript::ShowBlockImage(std::string_view name) {
    Log::Info("{}", name);
    const Ref<Object> target = Object::Find(name);
    if (!target) return false;
    m_target = target;
    Update();
    return true;
}

void MaskImageScript::HideBlockImage() {
    m_target = nullptr;
    m_blockImageParent->SetActive(false);
    m_blockImageParent->SetWorldPosition({0, 0, 0});
    m_blockImageParent->SetSize({0, 0});
}

void MaskImageScript::Update() {
    // A dialog that blocks the target, such as a network error, must not be blocked in turn.
    m_blockImageParent->SetActive(m_target && !WindowManager::GetInstance()->Covers(*m_target));
    if (!m_target) return;
    // A target 100 wide at world scale 2 gives a frame 200 wide.
    m_blockImageParent->SetSize(m_target->Size() * Vec2(m_target->WorldScale()));
    m_blockImageParent->SetPivot(m_target->Pivot());
    m_blockImageParent->SetWorldPosition(m_target->WorldPosition());
}

}  // namespace hexfront
