#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Template.h"

namespace hexfront {

enum class SceneMode {
    /// Every other scene goes; only kept objects stay.
    Alone,
    OnTop,
};

/// A scene on its way in. It goes on whether or not anyone holds it.
class SceneLoad {
public:
    /// The progress of a scene that is read and only waits to be activated.
    static constexpr float kReady = 0.9F;

    /// 0, then `kReady`, then 1 once the scene stands.
    float Progress() const { return m_isDone ? 1 : (m_scene ? kReady : 0); }

    /// Also true for a scene that does not exist, or that a later load has overtaken.
    bool IsDone() const { return m_isDone; }

    void AllowActivation(bool isAllowed) { m_isAllowed = isAllowed; }

private:
    friend class Scenes;

    std::string m_name;
    SceneMode m_mode = SceneMode::Alone;
    TemplatePtr m_scene;
    bool m_isAllowed = true;
    bool m_isDone = false;
};

using SceneLoadPtr = std::shared_ptr<SceneLoad>;

/// The scenes on the stage. A scene is the built-in template "scenes/NAME", whose children become roots.
class Scenes : public Service<Scenes> {
public:
    /// The scene comes in at the start of the next frame, or of the first one in which its activation is
    /// allowed.
    static SceneLoadPtr Load(std::string name, SceneMode mode);

    /// Destroys the scene's objects, but for the kept ones.
    static void Unload(std::string_view name);

    static bool IsLoaded(std::string_view name);
    /// The scene that the others were loaded on top of; empty when there is none.
    static std::string_view Current();
    static bool Exists(std::string_view name);

    /// Moves the loads on. No hook may be on the stack.
    void Step();

private:
    struct Loaded {
        std::string name;
        int number = 0;
    };

    void Activate(SceneLoad& load);

    std::vector<SceneLoadPtr> m_loads;
    std::vector<Loaded> m_loaded;
    int m_lastNumber = 0;
};

}  // namespace hexfront
