#pragma once

#include "framework/screens/SceneBaseScript.h"
#include "player/PlatoonData.h"
#include "player/UnitData.h"

namespace hexfront {

/// The screen on which platoons are formed: a tap in the grid adds a unit, and one on a member removes her.
/// Every change is stored at once.
class EditPlatoonScript : public SceneBaseScript {
public:
    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

private:
    void Awake() override;

    void OnClickPlatoonIndexButton(int index);
    void OnClickNode(const UnitData* data);
    /// `index` counts the slots from 1.
    void OnClickPlatoonUnitButton(int index);

    void UpdatePlatoonIndex(int index);
    void UpdatePlatoon();
    void ShowStored(int index);

    PlatoonData m_platoon;
};

}  // namespace hexfront
