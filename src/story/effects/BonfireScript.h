#pragma once

#include "engine/Prelude.h"
#include "engine/world/PointLight.h"

namespace hexfront {

/// Two lights whose reach wanders, as a fire's does.
class BonfireScript : public Component {
public:
    static void Describe(Fields<BonfireScript>& fields) {
        fields.Add("light1", &BonfireScript::m_light1).Add("light2", &BonfireScript::m_light2);
    }

private:
    void Awake() override {
        Run(FlickerCor(m_light1));
        Run(FlickerCor(m_light2));
    }

    static Task FlickerCor(Ref<PointLight> light) {
        while (true) {
            const float begin = light->Range();
            const float end = Random::Range(4.F, 10.F);
            const float seconds = Random::Range(0.5F, 3.F);
            // A segment has spent the frame in which it ended, so the next counts from the one after.
            co_await NextFrame();
            co_await Tween(seconds, [light, begin, end](float t) { light->SetRange(Lerp(begin, end, t)); });
        }
    }

    Ref<PointLight> m_light1;
    Ref<PointLight> m_light2;
};

}  // namespace hexfront
