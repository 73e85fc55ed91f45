#pragma once

#include "engine/Prelude.h"

namespace hexfront {

/// The root component of a shared panel.
class UIBaseScript : public Component {
public:
    /// Called by the loader as soon as the panel's template is built.
    virtual void Init() {}
};

/// A component that binds itself to the widgets of its template once that is complete, pictures and all.
class ComponentObj {
public:
    virtual void UpdateComponent() = 0;

protected:
    ~ComponentObj() = default;
};

}  // namespace hexfront
