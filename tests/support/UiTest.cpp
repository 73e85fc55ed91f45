/*
 * Drives the interface through the shared Input: a frame runs after each event pushed, so the
 * press and release of one tap fall in different frames. The constructor first puts the default
 * font among the host's built-in files.
 */
#include "support/UiTest.h"

#include <fstream>
#include <sstream>

#include "engine/ui/Font.h"
#include "pack/Sources.h"

namespace hexfront {

UiTest::UiTest() {
    const std::string file = std::string(Font::kDefaultName) + ".ttf";
    std::ostringstream font;
    font << std::ifstream(std::filesystem::path(pack::kFontFolder) / file, std::ios::binary).rdbuf();
    m_host.builtIn->Put(file, std::move(font).str());
}

Ref<Object> UiTest::Show(const std::string& yaml) {
    const Ref<Object> object = Build(yaml, m_canvas);
    RunFrames();
    return object;
}

void UiTest::Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void UiTest::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    RunSeconds(0.5F);
    Release(to);
}

SpritePtr UiTest::MakeSprite(SpriteFrame frame) {
    constexpr int kSide = 16;
    // Whatever area the caller gave is replaced by the whole texture; the frame's other fields are
    // kept.
    frame.pixels = {0, 0, kSide, kSide};
    return std::make_shared<Sprite>("test", std::make_shared<Texture>(Vec2i(kSide), Color32{}),
                                    std::move(frame));
}

testing::AssertionResult IsAt(const Rect& rect, Vec2 min, Vec2 max) {
    constexpr float kSlack = 0.05F;
    // The slack is a distance, not a limit per axis: a corner off by 0.03 both ways is 0.042 away
    // and passes, one off by 0.04 both ways is 0.057 away and fails.
    if (distance(rect.min, min) < kSlack && distance(rect.max, max) < kSlack)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("it is at ({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace hexfront
