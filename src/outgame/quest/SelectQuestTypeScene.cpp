/*
 * Turns the events of the fight menu into scene changes and fills the event banners from the local
 * tables. Going back leads to the home scene, and an event that is not listed is reported as
 * unhandled.
 */
#include "outgame/quest/SelectQuestTypeScene.h"

#include "data/LocalDBAccesser.h"
#include "outgame/event/EventButtonScript.h"
#include "outgame/quest/QuestMenus.h"
#include "player/ConnectionManager.h"
#include "story/home/HomeScript.h"

namespace hexfront {
namespace {

void OpenEvent(int eventId) {
    // The event id travels in a static, so it is set before the scene change.
    HomeScript::EVENT_ID = eventId;
    GoOnTo(SceneLoader::Scene::EventQuest);
}

}  // namespace

void SelectQuestTypeScene::Describe(Fields<SelectQuestTypeScene>& fields) {
    fields.Add("eventButtons", &SelectQuestTypeScene::m_eventButtons);
}

void SelectQuestTypeScene::Awake() {
    // Banners are matched to events by position: the first gets event 0, the second event 1.
    // Reordering the list changes what they show, but not the ids that the buttons open.
    for (int id = 0; const Ref<EventButtonScript>& banner : m_eventButtons)
        banner->SetData(LocalDBAccesser::GetInstance()->GetEventQuest(id++), ConnectionManager::LastGetTime);
}

bool SelectQuestTypeScene::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    using Scene = SceneLoader::Scene;
    switch (type) {
        case ButtonEventType::BackScene: GoBackTo(Scene::Home); break;
        case ButtonEventType::Type_1: GoOnTo(Scene::QuestList); break;
        case ButtonEventType::Type_2: GoOnTo(Scene::ResourceQuest); break;
        case ButtonEventType::Type_3: GoOnTo(Scene::RougeLikeQuest); break;
        case ButtonEventType::Type_6: OpenEvent(0); break;
        case ButtonEventType::Type_7: OpenEvent(1); break;
        default: return false;
    }
    return true;
}

}  // namespace hexfront
