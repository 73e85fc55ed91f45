#include "pack/checks/tables/RewardRoom.h"

#include <algorithm>

#include "pack/checks/Components.h"

namespace hexfront::pack {
namespace {

/// For a component that is given its buttons in a field: the fewest that any template gives it.
std::size_t Listed(const Content& content, std::string_view component, std::string_view field) {
    std::vector<std::size_t> counts;
    for (const Value* fields : FindComponents(content, component))
        counts.push_back(ValuesOf(*fields, field).size());
    return counts.empty() ? 0 : std::ranges::min(counts);
}

/// For a window that fills every button it finds.
std::size_t Held(const Content& content, const std::string& window, std::string_view button) {
    const auto found = content.templates.find(window);
    return found != content.templates.end() ? FindComponents(found->second, button).size() : 0;
}

}  // namespace

RewardRoom::RewardRoom(const Content& content) {
    const std::size_t handedOver = Held(content, "RewardListView", "ItemButtonScript");
    questSlots = std::min(Listed(content, "QuestNodeScript", "rewardButtons"),
                          Held(content, "ResultView", "QuestRewardItemButton"));
    slotItems = Held(content, "RewardListView2", "ItemButtonScript");
    sweptItems = Listed(content, "SkipResultWindow", "items");
    missionRewards = std::min(Listed(content, "MissionNodeScript", "itemButtons"), handedOver);
    giftRewards = std::min(Listed(content, "GiftBoxNodeScript", "itemButtons"), handedOver);
}

}  // namespace hexfront::pack
