/*
 * Follows one press from the frame in which it starts until it is released or canceled. The press
 * and the drag each go to their own nearest handler, so a button inside a scrolling list can have
 * both. `m_event` is shared by all the steps and is brought up to date before it is sent.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace hexfront {

namespace {

/// How far, in canvas units, a tap may slip before it is a drag.
constexpr float kDragThreshold = 12;

}  // namespace

void PointerRouter::Process() {
    m_event.position = Input::PointerPosition();
    if (Input::Wheel() != Vec2(0)) {
        PointerTarget<WheelHandler>::Nearest(UiSystem::TopHit(m_event.position))
            .Send(&WheelHandler::OnWheel, Input::Wheel());
    }

    if (Input::WasPressed()) return Press();
    if (Input::WasCanceled()) return Cancel();
    // This comes before the release, so that the last position still counts for the drag and for
    // whether the pointer is over the pressed handler.
    if (m_pressed || m_grabbed) Hold();
    if (!Input::IsHeld()) Release();
}

void PointerRouter::Press() {
    const Ref<Object> hit = UiSystem::TopHit(m_event.position);
    m_pressed = PointerTarget<PressHandler>::Nearest(hit);
    m_grabbed = PointerTarget<DragHandler>::Nearest(hit);
    m_event.pressPosition = m_event.position;
    m_event.isOverPressed = true;
    m_grabbed.Send(&DragHandler::OnGrab, m_event);
    m_pressed.Send(&PressHandler::OnPointerDown, m_event);
}

void PointerRouter::Hold() {
    // The slip is compared in canvas units: 30 pixels at a canvas scale of 2 are 15 units, which
    // is a drag.
    const float slip = distance(m_event.position, m_event.pressPosition) / Canvas::Scale();
    if (m_grabbed && !m_isDragging && slip > kDragThreshold) BeginDrag();

    // Handlers are compared, not hit objects, so sliding onto a child of the pressed button still
    // counts as being over it.
    m_event.isOverPressed =
        m_pressed &&
        PointerTarget<PressHandler>::Nearest(UiSystem::TopHit(m_event.position)).GetComponent() ==
            m_pressed.GetComponent();
    m_pressed.Send(&PressHandler::OnPointerHold, m_event);
    if (m_isDragging) m_grabbed.Send(&DragHandler::OnDrag, m_event);
}

void PointerRouter::BeginDrag() {
    m_isDragging = true;
    // Scrolling a list must not click the row that the finger happened to land on.
    if (m_pressed.GetObject() != m_grabbed.GetObject()) {
        // Emptying `m_pressed` also rules out the click, as `Release` then has no one to send it
        // to. When one object handles both, the press stays and a click can follow the drag.
        std::exchange(m_pressed, {}).Send(&PressHandler::OnPointerUp, m_event);
    }
    m_grabbed.Send(&DragHandler::OnBeginDrag, m_event);
}

void PointerRouter::Release() {
    // This also runs in frames without any press. The targets were emptied by then, so nothing is
    // sent twice.
    const PointerTarget<PressHandler> pressed = std::exchange(m_pressed, {});
    const PointerTarget<DragHandler> grabbed = std::exchange(m_grabbed, {});
    pressed.Send(&PressHandler::OnPointerUp, m_event);
    if (m_event.isOverPressed) pressed.Send(&PressHandler::OnPointerClick, m_event);
    if (std::exchange(m_isDragging, false)) grabbed.Send(&DragHandler::OnEndDrag, m_event);
}

void PointerRouter::Cancel() {
    m_event.isOverPressed = false;
    Release();
}

}  // namespace hexfront
