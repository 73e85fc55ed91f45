#include "app/SceneShortcut.h"

#include "framework/frame/BackGroundImageScript.h"
#include "framework/screens/SceneLoader.h"
#include "platform/StartupError.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {
namespace {

SceneLoader::Scene ScreenNamed(const std::string& name) {
    return ParseEnum<SceneLoader::Scene>(name).value_or(SceneLoader::Scene::None);
}

/// A battle needs a sortie. This one is the first platoon's, to the furthest story quest cleared, and a
/// player who has no platoon yet is given the starters.
void ArrangeSortie(ConnectionManager& service) {
    constexpr int kPlatoon = 0;
    if (service.PlatoonGet(kPlatoon).ids == PlatoonData::Of({})) {
        const std::initializer_list<int> kStarters{1, 14};
        for (const int id : kStarters) {
            if (service.LoadUnit(id) == nullptr) service.AddUnit(id);
        }
        service.PlatoonSet({kPlatoon, PlatoonData::Of(kStarters)});
    }
    std::ranges::transform(service.PlatoonGet(kPlatoon).ids, QuestDataReceiver::PlatoonUnitDatum.begin(),
                           [&service](int id) { return service.LoadUnit(id); });
    QuestDataReceiver::QuestId = service.LoadNewStageId();
    QuestDataReceiver::teamIndex = kPlatoon;
    service.BeginQuest(QuestDataReceiver::QuestId, kPlatoon);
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
    if (ScreenNamed(name) == SceneLoader::Scene::Battle) ArrangeSortie(*ConnectionManager::GetInstance());

    if (ScreenNamed(name) != SceneLoader::Scene::None) {
        SceneLoader::LoadScene(ScreenNamed(name));
    } else {
        BackGroundImageScript::GetInstance()->Hide();
        co_await Until([load = Scenes::Load(name, SceneMode::Alone)] { return load->IsDone(); });
    }
    GetObject().Destroy();
}

}  // namespace hexfront
