#pragma once

#include "engine/ui/pointer/PointerTarget.h"

namespace hexfront {

/// The standard handling of the pointer: it turns presses into clicks and drags, and passes the wheel on.
class PointerRouter {
public:
    void Process();
    /// Ends the press under way, if any, without a click.
    void Cancel();

private:
    void Press();
    void Hold();
    void BeginDrag();
    void Release();

    PointerTarget<PressHandler> m_pressed;
    PointerTarget<DragHandler> m_grabbed;
    PointerEvent m_event;
    bool m_isDragging = false;
};

}  // namespace hexfront
