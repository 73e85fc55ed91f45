#pragma once

#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

/// The endless mode's screen. Its one event sends the first platoon out, free of charge.
class RougeLikeQuestScene : public SceneBaseScript {
public:
    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;
};

}  // namespace hexfront
