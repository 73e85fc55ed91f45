#pragma once

#include "engine/scene/Component.h"

namespace hexfront {

/// Takes the place of the standard handling of the pointer for as long as it runs. Of several, the one
/// enabled last is used.
class UiInputModule : public Component {
public:
    /// Once a frame, before any `Update`.
    virtual void Process() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hexfront
