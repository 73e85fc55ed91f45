#include "engine/Engine.h"

namespace hexfront {

Engine::Engine(Host& host, const Options& options)
    : m_random(options.seed),
      m_screen(options.screenSize),
      m_assets(std::make_shared<Package>(host.BuiltInArchive())) {}

// The objects go first, while everything that their last hooks may use is still there.
Engine::~Engine() {
    m_stage.Clear();
}

void Engine::Frame(float seconds) {
    const int physicsSteps = m_time.Advance(seconds);
    m_input.BeginFrame();
    m_scenes.Step();
    m_stage.StartNewComponents();
    m_ui.HandleInput();

    for (int step = 0; step < physicsSteps; ++step) {
        m_stage.FixedUpdate();
        m_world.FixedStep();
    }
    m_stage.Update();
    m_scheduler.Step();

    // What was created in this frame starts before it is first seen.
    m_stage.StartNewComponents();
    m_stage.RemoveDestroyed();
    m_ui.Layout();
    m_audio.Update();
}

const DrawList& Engine::Draw() {
    m_drawList.Reset(Screen::Size());
    m_ui.DrawBehindWorld(m_drawList);
    m_world.Draw(m_drawList);
    m_ui.DrawInFront(m_drawList);
    return m_drawList;
}

}  // namespace hexfront
