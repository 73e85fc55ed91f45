/*
 * Turns a press on a grid cell into an open status sub-screen. The press arrives with the cell's
 * position, a coroutine loads the sub-screen and waits for its viewer, and the derived screen then
 * fills it through `Present`. The arrows go through `Step` to `ShowUnit`, and `Resume` brings the
 * advice and the grid back.
 */
#include "units/roster/UnitBrowserScene.h"

#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "units/roster/UnitListScript.h"
#include "units/status/CharacterStatusViewScript.h"

namespace hexfront {

bool UnitBrowserScene::OnCallEvent(ButtonEventType type, int v1, int /*v2*/) {
    if (type != ButtonEventType::UnitStick) return false;
    // While a load is running, the press is dropped but still reported as handled.
    if (!m_isLock) Run(ShowStatusCor(v1));
    return true;
}

void UnitBrowserScene::Resume() {
    m_advice->SetActive(true);
    UnitListScript::GetInstance()->Show();
}

Task UnitBrowserScene::ShowStatusCor(int position) {
    SeManager::GetInstance()->PlayDecide();
    // This leaves before the lock is taken, so a bad position cannot leave the screen locked.
    if (position < 0 || position >= UnitListScript::GetInstance()->GetItemCount()) co_return;
    m_currentIndex = position;

    m_isLock = true;
    co_await SceneLoader::LoadSceneAddtiveCor(SceneLoader::Scene::UnitStatus);
    m_isLock = false;

    const Ref<CharacterStatusViewScript> viewer = Object::FindComponent<CharacterStatusViewScript>();
    // A missing viewer ends the wait too, since it could never become ready.
    co_await Until([viewer] { return !viewer || viewer->IsReady(); });
    if (!viewer) co_return;

    Log::Info("Ready");
    m_advice->SetActive(false);
    m_characterStatusViewer = viewer;
    viewer->OnNextClickAction = {this, &UnitBrowserScene::OnClickNext};
    viewer->OnPrevClickAction = {this, &UnitBrowserScene::OnClickPrev};
    Present(*viewer, m_currentIndex);
}

void UnitBrowserScene::Step(int by) {
    const int count = UnitListScript::GetInstance()->GetItemCount();
    // The remainder below would divide by zero on an empty grid.
    if (count == 0) return;
    // In C++ a remainder keeps the sign of the dividend, so the count is added first. With 5
    // units, stepping back from 0 gives 4, and stepping on from 4 gives 0.
    m_currentIndex = (m_currentIndex + by + count) % count;
    ShowUnit(*m_characterStatusViewer, m_currentIndex);
}

}  // namespace hexfront
