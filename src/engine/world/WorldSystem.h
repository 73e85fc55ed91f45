#pragma once

#include "engine/core/Service.h"
#include "engine/draw/DrawList.h"

namespace hexfront {

/// Steps the triggers, and draws what the cameras see.
class WorldSystem : public Service<WorldSystem> {
public:
    void FixedStep() {}
    void Draw(DrawList& /*list*/) {}
};

}  // namespace hexfront
