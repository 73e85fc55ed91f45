#include "outgame/rougelike/RougeLikeQuestScene.h"

#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "units/platoon/PlatoonListWindowManager.h"

namespace hexfront {

bool RougeLikeQuestScene::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    if (type != ButtonEventType::Enter) return false;

    constexpr int kEndlessQuest = 0;
    constexpr int kFirstPlatoon = 0;
    ConnectionManager& service = *ConnectionManager::GetInstance();
    const PlatoonData platoon = service.PlatoonGet(kFirstPlatoon);
    PlatoonListWindowManager::GetInstance()->SetMembers(platoon.ids);
    PlatoonListWindowManager::GetInstance()->SetIndex(kFirstPlatoon);

    QuestDataReceiver::QuestId = kEndlessQuest;
    QuestDataReceiver::IsRougeLike = true;
    QuestDataReceiver::teamIndex = kFirstPlatoon;
    std::ranges::transform(platoon.ids, QuestDataReceiver::PlatoonUnitDatum.begin(),
                           [&service](int id) { return service.LoadUnit(id); });

    service.BeginQuest(kEndlessQuest, kFirstPlatoon);
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
    return true;
}

}  // namespace hexfront
