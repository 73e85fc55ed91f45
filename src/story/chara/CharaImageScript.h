#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace hexfront {

struct UnitData;
struct UnitResultData;
struct UnitSkinRow;

/// A character's full-body picture, on every image on and below its object. It keeps its height and glides
/// back to where its template put it, so move its parent to move it. Template: `CharaImage`.
class CharaImageScript : public Component, public DragHandler {
public:
    /// The picture shows when it has arrived. `callback` is called then, and also when it turns out missing.
    void SetData(const UnitSkinRow& skinData, Color color, Action callback = nullptr);
    void SetData(const UnitSkinRow& skinData, Action callback = nullptr) {
        SetData(skinData, kWhite, std::move(callback));
    }
    /// The look at `skinIndex` of the unit's own list of looks.
    void SetData(int unitId, int skinIndex, Action callback = nullptr);
    void SetData(const UnitData& unitData);
    /// Slides in when it has arrived.
    void SetData(const UnitResultData& unitResultdata);

    void SetColor(Color color);
    void Hide();

    /// Vanishes for a moment, then fades in from the right.
    void SlideAnimation();

    /// In drag mode it goes to its parent's origin, and can be moved, and zoomed by pinch or wheel.
    void ChangeDragMode(bool isDragMode);

    void SetOnClickFunc(Action func);

    bool TakesDrags() const override { return m_isMode; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<Image>> Layers() const { return GetObject().GetAllInChildren<Image>(); }
    void Show(const SpritePtr& sprite, const UnitSkinRow& skin, Color color);
    Task _SlideAnimationCor();

    void Zoom();
    bool CanDrag() const;

    // Anchored positions, so that a picture at an edge stays there when the window changes its shape.
    Vec2 m_basePos{0};
    Vec2 m_goalPos{0};

    bool m_isMode = false;
    float m_defaultScale = 1;
    /// The pinch value, which is kept from one pinch to the next.
    float v = 1;
    /// How far apart the fingers were when the second came down.
    float backDist = 0;
    /// Set from a pinch until every finger is lifted.
    bool m_isLock = false;
    Vec2 beginPos{0};
    Vec2 dragBasePos{0};
};

}  // namespace hexfront
