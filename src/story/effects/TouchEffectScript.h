#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// The ripple that follows every tap, from a small pool of images.
class TouchEffectScript : public Component {
public:
    static void Describe(Fields<TouchEffectScript>& fields) {
        fields.Add("effect", &TouchEffectScript::m_effect);
    }

private:
    void Awake() override { m_cors.resize(m_effect.size()); }
    void Update() override;
    static Task AnimCor(Ref<Image> ripple);

    std::vector<Ref<Image>> m_effect;
    /// One for each image. An image is free while its task is not running.
    std::vector<TaskHandle> m_cors;
};

}  // namespace hexfront
