#include "app/SceneShortcut.h"

#include "framework/frame/BackGroundImageScript.h"
#include "framework/screens/SceneLoader.h"
#include "platform/StartupError.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

SceneLoader::Scene ScreenNamed(const std::string& name) {
    return ParseEnum<SceneLoader::Scene>(name).value_or(SceneLoader::Scene::None);
}

}  // namespace

void SceneShortcut::Arm(const std::string& name) {
    const bool isPartOfStartUp = name == "Boot" || name == "Component" || name == "Base";
    if (ScreenNamed(name) == SceneLoader::Scene::None && (isPartOfStartUp || !Scenes::Exists(name))) {
        throw platform::StartupError("there is no scene \"" + name + "\"");
    }
    s_pending = Object::Create("SceneShortcut")->Add<SceneShortcut>();
    s_pending->GetObject().KeepAcrossScenes();
    s_pending->Run(s_pending->OpenCor(name));
}

Task SceneShortcut::OpenCor(std::string name) {
    co_await Until([] { return SceneLoader::ShownScene() == SceneLoader::Scene::Title; });
    co_await ConnectionManager::GetInstance()->LoginSend();

    if (ScreenNamed(name) != SceneLoader::Scene::None) {
        SceneLoader::LoadScene(ScreenNamed(name));
    } else {
        BackGroundImageScript::GetInstance()->Hide();
        co_await Until([load = Scenes::Load(name, SceneMode::Alone)] { return load->IsDone(); });
    }
    GetObject().Destroy();
}

}  // namespace hexfront
