#pragma once

#include "engine/Prelude.h"

namespace hexfront {

class SDAnimScript;

/// One joint of a figure.
class RotateBone {
public:
    /// Takes the joint's place, raised by half of what its sprite is taller than wide, for its rest. The
    /// depth of a joint with `isBackFlip` changes sides when the figure turns its back.
    void SetTransform(Ref<Object> t, Ref<SDAnimScript> baseSD, bool isBackFlip);
    /// The angles count from the figure and not from the joint's parent, so they are mirrored with it.
    void SetRotate(float x, float y, float z) const;

private:
    Ref<Object> m_t;
    Ref<SDAnimScript> m_sd;
    Vec3 m_basePos{0};
    bool m_isBackFlip = false;
};

}  // namespace hexfront
