/*
 * Loads a unit's picture through StreamingAssetManager and shows it on its image layers once it
 * arrives. The SetData overloads lead to one skin row, from which Show takes pivot and scale.
 * Update eases the object towards m_goalPos each frame, so dragging and drag mode change that goal
 * and not the position. Zoom runs in drag mode only and shares m_isLock with CanDrag, so that a
 * pinch does not also drag.
 */
#include "story/chara/CharaImageScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "player/Replies.h"
#include "player/UnitData.h"

namespace hexfront {
namespace {

constexpr float kGlideRate = 10;
constexpr float kMinScale = 0.5F;
constexpr float kMaxScale = 3;
constexpr float kScalePerNotch = 0.13F;
/// The pinch value runs from minus this to plus this.
constexpr float kPinchLimit = 5;
constexpr float kPixelsPerPinch = 1000;

}  // namespace

void CharaImageScript::Awake() {
    // Left at zero, the goal would make Update pull the picture away from its template's place.
    m_basePos = m_goalPos = GetObject().AnchoredPosition();
    // A picture that was given while the object was still hidden stays.
    for (const Ref<Image>& layer : Layers()) layer->SetEnabled(layer->GetSprite() != nullptr);
}

void CharaImageScript::SetData(const UnitSkinRow& skinData, Color color, Action callback) {
    // The row is captured as a copy, because the caller's reference may be gone when the picture
    // arrives.
    const auto onArrival = [this, skinData, color, callback](const SpritePtr& sprite) {
        if (sprite) Show(sprite, skinData, color);
        callback();
    };
    StreamingAssetManager::GetInstance()->LoadSpriteStand(skinData, {this, onArrival});
}

void CharaImageScript::SetData(int unitId, int skinIndex, Action callback) {
    const UnitSkinRow* skin = LocalDBAccesser::GetInstance()->GetUnitSkin(unitId, skinIndex);
    if (skin != nullptr) return SetData(*skin, std::move(callback));
    Log::Error("unit {} has no look {}", unitId, skinIndex);
    callback();
}

void CharaImageScript::SetData(const UnitData& unitData) {
    SetData(unitData.unit_id, unitData.unitSkinIndex);
}

void CharaImageScript::SetData(const UnitResultData& unitResultdata) {
    SetData(unitResultdata.unit_id, unitResultdata.unit_skin_index,
            {this, &CharaImageScript::SlideAnimation});
}

void CharaImageScript::Show(const SpritePtr& sprite, const UnitSkinRow& skin, Color color) {
    Object& object = GetObject();
    const float height = object.Size().y;
    // The height stays and the width follows the sprite's shape: a 600 by 1200 sprite at height
    // 800 becomes 400 wide.
    object.SetSize({sprite->Size().x * height / sprite->Size().y, height});
    object.SetPivot({skin.Stand_Pivot_X, skin.Stand_Pivot_Y});
    object.SetLocalScale(skin.Stand_Scale);
    for (const Ref<Image>& layer : Layers()) {
        layer->SetEnabled(true);
        layer->SetSprite(sprite);
    }
    SetColor(color);
}

void CharaImageScript::SetColor(Color color) {
    for (const Ref<Image>& layer : Layers()) layer->SetColor(color);
}

void CharaImageScript::Hide() {
    for (const Ref<Image>& layer : Layers()) {
        layer->SetEnabled(false);
        // Awake enables a layer that has a sprite, so the sprite must go too.
        layer->SetSprite(nullptr);
    }
}

void CharaImageScript::SlideAnimation() {
    Log::Info("slideAnimation");
    SetActive(true);
    // The window around it may have closed before the picture arrived.
    if (GetObject().IsShown()) Run(_SlideAnimationCor());
}

Task CharaImageScript::_SlideAnimationCor() {
    constexpr float kDelay = 0.8F;
    constexpr float kSeconds = 0.3F;
    constexpr Vec2 kOffset{400, 0};
    // Read before the wait, this is where the slide ends. The fade ends on white, which replaces
    // any other tint.
    const Vec2 base = GetObject().AnchoredPosition();
    SetColor(kClear);
    co_await Seconds(kDelay);
    co_await Tween(kSeconds, [this, base, start = base + kOffset](float t) {
        SetColor(Lerp(kClear, kWhite, t));
        GetObject().SetAnchoredPosition(Lerp(start, base, t));
    });
}

void CharaImageScript::SetOnClickFunc(Action func) {
    if (const Ref<Button> button = GetObject().GetInChildren<Button>()) button->SetOnClick(std::move(func));
}

void CharaImageScript::ChangeDragMode(bool isDragMode) {
    Object& object = GetObject();
    m_isMode = isDragMode;
    Input::SetMultiTouch(isDragMode);
    if (isDragMode) {
        // This is the anchored position at which the local one is zero: anchored 30 with local 130
        // gives -100.
        m_goalPos = object.AnchoredPosition() - Vec2(object.LocalPosition());
        m_defaultScale = object.LocalScale().x;
    } else {
        m_goalPos = m_basePos;
        object.SetLocalScale(m_defaultScale);
    }
}

void CharaImageScript::Update() {
    Object& object = GetObject();
    // At 60 frames a second this closes a sixth of the gap per frame. The clamp keeps a frame
    // longer than 0.1 seconds from overshooting.
    object.SetAnchoredPosition(
        Lerp(object.AnchoredPosition(), m_goalPos, Clamp01(Time::Delta() * kGlideRate)));
    if (m_isMode) Zoom();
}

void CharaImageScript::Zoom() {
    Object& object = GetObject();
    const std::span<const Touch> touches = Input::Touches();
    float scale = object.LocalScale().x + Input::Wheel().y * kScalePerNotch;
    if (touches.empty()) m_isLock = false;
    if (touches.size() == 2) {
        m_isLock = true;
        const float apart = distance(touches[0].position, touches[1].position);
        if (touches[1].phase == TouchPhase::Began) {
            backDist = apart;
        } else if (touches[0].phase == TouchPhase::Moved && touches[1].phase == TouchPhase::Moved) {
            // The distance counts from the start of the pinch, not from the last frame: fingers
            // 100 pixels wider add 0.1 on each frame in which both move.
            v = std::clamp(v + (apart - backDist) / kPixelsPerPinch, -kPinchLimit, kPinchLimit);
            // Maps -5 to 5 onto 0.5 to 3, so the initial value of 1 lies 0.6 of the way along and
            // gives 2.
            const float pinched = Lerp(kMinScale, kMaxScale, (v + kPinchLimit) / (2 * kPinchLimit));
            scale = v != 0 ? pinched : object.LocalScale().x;
        }
    }
    object.SetLocalScale(std::clamp(scale, kMinScale, kMaxScale));
}

// The lock outlasts the pinch itself, so the finger that lifts last does not drag the picture.
bool CharaImageScript::CanDrag() const {
    return m_isMode && !m_isLock && Input::Touches().size() <= 1;
}

void CharaImageScript::OnBeginDrag(const PointerEvent& event) {
    if (!CanDrag()) return;
    Log::Info("OnDragBegin");
    beginPos = event.position;
    // Taking the goal, not the current place, keeps the rest of an unfinished glide.
    dragBasePos = m_goalPos;
}

void CharaImageScript::OnDrag(const PointerEvent& event) {
    if (CanDrag()) m_goalPos = dragBasePos + event.position - beginPos;
}

}  // namespace hexfront
