#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace hexfront {

/// A sprite, or without one a plain colour, over the object's rectangle. It catches the pointer by default.
class Image : public Graphic {
public:
    enum class Mode {
        Simple,
        /// Keeps the sprite's border unstretched. A sprite without a border is drawn simply.
        Sliced,
        Tiled,
        /// Sliced, and cut to the fill amount.
        Filled,
    };

    /// How a sprite that is not sliced or tiled meets a rectangle of another shape. It keeps to the pivot.
    enum class Scaling { Stretch, Contain, Cover };

    /// The way in which a filled image grows. The two that turn start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    static void Describe(Fields<Image>& fields);

    Image() : Graphic(true) {}

    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    /// Shows another sprite for a while, as a pressed button does; null goes back to the image's own.
    void SetStandIn(SpritePtr sprite) { m_standIn = std::move(sprite); }
    /// For a picture that arrives later: draw nothing, and not the plain colour, while there is no sprite.
    void SetNeedsSprite(bool needsSprite) { m_needsSprite = needsSprite; }

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    void SetScaling(Scaling scaling) { m_scaling = scaling; }
    void SetFill(Fill fill) { m_fill = fill; }

    float FillAmount() const { return m_fillAmount; }
    /// Held within 0 to 1. What is not a number, such as 0 of 0, is 0.
    void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.F) : 0; }

    /// Gives the object the size of the sprite, if there is one.
    void SetNativeSize();

    void Draw(const UiView& view, DrawList& list) const override;
    std::optional<float> PreferredExtent(Axis axis) const override;

private:
    bool IsSliced(const Sprite& sprite) const;
    /// Where the whole of an unsliced sprite goes.
    Rect Frame(const Rect& rect, const Sprite& sprite) const;
    void Paint(const UiView& view, const Sprite* sprite, Color color, DrawList& list) const;

    SpritePtr m_sprite;
    SpritePtr m_standIn;
    Mode m_mode = Mode::Sliced;
    Scaling m_scaling = Scaling::Stretch;
    Fill m_fill = Fill::Right;
    float m_fillAmount = 1;
    Blend m_blend = Blend::Alpha;
    bool m_needsSprite = false;
};

}  // namespace hexfront
