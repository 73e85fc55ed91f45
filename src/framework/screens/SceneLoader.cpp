/*
 * Replaces the main screen, stacks sub-screens over it and routes button events. LoadScene
 * destroys the old controllers, applies the new row to the shared frame and starts a build that
 * ends in a later frame; a build gives up when s_change has moved on since it began. s_obj holds
 * the live controllers with the main one in front, while s_sceneList holds those registered for
 * events, the last being asked first. SubSceneList and SubSceneObjList run in parallel, except
 * while a sub-screen's template is on its way.
 */
#include "framework/screens/SceneLoader.h"

#include <algorithm>

#include "data/LocalDBAccesser.h"
#include "framework/CoroutineManager.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/frame/BackGroundImageScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/screens/SharedPanels.h"
#include "framework/sound/SeManager.h"

namespace hexfront {
namespace {

// A scene without a row gets a default one, so callers need no null check.
const SceneRow& RowOf(SceneLoader::Scene scene) {
    static const SceneRow kMissing;
    const SceneRow* row = LocalDBAccesser::GetInstance()->GetScene(static_cast<int>(scene));
    return row != nullptr ? *row : kMissing;
}

bool IsRestarting() {
    return !CoroutineManager::i || CoroutineManager::i->GetObject().IsDoomed();
}

}  // namespace

SceneLoadPtr SceneLoader::LoadScene(Scene scene, ScenarioFlag scenarioFlag) {
    // A screen asked for in the frame of a restart would push the boot screen out again.
    if (IsRestarting()) return nullptr;

    ++s_change;
    SharedPanels::Get().HideHighlight();
    // Home ends the history and becomes its only entry below.
    if (scene == Scene::Home) SceneList.clear();
    CloseSubScenes();
    UpdateUIComponent();

    const SceneRow& row = RowOf(scene);
    _UpdateSceneComponent(scene);
    // The build begun next waits for this load, so that the new screen is not placed in an engine
    // scene about to be replaced.
    SceneLoadPtr load = LoadEngineScene(scene, row.IsLoadScene);
    CoroutineManager::i->Begin(LoadUICor(row.dataName));

    CurrentScene = scene;
    SceneList.push_back(scene);
    SharedPanels::Get().PlayTalkUnlessSeen(scenarioFlag);
    return load;
}

SceneLoadPtr SceneLoader::LoadEngineScene(Scene scene, bool hasOwnScene) {
    // A load that is still under way is about to replace whatever is loaded now.
    const bool isSettled = !s_sceneLoad || s_sceneLoad->IsDone();
    // Screens without an engine scene of their own share "Base". Going from one of these to
    // another needs no load, and the answer is null.
    if (!hasOwnScene && isSettled && Scenes::IsLoaded("Base")) return nullptr;
    if (hasOwnScene) BackGroundImageScript::GetInstance()->Hide();
    return s_sceneLoad = Scenes::Load(std::string(hasOwnScene ? EnumName(scene) : "Base"), SceneMode::Alone);
}

void SceneLoader::_UpdateSceneComponent(Scene scene) {
    const SceneRow& row = RowOf(scene);
    SharedPanels& panels = SharedPanels::Get();

    BackButtonScript::GetInstance()->SetVisible(row.IsBackButton);
    BackGroundImageScript::GetInstance()->SetSpriteAsync(
        ParseEnum<BackGroundType>(row.BackGround).value_or(BackGroundType::None));
    if (scene == Scene::ResourceQuest) panels.ListResourceQuests();
    if (scene == Scene::QuestList) panels.ListNormalQuests();
    panels.SetPlatoonVisible(row.IsPlatoon);

    if (row.IsSceneName) {
        SceneTitleScript::GetInstance()->SetText(row.Name);
    } else {
        SceneTitleScript::GetInstance()->Hide();
    }
    if (row.IsUnitList) {
        panels.ShowUnitGrid(row.UnitListSize, row.IsLibrary);
    } else {
        panels.HideUnitGrid();
    }
    Log::Info("BlackOut {}{}", EnumName(scene), row.IsBlackOut);
    if (row.IsBlackOut) panels.BlackOut();
}

void SceneLoader::UpdateUIComponent() {
    // The list is emptied before the loop, so ShownScene answers None from here until a new
    // controller is listed.
    for (const Ref<SceneBaseScript>& controller : std::exchange(s_obj, {})) {
        RemoveScene(controller);
        if (controller) controller->GetObject().Destroy();
    }
}

// The scene is listed at once but its object only when built. Until then SubSceneList is the
// longer list, which is how CloseTopSubScene and ShownScene notice a pending one.
void SceneLoader::LoadSceneAddtive(Scene scene) {
    CoroutineManager::i->Begin(AddSubScreenCor(RowOf(scene).dataName));
    SubSceneList.push_back(scene);
    _UpdateSceneComponent(scene);
}

Task SceneLoader::LoadSceneAddtiveCor(Scene scene) {
    // False when the template is missing, the build was overtaken, or the screen was doomed as it
    // woke; the frame then keeps its present row.
    if (!co_await AddLoadUICor(RowOf(scene).dataName)) co_return;
    SubSceneList.push_back(scene);
    _UpdateSceneComponent(scene);
}

void SceneLoader::CloseSubScenes() {
    // Only engine scenes go here. The sub-screens' objects go in UpdateUIComponent, which
    // LoadScene calls next, since their controllers are in s_obj too.
    for (const Scene scene : std::exchange(SubSceneList, {})) Scenes::Unload(EnumName(scene));
    SubSceneObjList.clear();
}

void SceneLoader::LoadBackScene() {
    Log::Info("load back");
    if (!SubSceneList.empty()) return CloseTopSubScene();
    if (SceneList.size() < 2) {
        LoadScene(Scene::Home);
        return;
    }
    const Scene previous = SceneList[SceneList.size() - 2];
    // Drops the previous screen as well, because LoadScene appends it again: from Home, Shop,
    // Gacha the list shrinks to Home and ends as Home, Shop.
    SceneList.resize(SceneList.size() - 2);
    LoadScene(previous);
}

void SceneLoader::CloseTopSubScene() {
    // One whose template is still on its way cannot be closed yet.
    if (SubSceneObjList.size() < SubSceneList.size()) return;

    UnLoadScene(SubSceneList.back());
    SubSceneList.pop_back();
    if (const Ref<Object> object = SubSceneObjList.back()) {
        RemoveScene(object->Get<SceneBaseScript>());
        object->Destroy();
    }
    SubSceneObjList.pop_back();
    // The frame still shows the sub-screen's row, so the main screen's is applied again.
    _UpdateSceneComponent(CurrentScene);

    if (const Ref<SceneBaseScript> main = s_obj.empty() ? nullptr : s_obj.front()) {
        // Registering it anew moves it to the end of s_sceneList, where CallBack looks for the
        // receiver.
        RemoveScene(main);
        AddScene(main);
        main->Resume();
    }
}

void SceneLoader::UnLoadScene(Scene scene) {
    if (RowOf(scene).IsLoadScene) Scenes::Unload(EnumName(scene));
}

void SceneLoader::CallBack(ButtonEventType type, int v1, int v2) {
    // Controllers that were destroyed while registered read as null; they must go before back() is
    // called on.
    std::erase(s_sceneList, nullptr);
    if (s_sceneList.empty() || s_sceneList.back()->OnCallEvent(type, v1, v2)) return;

    if (type == ButtonEventType::HomeScene) {
        SeManager::GetInstance()->PlayCancel();
        LoadScene(Scene::Home);
    } else if (type == ButtonEventType::BackScene) {
        SeManager::GetInstance()->PlayCancel();
        LoadBackScene();
    }
}

// Takes out the first match only, and does nothing for a controller that is not registered.
void SceneLoader::RemoveScene(Ref<SceneBaseScript> controller) {
    const auto first = std::ranges::find(s_sceneList, controller);
    if (first != s_sceneList.end()) s_sceneList.erase(first);
}

SceneLoader::Scene SceneLoader::ShownScene() {
    if (s_obj.empty() || !s_obj.front()) return Scene::None;
    // Counts only sub-screens whose object exists: with two listed and one built, the first is the
    // answer.
    const std::size_t standing = std::min(SubSceneList.size(), SubSceneObjList.size());
    return standing > 0 ? SubSceneList[standing - 1] : CurrentScene;
}

// Leaves s_change and parent as they are; ScreenParent looks the parent up again once it is null.
void SceneLoader::Reset() {
    CurrentScene = Scene::None;
    SceneList.clear();
    SubSceneList.clear();
    SubSceneObjList.clear();
    s_sceneList.clear();
    s_obj.clear();
    s_sceneLoad.reset();
}

}  // namespace hexfront
