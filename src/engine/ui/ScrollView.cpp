/*
 * Moves a content object behind a window by drag, fling, wheel and scrollbar, and keeps it between
 * the positions that Limits works out. Moves go through MoveTo, which records the place in
 * `m_placed`; an anchored position that differs from it was set by other code. Update then leaves
 * the content alone until Settle, after the layout, adopts that position. Otherwise Update lets
 * fling, glide and spring run on unless a drag is under way. Both end in Announce, which tells the
 * listeners once for each new place.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace hexfront {

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5F;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kGlideRate = 20;
constexpr float kSpeedSmoothing = 20;

/// How much of the first bit of a drag past an end the content follows.
constexpr float kGive = 0.5F;
// Exponential decay never quite reaches zero, so below these two the movement is ended outright.
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5F;
/// Distances below this are rounding errors.
constexpr float kSlack = 0.01F;

/// The share of something decaying at `rate` that goes in this frame.
float DecayShare(float rate) {
    // Independent of the frame rate: two frames of half the length leave as much as one whole
    // frame. At a rate of 12 and 1/60 s the share is about 0.18.
    return 1 - std::exp(-rate * Time::UnscaledDelta());
}

/// How far the content goes past its end when pulled that far: never as far as `reach`.
Vec2 Resist(Vec2 pull, Vec2 reach) {
    // With a reach of 400, a pull of 100 moves the content 50 * 400 / 450, about 44. The lower
    // bound avoids dividing zero by zero in an empty window.
    return pull * kGive * reach / glm::max(glm::abs(pull) * kGive + reach, kSlack);
}

Vec2 PullFor(Vec2 overshoot, Vec2 reach) {
    // The inverse of Resist: an overshoot of about 44 with a reach of 400 gives back 100. The
    // lower bound of 1 keeps the divisor positive when the overshoot is as long as the reach.
    return overshoot * reach / (kGive * glm::max(reach - glm::abs(overshoot), 1.F));
}

Vec2 Within(Vec2 point, const Rect& rect) {
    return glm::clamp(point, rect.min, rect.max);
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::m_content)
        .MayBeEmpty()
        .Add("horizontal", &ScrollView::m_isHorizontal)
        .Add("vertical", &ScrollView::m_isVertical)
        .Add("horizontalBar", &ScrollView::m_horizontalBar)
        .MayBeEmpty()
        .Add("verticalBar", &ScrollView::m_verticalBar)
        .MayBeEmpty()
        .Add("elastic", &ScrollView::m_isElastic)
        .Add("inertia", &ScrollView::m_hasInertia)
        .Add("wheelStep", &ScrollView::m_wheelStep)
        .Add("onValueChanged", &ScrollView::m_hook);
}

void ScrollView::SetAxes(bool isHorizontal, bool isVertical) {
    m_isHorizontal = isHorizontal;
    m_isVertical = isVertical;
}

void ScrollView::SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar) {
    Bar(axis) = scrollbar;
    ListenToBar(axis);
}

Vec2 ScrollView::NormalizedPosition() const {
    // An axis without travel keeps these values, the left and the top. Otherwise a higher position
    // shows a lower part: between 0 and 600, position 450 gives 0.25.
    Vec2 fraction(0, 1);
    if (!Content()) return fraction;
    const Rect limits = Limits();
    for (const Axis axis : {kAxisX, kAxisY}) {
        const float travel = limits.Size()[axis];
        if (travel > kSlack) fraction[axis] = (limits.max - Content()->AnchoredPosition())[axis] / travel;
    }
    return fraction;
}

void ScrollView::SetNormalizedPosition(Axis axis, float fraction) {
    if (!Content()) return;
    // The content may have been filled a moment ago.
    UiSystem::LayOutNow(GetObject());
    ScrollTo(axis, fraction);
}

void ScrollView::ScrollTo(Axis axis, float fraction) {
    if (!Content()) return;
    Vec2 position = Content()->AnchoredPosition();
    position[axis] = Limits().At(Vec2(1 - Clamp01(fraction)))[axis];
    StopMovement();
    MoveTo(position);
}

void ScrollView::StopMovement() {
    m_velocity = Vec2(0);
    m_glide = Vec2(0);
}

bool ScrollView::Settle() {
    if (!Content()) return false;
    if (WasMovedByCode()) AdoptPosition();
    ShowOnBars();
    return Announce();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = Canvas::ScreenToLocal(GetObject(), event.pressPosition);
    if (!pointer || !Content()) return;
    const Vec2 position = Content()->AnchoredPosition();
    const Vec2 inside = Within(position, Limits());
    // A content caught past its end is stored at its unresisted pull, so that the first OnDrag
    // puts it back where it was instead of making it jump.
    m_drag = Drag{*pointer, inside + PullFor(position - inside, GetObject().Size())};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = Canvas::ScreenToLocal(GetObject(), event.position);
    if (!m_drag || !pointer || !Content()) return;
    const Vec2 before = Content()->AnchoredPosition();
    // Measured from the start of the drag and not from the last frame, so resistance is applied
    // once to the whole pull.
    const Vec2 pulled = m_drag->content + *pointer - m_drag->pointer;
    const Vec2 inside = Within(pulled, Limits());
    MoveTo(m_isElastic ? inside + Resist(pulled - inside, GetObject().Size()) : inside);

    if (!m_hasInertia || Time::UnscaledDelta() <= 0) return;
    const Vec2 speed = (Content()->AnchoredPosition() - before) / Time::UnscaledDelta();
    m_velocity = Lerp(m_velocity, speed, DecayShare(kSpeedSmoothing));
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!Content() || m_drag) return;
    // Most wheels have one axis, and it must serve a sideways list too.
    const Vec2 push = m_isVertical ? -notches : Vec2(notches.y - notches.x, 0);
    const Vec2 position = Content()->AnchoredPosition();
    m_velocity = Vec2(0);
    // Notches add to what is left of the glide, and the target is held within the limits, so quick
    // turns add up but do not run past an end.
    m_glide = Within(position + m_glide + push * m_wheelStep, Limits()) - position;
}

void ScrollView::Awake() {
    ListenToBar(kAxisX);
    ListenToBar(kAxisY);
}

void ScrollView::Update() {
    // What code has moved is judged after the layout, when the content has its final size.
    if (!Content() || WasMovedByCode()) return;
    if (!m_drag) {
        const Rect limits = Limits();
        const Vec2 position = Content()->AnchoredPosition();
        MoveTo({Coast(kAxisX, position.x, limits), Coast(kAxisY, position.y, limits)});
    }
    Announce();
}

void ScrollView::OnDisable() {
    m_drag.reset();
    // An empty place counts as moved by code, so the position is adopted afresh once the view runs
    // again.
    m_placed.reset();
    StopMovement();
}

void ScrollView::ListenToBar(Axis axis) {
    const Ref<Scrollbar> bar = Bar(axis);
    if (!bar) return;
    bar->OnValueChanged().Add({this, [this, axis, bar](float value) {
                                   // A bar that has been replaced still has this listener, and is
                                   // ignored here.
                                   if (Bar(axis) == bar) ScrollTo(axis, Along(bar->GetHeading(), value));
                               }});
}

// This goes by local positions, which hold even while a dialog that pops up is scaled to nothing.
Rect ScrollView::Limits() const {
    const Object& content = *Content();
    const Rect window = GetObject().LocalRect();
    Vec2 pivot(0);
    for (const Object* at = &content; at != nullptr && at != &GetObject(); at = at->Parent().Get()) {
        pivot += Vec2(at->LocalPosition());
    }
    // A smaller content counts as large as the window, which makes the travel zero and keeps the
    // minimum from exceeding the maximum, as the clamps need.
    const Vec2 size = glm::max(content.Size() * Vec2(content.LocalScale()), window.Size());
    // The bracket is the content's lower left corner. Take a window from 0 to 400 and a content
    // 1000 high with its pivot at the top, now at 550, and anchored position 150: the corner is at
    // -450, so the highest position is 600 and the lowest 0.
    const Vec2 highest = content.AnchoredPosition() + window.min - (pivot - size * content.Pivot());
    return {highest - (size - window.Size()), highest};
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 current = Content()->AnchoredPosition();
    m_placed = Vec2(m_isHorizontal ? position.x : current.x, m_isVertical ? position.y : current.y);
    Content()->SetAnchoredPosition(*m_placed);
}

void ScrollView::AdoptPosition() {
    const Vec2 position = Content()->AnchoredPosition();
    const Vec2 inside = Within(position, Limits());
    // The start of the drag shifts by as much as the code moved the content, or the next OnDrag
    // would take the move back.
    if (m_drag && m_placed) m_drag->content += inside - *m_placed;
    StopMovement();
    MoveTo(distance(position, inside) > kSlack ? inside : position);
}

float ScrollView::Coast(Axis axis, float position, const Rect& limits) {
    float& velocity = m_velocity[axis];
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    float& glide = m_glide[axis];
    // At 1/60 s a glide of 100 gives about 28 to this frame and keeps 72 for later ones.
    const float glideStep = std::abs(glide) < kRestingDistance ? glide : glide * DecayShare(kGlideRate);
    glide -= glideStep;
    position += glideStep + velocity * Time::UnscaledDelta();

    const float inside = std::clamp(position, limits.min[axis], limits.max[axis]);
    const float overshoot = position - inside;
    const bool isPastEnd = std::abs(overshoot) > kSlack;
    velocity -= velocity * DecayShare(isPastEnd ? kFrictionPastEnd : kFriction);

    if (!isPastEnd) return position;
    if (!m_isElastic || std::abs(overshoot) < kRestingDistance) return inside;
    // The spring takes back a share of the overshoot: at 1/60 s, 10 shrinks to about 8.2.
    return position - overshoot * DecayShare(kSpringRate);
}

void ScrollView::ShowOnBars() {
    for (const Axis axis : {kAxisX, kAxisY}) {
        const Ref<Scrollbar> bar = Bar(axis);
        if (!bar) continue;
        const float seen = GetObject().Size()[axis];
        const float travel = Limits().Size()[axis];
        // Seen plus travel is the whole content: a window of 400 with a travel of 600 gives a
        // handle of 0.4.
        bar->Show(Along(bar->GetHeading(), NormalizedPosition()[axis]),
                  travel > kSlack ? seen / (seen + travel) : 1);
    }
}

bool ScrollView::Announce() {
    // The place is noted before the listeners run, so if one of them scrolls again, a later call
    // announces that too.
    if (std::exchange(m_announced, m_placed) == m_placed) return false;
    m_hook();
    m_onValueChanged(NormalizedPosition());
    return true;
}

}  // namespace hexfront
