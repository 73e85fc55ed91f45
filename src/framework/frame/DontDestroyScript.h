#pragma once

#include "engine/Prelude.h"

namespace hexfront {

/// Lets its object survive scene changes.
class DontDestroyScript : public Component {
    void Awake() override { GetObject().KeepAcrossScenes(); }
};

class DontDestroyAddScript : public DontDestroyScript {};

}  // namespace hexfront
