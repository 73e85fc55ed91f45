/*
 * Queues scene loads and moves them on a step at a time, first finding the template and then, once
 * allowed, putting its objects on the stage. Each scene that comes in gets a fresh number, by
 * which the stage tells its objects from those of other scenes, even of the same name.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace hexfront {
namespace {

TemplatePtr FindScene(std::string_view name) {
    return Assets::BuiltIn<Template>("scenes/" + std::string(name));
}

}  // namespace

SceneLoadPtr Scenes::Load(std::string name, SceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->m_name = std::move(name);
    load->m_mode = mode;
    Get().m_loads.push_back(load);
    return load;
}

void Scenes::Unload(std::string_view name) {
    std::erase_if(Get().m_loaded, [name](const Loaded& scene) {
        if (scene.name == name) Stage::Get().DestroyScene(scene.number);
        return scene.name == name;
    });
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::find(Get().m_loaded, name, &Loaded::name) != Get().m_loaded.end();
}

std::string_view Scenes::Current() {
    return Get().m_loaded.empty() ? std::string_view{} : Get().m_loaded.front().name;
}

bool Scenes::Exists(std::string_view name) {
    return FindScene(name) != nullptr;
}

void Scenes::Step() {
    // Loads that a waking scene asks for wait for the next frame.
    for (std::size_t i = 0, count = m_loads.size(); i < count; ++i) {
        // Refers to the load and not to its slot, so it stays valid if `Activate` leads to a new
        // `Load` that grows the list.
        SceneLoad& load = *m_loads[i];
        if (!load.m_scene) load.m_scene = FindScene(load.m_name);
        if (!load.m_scene) {
            Log::Error("there is no scene {}", load.m_name);
            load.m_isDone = true;
        } else if (load.m_isAllowed) {
            if (load.m_mode == SceneMode::Alone) {
                // Loads queued before this one and still waiting are given up, while later ones
                // still get their turn.
                for (std::size_t earlier = 0; earlier < i; ++earlier) m_loads[earlier]->m_isDone = true;
            }
            Activate(load);
        }
    }
    std::erase_if(m_loads, [](const SceneLoadPtr& load) { return load->m_isDone; });
}

void Scenes::Activate(SceneLoad& load) {
    Stage& stage = Stage::Get();
    const int number = ++m_lastNumber;
    if (load.m_mode == SceneMode::Alone) {
        m_loaded.clear();
        stage.DestroyAllScenes();
        stage.RemoveDestroyed();
        // A scene on top skips this, so new roots from `Object::Create` keep going with the
        // current scene.
        stage.SetCurrentScene(number);
    }
    m_loaded.push_back({load.m_name, number});
    // Entered as loaded and done before unpacking, so that code woken by it already finds the
    // scene there.
    load.m_isDone = true;
    stage.Unpack(*load.m_scene->InstantiateInactive(), number);
}

}  // namespace hexfront
