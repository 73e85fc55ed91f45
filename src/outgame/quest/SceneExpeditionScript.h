#pragma once

#include "framework/screens/SceneBaseScript.h"
#include "player/PlatoonData.h"

namespace hexfront {

class InfiniteScroll;

/// The expedition screen's platoon editor: a tap in the row of owned units adds one, and a tap on a member
/// removes her. Every change is stored at once.
class SceneExpeditionScript : public SceneBaseScript {
public:
    static void Describe(Fields<SceneExpeditionScript>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

private:
    void Awake() override;

    void OnClickNode(int unitId);
    void OnClickBackButton();
    void OnUpdateItem(int i, Ref<Object> row);

    void UpdatePlatoonIndex(int index);
    void UpdatePlatoon();

    Ref<InfiniteScroll> m_scroll;
    PlatoonData m_platoon;
};

}  // namespace hexfront
