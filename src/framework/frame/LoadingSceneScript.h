/*
 * Binds one object of the scene and looks up the main camera once, on waking; nothing here moves
 * or changes either of them.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/world/Camera.h"

namespace hexfront {

/// The loading screen, which only stands there.
class LoadingSceneScript : public Component {
public:
    static void Describe(Fields<LoadingSceneScript>& fields) {
        fields.Add("fotterRectTransform", &LoadingSceneScript::m_fotterRectTransform);
    }

private:
    void Awake() override { m_camera = Camera::Main(); }

    Ref<Object> m_fotterRectTransform;
    Ref<Camera> m_camera;
};

}  // namespace hexfront
