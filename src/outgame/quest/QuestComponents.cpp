/*
 * Enters the ten component classes of the quest screens in the engine's type registry, each under
 * a string that equals its class name. A component added to this list needs its header included
 * above as well, because the registration is a template on the complete class.
 */
#include "outgame/quest/QuestComponents.h"

#include "outgame/quest/ExpeditionListScript.h"
#include "outgame/quest/QuestListScript.h"
#include "outgame/quest/QuestNodeScript.h"
#include "outgame/quest/QuestPicture.h"
#include "outgame/quest/QuestRewardItemButton.h"
#include "outgame/quest/ResourceQuestSceneScript.h"
#include "outgame/quest/SceneExpeditionScript.h"
#include "outgame/quest/SceneQuest.h"
#include "outgame/quest/SelectQuestTypeScene.h"
#include "outgame/quest/SelectStageButton.h"

namespace hexfront {

// The matching header declares this function alone, so a caller can register everything without
// depending on a single component header.
void RegisterQuestComponents() {
    ComponentType::Register<ExpeditionListScript>("ExpeditionListScript");
    ComponentType::Register<QuestListScript>("QuestListScript");
    ComponentType::Register<QuestNodeScript>("QuestNodeScript");
    ComponentType::Register<QuestPicture>("QuestPicture");
    ComponentType::Register<QuestRewardItemButton>("QuestRewardItemButton");
    ComponentType::Register<ResourceQuestSceneScript>("ResourceQuestSceneScript");
    ComponentType::Register<SceneExpeditionScript>("SceneExpeditionScript");
    ComponentType::Register<SceneQuest>("SceneQuest");
    ComponentType::Register<SelectQuestTypeScene>("SelectQuestTypeScene");
    ComponentType::Register<SelectStageButton>("SelectStageButton");
}

}  // namespace hexfront
