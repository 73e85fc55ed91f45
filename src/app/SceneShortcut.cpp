/*
 * Opens a scene chosen by name instead of stopping at the title. Arm checks the name and leaves
 * behind an object that outlives scene changes; its coroutine waits for the title, logs in,
 * prepares a sortie if a battle is wanted, opens the scene and destroys the object.
 */
#include "app/SceneShortcut.h"

#include "app/Sortie.h"
#include "framework/frame/BackGroundImageScript.h"
#include "framework/screens/SceneLoader.h"
#include "platform/StartupError.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

// None doubles as the answer for a name that is no screen of the loader, which leaves the engine's
// scenes to be tried.
SceneLoader::Scene ScreenNamed(const std::string& name) {
    return ParseEnum<SceneLoader::Scene>(name).value_or(SceneLoader::Scene::None);
}

/// A battle needs a sortie: the first platoon's, to the furthest story quest cleared. A player who has no
/// platoon yet is given the starters and their supplies.
void PrepareBattle(ConnectionManager& service) {
    constexpr int kSupplies = 100;
    PlatoonData::Members members = service.PlatoonGet(0).ids;
    // Only a platoon with no unit at all is replaced; one with a single unit goes to battle as it
    // is.
    if (members == PlatoonData::Of({})) {
        members = PlatoonData::Of({1, 14});
        service.AddItemCheckSafe(item::kFuel, kSupplies);
        service.AddItemCheckSafe(item::kAmmo, kSupplies);
    }
    ArrangeSortie(service.LoadNewStageId(), members);
}

}  // namespace

void SceneShortcut::Arm(const std::string& name) {
    // These scenes belong to the start-up that the shortcut waits for, so they are refused even
    // where they exist.
    const bool isPartOfStartUp = name == "Boot" || name == "Component" || name == "Base";
    if (ScreenNamed(name) == SceneLoader::Scene::None && (isPartOfStartUp || !Scenes::Exists(name))) {
        throw platform::StartupError("there is no scene \"" + name + "\"");
    }
    s_pending = Object::Create("SceneShortcut")->Add<SceneShortcut>();
    // The scene "Boot" is loaded alone right after this, and would otherwise take the waiting
    // object with it.
    s_pending->GetObject().KeepAcrossScenes();
    s_pending->Run(s_pending->OpenCor(name));
}

// The name is taken by value, as the coroutine goes on long after the caller's string may be gone.
Task SceneShortcut::OpenCor(std::string name) {
    co_await Until([] { return SceneLoader::ShownScene() == SceneLoader::Scene::Title; });
    // The login has to be over before PrepareBattle reads the first platoon.
    co_await ConnectionManager::GetInstance()->LoginSend();
    if (ScreenNamed(name) == SceneLoader::Scene::Battle) PrepareBattle(*ConnectionManager::GetInstance());

    if (ScreenNamed(name) != SceneLoader::Scene::None) {
        SceneLoader::LoadScene(ScreenNamed(name));
    } else {
        BackGroundImageScript::GetInstance()->Hide();
        // The load starts once, when the lambda is made; the lambda then only asks that same load
        // whether it is done.
        co_await Until([load = Scenes::Load(name, SceneMode::Alone)] { return load->IsDone(); });
    }
    GetObject().Destroy();
}

}  // namespace hexfront
