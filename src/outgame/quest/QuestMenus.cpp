/*
 * Gives the quest screens their shared navigation and header setup. A scene change first plays its
 * accept or cancel sound and then requests the load, so callers should not add a sound of their
 * own.
 */
#include "outgame/quest/QuestMenus.h"

#include "data/Ids.h"
#include "framework/sound/BgmManager.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void GoOnTo(SceneLoader::Scene scene) {
    SeManager::GetInstance()->PlayDecide();
    SceneLoader::LoadScene(scene);
}

void GoBackTo(SceneLoader::Scene scene) {
    SeManager::GetInstance()->PlayCancel();
    SceneLoader::LoadScene(scene);
}

void PlayMenuMusic() {
    BgmManager::GetInstance()->PlayBgm("hearthtune");
}

void ShowSortieCounters() {
    ItemValueViewerListScript::GetInstance()->SetData({item::kFuel, item::kAmmo, item::kDiamond});
}

}  // namespace hexfront
