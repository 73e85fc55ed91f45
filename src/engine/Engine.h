#pragma once

#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Screen.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/WorldSystem.h"

namespace hexfront {

/// The running engine. The program that hosts it feeds it input and time, and submits what it draws; the same
/// seed and input give the same frames.
class Engine {
public:
    struct Options {
        Vec2i screenSize{1600, 900};
        std::uint64_t seed = 0;
    };

    Engine(Host& host, const Options& options);
    ~Engine();

    /// Runs one frame of the game.
    void Frame(float seconds);

    /// The picture of the frame that ran last, good until the next one. Drawing changes nothing in the game.
    const DrawList& Draw();

private:
    Time m_time;
    Random m_random;
    Screen m_screen;
    Input m_input;
    Assets m_assets;
    AudioSystem m_audio;
    WorldSystem m_world;
    UiSystem m_ui;
    Scheduler m_scheduler;
    Stage m_stage;
    Scenes m_scenes;
    DrawList m_drawList;
};

}  // namespace hexfront
