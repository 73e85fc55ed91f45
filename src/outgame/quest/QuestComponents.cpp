#include "outgame/quest/QuestComponents.h"

#include "outgame/quest/QuestRewardItemButton.h"

namespace hexfront {

void RegisterQuestComponents() {
    ComponentType::Register<QuestRewardItemButton>("QuestRewardItemButton");
}

}  // namespace hexfront
