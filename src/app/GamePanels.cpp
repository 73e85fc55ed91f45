#include "app/GamePanels.h"

namespace hexfront {

void GamePanels::HideHighlight() {}

void GamePanels::BlackOut() {}

void GamePanels::PlayTalkUnlessSeen(ScenarioFlag /*flag*/) {}

void GamePanels::SetPlatoonVisible(bool /*isVisible*/) {}

void GamePanels::ShowUnitGrid(int /*size*/, bool /*isLibrary*/) {}

void GamePanels::HideUnitGrid() {}

void GamePanels::ListNormalQuests() {}

void GamePanels::ListResourceQuests() {}

}  // namespace hexfront
