#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// An event. The id is the row's index.
struct EventQuestRow {
    static void Describe(Fields<EventQuestRow>& fields);

    int id = 0;
    std::string EventName;
    std::string OpenDay;
    std::string LimitDay;
    std::string BackGroundImageName;
    std::string BGMName;
    int SkinId = 0;  ///< The look of the event's character.
    int QuestGroupID = 0;
    int EventShopId = 0;
    int PlolougeEventID = 0;  ///< A row of the talk table, or -1.
    int QuestTriggerID = 0;
    std::vector<int> ExchangeItems;
    std::vector<std::string> TouchTalks;
    std::vector<std::string> SuccseeBuyTalk;
    std::vector<std::string> FailedBuyTalk;
};

using Entity_EventQuest = Table<EventQuestRow>;

}  // namespace hexfront
