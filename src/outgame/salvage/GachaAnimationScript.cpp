/*
 * Builds a field of cloned tiles once, on waking, and tilts the holder that carries them. A tile's
 * cell decides its look: nothing at all, a still shade, or a coroutine that fades it out and in
 * for as long as it runs. Apart from the field, a second coroutine lets an object it is given fall
 * until that object is gone.
 */
#include "outgame/salvage/GachaAnimationScript.h"

#include <array>
#include <cmath>

#include "data/MapPos.h"

namespace hexfront {
namespace {

/// The field reaches this many cells from its middle.
constexpr int kReach = 5;
// {2, 5} lies in the outermost row, which ShadeOf makes clear. It shows all the same, because
// AddTile looks here before it asks for a shade.
constexpr std::array<Vec2i, 4> kTwinkling{{{2, 2}, {-2, 3}, {-1, 2}, {2, 5}}};

}  // namespace

void GachaAnimationScript::Describe(Fields<GachaAnimationScript>& fields) {
    fields.Add("base2", &GachaAnimationScript::m_base2)
        .Add("tile", &GachaAnimationScript::m_tile)
        .Add("color", &GachaAnimationScript::m_color);
}

void GachaAnimationScript::Awake() {
    constexpr float kSlant = 20;
    // Columns run from -5 to 4 and rows from -5 to 5, which makes 110 tiles.
    for (int column = -kReach; column < kReach; ++column) {
        for (int row = -kReach; row <= kReach; ++row) AddTile({column, row});
    }
    m_base2->SetAngle(kSlant);
}

void GachaAnimationScript::AddTile(Vec2i cell) {
    constexpr float kPitch = 100;
    constexpr Vec2 kOffset{30, 0};
    constexpr float kPointUp = 90;
    constexpr Color kTwinkleColor{0.1F, 0.1F, 0.1F, 0.6F};

    const Ref<Object> tile = m_tile->GetObject().Clone(m_base2);
    tile->SetActive(true);
    tile->SetAngle(kPointUp);
    tile->SetLocalPosition(MapPosTranslateUtil::To3DPos(cell.x, cell.y, kPitch) + kOffset);

    const Ref<Image> image = tile->Get<Image>();
    if (cell.y == 0) {
        // The middle row is shrunk to nothing, which leaves a gap across the field.
        tile->SetLocalScale(0);
    } else if (std::ranges::count(kTwinkling, cell) > 0) {
        image->SetColor(kTwinkleColor);
        Run(_Cor(image));
    } else {
        image->SetColor(ShadeOf(cell));
    }
}

Color GachaAnimationScript::ShadeOf(Vec2i cell) const {
    constexpr int kTintedRow = 2;
    constexpr Color kBrightest{2, 2, 2, 1};
    if (std::abs(cell.y) == kReach) return kClear;
    // The factor grows from 1/10 in column -5 to 10/10 in column 4, so the field brightens from
    // one side to the other.
    const Color shade = kBrightest * (static_cast<float>(cell.x + kReach + 1) / (2 * kReach));
    return cell.y == kTintedRow ? (shade + m_color) * 0.5F : shade;
}

Task GachaAnimationScript::_Cor(Ref<Image> tile) {
    const Color color = tile->GetColor();
    float clock = Random::Range(0.2F, 2.6F);
    const float rate = Random::Range(0.5F, 2.F);
    while (true) {
        clock += Time::Delta();
        // While the sine is negative the clamp holds it at 0, so the tile keeps its full colour
        // for half of each cycle. A cycle lasts 2 pi times the rate, from about 3 to 12.6 seconds.
        tile->SetColor(Lerp(color, kClear, Clamp01(std::sin(clock / rate))));
        co_await NextFrame();
    }
}

Task GachaAnimationScript::SnowCor2(Ref<Object> flake) {
    constexpr float kDelay = 0.3F;
    constexpr float kPullPerFrame = 0.006F;
    constexpr Vec3 kSlope{1.2F, 1, 0};
    co_await Seconds(kDelay);
    for (float speed = 0; flake;) {
        speed -= kPullPerFrame;
        // The speed is below zero, so the positive slope leads left and down.
        flake->SetLocalPosition(flake->LocalPosition() + kSlope * speed);
        co_await NextFrame();
    }
}

}  // namespace hexfront
