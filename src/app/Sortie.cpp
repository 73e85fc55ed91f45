/*
 * Sets up the state that a battle reads when it starts: the units and quest in QuestDataReceiver,
 * and the platoon and begun quest in the service.
 */
#include "app/Sortie.h"

#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {

void ArrangeSortie(int questId, const PlatoonData::Members& members) {
    constexpr int kPlatoon = 0;
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    for (std::size_t slot = 0; const int id : members) {
        // The unit is granted before it is loaded again below, so that its slot receives the new
        // record. Empty slots are granted nothing.
        if (id != PlatoonData::kEmpty && service->LoadUnit(id) == nullptr) service->AddUnit(id);
        QuestDataReceiver::PlatoonUnitDatum[slot++] = service->LoadUnit(id);
    }
    service->PlatoonSet({kPlatoon, members});

    QuestDataReceiver::QuestId = questId;
    QuestDataReceiver::teamIndex = kPlatoon;
    QuestDataReceiver::IsRougeLike = questId == 0;
    service->BeginQuest(questId, kPlatoon);
}

}  // namespace hexfront
