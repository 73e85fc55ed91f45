#pragma once

#include "engine/core/Service.h"
#include "engine/draw/DrawList.h"

namespace hexfront {

/// Hands the pointer to the widgets, lays them out and draws the canvases.
class UiSystem : public Service<UiSystem> {
public:
    void HandleInput() {}
    void Layout() {}
    void DrawBehindWorld(DrawList& /*list*/) {}
    void DrawInFront(DrawList& /*list*/) {}
};

}  // namespace hexfront
