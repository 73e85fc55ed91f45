#pragma once

#include <string>

#include "engine/Prelude.h"
#include "framework/screens/ButtonEventType.h"

namespace hexfront {

/// The controller on the root of a screen's template. It wakes with its resource pack loaded and the previous
/// screen gone.
class SceneBaseScript : public Component {
public:
    /// True when the event was handled. It must not wait.
    virtual bool OnCallEvent(ButtonEventType /*type*/, int /*v1*/, int /*v2*/) { return false; }

    /// A sub-screen above this screen has closed.
    virtual void Resume() {}

    /// Begins and ends receiving button events.
    void Add();
    void Remove();

    /// Builds a further template beside the screen, which goes when the screen does.
    Task LoadUICor(std::string name, bool isActive);

protected:
    void OnDestroy() override;

private:
    Ref<Object> m_t;
};

}  // namespace hexfront
