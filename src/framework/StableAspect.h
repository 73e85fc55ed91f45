#pragma once

#include "engine/Prelude.h"
#include "engine/world/Camera.h"

namespace hexfront {

/// Keeps the whole of a 16:9 view in its object's camera: a wider screen gets bars at the sides, and a taller
/// one sees more above and below. Creating one also sets the frame rate back to the default, so it belongs
/// only in a scene that comes before the player's choice is applied.
class StableAspect : public Component {
public:
    static void Describe(Fields<StableAspect>& fields) { fields.Checks(TakesOwn<Camera>); }

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Camera> m_camera;
    Vec2i m_fittedScreenSize{0};
};

}  // namespace hexfront
