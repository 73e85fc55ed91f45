#pragma once

#include <array>
#include <vector>

#include "engine/ui/Widgets.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/Replies.h"

namespace hexfront {

class InfiniteScroll;

/// The missions of one kind at a time: first those whose reward is waiting, then the unfinished, then the
/// received.
class MissionListScript : public SceneBaseScript {
public:
    /// The `MissoinType` of a row, and the order of the tabs.
    enum class MissionType { Daily, Weekly, Monthly, Main, Event, Count };

    static void Describe(Fields<MissionListScript>& fields);

    /// For a template with a back button of its own.
    void OnClickBack();

private:
    void Awake() override;

    void _ChangeMissionType(MissionType type);
    void Filter();
    void OnUpdateItem(int index, Ref<Object> obj);
    void Claim(int id);

    Ref<InfiniteScroll> m_scroll;
    std::array<Ref<Button>, static_cast<std::size_t>(MissionType::Count)> m_missionTypeButtons;
    /// When the missions of this kind begin again.
    Ref<Text> m_text;

    MissionDatum m_datum;
    MissionType m_currentMissionType = MissionType::Daily;
    std::vector<MissionData> m_filterdData;
};

}  // namespace hexfront
