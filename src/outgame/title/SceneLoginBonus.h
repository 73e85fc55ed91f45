#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

/// A calendar of login bonuses over the home screen. It only shows, and grants nothing.
class SceneLoginBonus : public SceneBaseScript {
public:
    static void Describe(Fields<SceneLoginBonus>& fields);

private:
    void Awake() override;

    /// A cell for each day.
    std::vector<Ref<Object>> m_objs;
    Ref<Button> m_button;
};

}  // namespace hexfront
