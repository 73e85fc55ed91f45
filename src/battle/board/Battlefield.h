#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "framework/ui/FieldChecks.h"

namespace hexfront {

class MapManager;

/// The land around the board, and the view of it.
class Battlefield : public Component {
public:
    struct Scenery {
        static void Describe(Fields<Scenery>& fields) {
            fields.Add("landscape", &Scenery::landscape).Add("tile", &Scenery::tile);
        }

        TemplatePtr landscape;
        MaterialPtr tile;
    };

    static void Describe(Fields<Battlefield>& fields) {
        fields.Add("camera", &Battlefield::m_camera)
            .Add("sceneries", &Battlefield::m_sceneries)
            .Checks(HasAny("sceneries", &Battlefield::m_sceneries));
    }

    /// Lays out the scenery of the quest's group, or the first for a quest that is in none.
    void Dress(int questId, const MapManager& map) const;

private:
    void Awake() override { m_fieldOfView = m_camera->FieldOfView(); }
    void Update() override;

    Ref<Camera> m_camera;
    /// By quest group.
    std::vector<Scenery> m_sceneries;
    /// The camera's, for a window of the canvas's own shape.
    float m_fieldOfView = 0;
};

}  // namespace hexfront
