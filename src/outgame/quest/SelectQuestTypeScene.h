#pragma once

#include <vector>

#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

class EventButtonScript;

/// The menu of ways to fight: the story, the resource quests, the endless mode and the events.
class SelectQuestTypeScene : public SceneBaseScript {
public:
    static void Describe(Fields<SelectQuestTypeScene>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

private:
    void Awake() override;

    /// A banner for each row of the event table.
    std::vector<Ref<EventButtonScript>> m_eventButtons;
};

}  // namespace hexfront
