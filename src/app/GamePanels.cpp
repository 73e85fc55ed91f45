/*
 * Forwards the requests of the screen loader to the panels that carry them out, so that the
 * framework need not know the story, unit and quest screens. It keeps no state: a panel is looked
 * up through its GetInstance at each call, and must exist by then.
 */
#include "app/GamePanels.h"

#include "app/NamedTemplates.h"
#include "outgame/quest/QuestListScript.h"
#include "story/talk/CSVTalkScript.h"
#include "story/talk/MaskImageScript.h"
#include "units/platoon/PlatoonListWindowManager.h"
#include "units/roster/UnitListScript.h"

namespace hexfront {

void GamePanels::HideHighlight() {
    MaskImageScript::GetInstance()->HideBlockImage();
}

void GamePanels::BlackOut() {
    CSVTalkScript::GetInstance()->BlackOut();
}

void GamePanels::PlayTalkUnlessSeen(ScenarioFlag flag) {
    CSVTalkScript::GetInstance()->Check(flag);
}

void GamePanels::SetPlatoonVisible(bool isVisible) {
    const Ref<PlatoonListWindowManager> panel = PlatoonListWindowManager::GetInstance();
    isVisible ? panel->Show() : panel->Hide();
}

void GamePanels::ShowUnitGrid(int size, bool isLibrary) {
    UnitListScript::GetInstance()->ResetData(size, isLibrary);
}

void GamePanels::HideUnitGrid() {
    UnitListScript::GetInstance()->Hide();
}

// The numbers are disjoint from those in ListResourceQuests, so no entry shows up in both lists.
void GamePanels::ListNormalQuests() {
    QuestListScript::SetQuests(QuestType::Normal, {0, 1, 2, 3, 4});
}

std::span<const NamedTemplate> GamePanels::TemplatesBuiltByName() const {
    // The namespace is needed: without it the name would find this method itself, which would call
    // itself without end.
    return hexfront::TemplatesBuiltByName();
}

void GamePanels::ListResourceQuests() {
    QuestListScript::SetQuests(QuestType::Resource, {5, 6, 7});
}

}  // namespace hexfront
