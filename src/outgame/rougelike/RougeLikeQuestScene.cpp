/*
 * Answers the enter event by sending platoon 0 on quest 0, and leaves other events unhandled. The
 * platoon goes to the platoon window and, unit by unit, into the statics of QuestDataReceiver,
 * which are filled before the quest begins and the battle scene loads.
 */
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
    for (std::size_t slot = 0; const int id : platoon.ids) {
        // Null results are stored too, so an empty slot does not keep a unit from an earlier
        // sortie.
        const auto& unit = QuestDataReceiver::PlatoonUnitDatum[slot++] = service.LoadUnit(id);
        if (unit != nullptr) Log::Info("{}", id);
    }

    service.BeginQuest(kEndlessQuest, kFirstPlatoon);
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
    return true;
}

}  // namespace hexfront
