/*
 * Draws real frames in an offscreen window and checks the pixels that come back. A test fills
 * m_list with quads through Add, and Capture renders the list, keeps the frame for At and empties
 * the list for the next one. Pictures come from a CountingArchive, whose record of reads shows
 * when the renderer had to load one again. The texture budget holds just two of the small
 * pictures, so a third puts it under pressure.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "platform/video/Renderer.h"
#include "support/TempFolder.h"

namespace hexfront::platform {
namespace {

constexpr Color32 kOpaqueWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Colours may be off by 5 a channel for rounding in blending and filtering, but the frame has to
// be fully opaque.
MATCHER_P3(IsAbout, r, g, b, "") {
    constexpr int kTolerance = 5;
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= kTolerance &&
           arg.a == 255;
}

/// Answers every entry with one PNG, and counts how often each is read.
struct CountingArchive final : Archive {
    const std::vector<std::string>& Entries() const override { return reads; }
    std::optional<std::string> ReadEntry(const std::string& entry, std::size_t /*mostBytes*/) const override {
        reads.push_back(entry);
        // Runs before the bytes are handed over, so a test can see the renderer's state before the
        // picture is decoded.
        if (onRead) onRead();
        return png;
    }

    std::string png;
    mutable std::vector<std::string> reads;
    std::function<void()> onRead;
};

class Rendering : public testing::Test {
protected:
    static constexpr Rect kScreen{{0, 0}, {100, 60}};
    static constexpr std::size_t kPictureBytes = std::size_t{2} * 2 * sizeof(Color32);

    Rendering() {
        m_list.Reset(kScreen.max);
        // The pixels go row by row from the top: red and green above, blue and white below. The
        // extra brackets keep the macro from splitting its argument at the commas.
        EXPECT_TRUE((Bitmap{{2, 2}, {kRed, kGreen, kBlue, kOpaqueWhite}}.WritePng(m_folder / "picture.png")));
        m_archive->png = m_folder.Read("picture.png");
    }

    TexturePtr Picture(const char* name) { return std::make_shared<Texture>(Vec2i(2), m_archive, name); }

    void Add(Rect at, const TexturePtr& texture, Color32 color = kOpaqueWhite, Blend blend = Blend::Alpha) {
        // Texture rows count from the top and the screen from the bottom, hence 1 - y.
        const auto corner = [&](float x, float y) { return Vertex{at.At({x, y}), color, {x, 1 - y}}; };
        // The list gets a bare pointer, so the caller must keep the texture alive until Capture
        // has run.
        m_list.AddQuad(texture.get(), blend, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }

    void Capture() {
        m_frame = m_renderer.Capture(m_list).value();
        m_list.Reset(kScreen.max);
    }

    void Show(const std::vector<TexturePtr>& textures) {
        for (const TexturePtr& texture : textures) Add(kScreen, texture);
        Capture();
    }

    /// From the lower left, as the engine counts.
    Color32 At(int x, int y) const {
        // The frame's rows start at the top: in a frame 60 high, y = 59 is row 0.
        return m_frame.pixels.at((m_frame.size.y - 1 - y) * m_frame.size.x + x);
    }

    TempFolder m_folder;
    std::shared_ptr<CountingArchive> m_archive = std::make_shared<CountingArchive>();
    Window m_window{{16, 16}, Window::Mode::Offscreen};
    // Declared after the window it draws in, so that it is destroyed first.
    Renderer m_renderer{m_window, 2 * kPictureBytes};
    DrawList m_list;
    Bitmap m_frame;
};

TEST_F(Rendering, APictureStandsUprightAndIsFiltered) {
    Show({Picture("a")});
    EXPECT_EQ(At(0, 59), kRed);
    EXPECT_EQ(At(99, 59), kGreen);
    EXPECT_EQ(At(0, 0), kBlue);
    // The centre of this pixel lies at 50.5 of 100, just past the border between the two texels.
    // That mixes 49% red with 51% green, about 125 and 130.
    EXPECT_THAT(At(50, 59), IsAbout(125, 130, 0));
}

TEST_F(Rendering, BlendsAndClipsInOrder) {
    const auto white = std::make_shared<Texture>(Vec2i(1), kOpaqueWhite);
    // A quad without a texture must look the same as one with a plain white texture.
    for (const TexturePtr& texture : {TexturePtr(), TexturePtr(white)}) {
        Add({{0, 0}, {80, 60}}, texture, kRed);
        Add({{0, 0}, {20, 60}}, texture, {0, 255, 0, 128});
        m_list.SetClip({{40, 10}, {60, 20}});
        Add(kScreen, texture, {0, 0, 255, 128}, Blend::Additive);
        // This clip lies wholly off the screen, so the white quad that follows must not show at
        // all.
        m_list.SetClip({{-50, -50}, {-10, -10}});
        Add(kScreen, texture);
        Capture();

        // Green at 128 of 255 covers half the red. Additive blue, by contrast, leaves the red at
        // 255 and adds its own 128.
        EXPECT_THAT(At(10, 30), IsAbout(127, 128, 0));
        EXPECT_THAT((std::array{At(40, 10), At(59, 19)}), testing::Each(IsAbout(255, 0, 128)));
        // The clip takes in its lower edges and leaves out its upper ones: x = 40 and 59 are
        // inside, 39 and 60 outside.
        EXPECT_THAT((std::array{At(39, 10), At(40, 9), At(60, 19), At(59, 20)}), testing::Each(kRed));
        EXPECT_THAT(At(90, 30), IsAbout(0, 0, 0));
    }
}

TEST_F(Rendering, ClearPixelsLeaveNoDarkFringeAndRepaintingShows) {
    // Starts fully clear, with black as its hidden colour. Halfway to the white pixel that black
    // would show as grey on the white ground if filtering let it count.
    const auto painted = std::make_shared<Texture>(Vec2i(2, 1), Color32{});
    painted->EditPixels()[0] = kOpaqueWhite;
    Add(kScreen, nullptr);
    Show({painted});
    EXPECT_THAT(At(50, 30), IsAbout(255, 255, 255));

    // The texture has been drawn once already, so the new pixel shows only if the edit is passed
    // on.
    painted->EditPixels()[1] = kGreen;
    Show({painted});
    EXPECT_EQ(At(99, 30), kGreen);
}

TEST_F(Rendering, OverItsBudgetItDropsWhatWasDrawnLongestAgo) {
    TexturePtr a = Picture("a"), b = Picture("b"), c = Picture("c");
    // With room for two, c pushes out b, since a was drawn again in between. The second a is
    // therefore still held, and b has to be read anew in place of c.
    for (const TexturePtr& next : {a, b, a, c, a, b}) Show({next});
    EXPECT_THAT(m_archive->reads, testing::ElementsAre("a", "b", "c", "b"));

    Show({a, b, c});
    EXPECT_EQ(m_renderer.TextureBytes(), 3 * kPictureBytes) << "what a frame needs stays";
    // Once their last owner lets go, the memory of a and b is given back by the next frame, and c
    // remains.
    a = b = nullptr;
    Show({});
    EXPECT_EQ(m_renderer.TextureBytes(), kPictureBytes);
}

TEST_F(Rendering, MakesRoomBeforeItDecodesAPicture) {
    std::vector<std::size_t> held;
    m_archive->onRead = [this, &held] { held.push_back(m_renderer.TextureBytes()); };
    const TexturePtr a = Picture("a"), b = Picture("b"), c = Picture("c");
    for (const TexturePtr& next : {a, b, c}) Show({next});
    // At this point b and c are held and a is not. Both are part of this frame, so a is loaded on
    // top of them, over the budget.
    Show({a, b, c});
    EXPECT_THAT(held, testing::ElementsAre(0, kPictureBytes, kPictureBytes, 2 * kPictureBytes))
        << "what a frame draws is never dropped for another of its pictures";
    EXPECT_THAT(m_archive->reads, testing::ElementsAre("a", "b", "c", "a"));
}

TEST_F(Rendering, TallPicturesArriveWhole) {
    // Three bands of colour, as tall as several bands of rows each.
    constexpr Vec2i kSize{2, 192};
    Bitmap stripes = Bitmap::Blank(kSize);
    for (std::size_t pixel = 0; pixel < stripes.pixels.size(); ++pixel) {
        // Splits the 384 pixels into thirds, 64 rows to each colour.
        stripes.pixels[pixel] = std::array{kRed, kGreen, kBlue}[pixel * 3 / stripes.pixels.size()];
    }
    ASSERT_TRUE(stripes.WritePng(m_folder / "stripes.png"));
    m_archive->png = m_folder.Read("stripes.png");
    const auto painted = std::make_shared<Texture>(kSize, Color32{});
    std::ranges::copy(stripes.pixels, painted->EditPixels().begin());

    // The same stripes arrive by both routes, decoded from a file and painted in memory.
    for (const TexturePtr& texture : {Picture("stripes"), TexturePtr(painted)}) {
        Show({texture});
        EXPECT_THAT((std::array{At(50, 50), At(50, 30), At(50, 10)}),
                    testing::ElementsAre(kRed, kGreen, kBlue));
    }
}

TEST_F(Rendering, ADamagedPictureIsLeftOutAndReportedOnce) {
    int errors = 0;
    const Referent listener;
    Log::OnMessage().Add({&listener, [&errors](const LogMessage&) { ++errors; }});
    m_archive->png.resize(m_archive->png.size() / 2);
    const TexturePtr damaged = Picture("a");
    Show({damaged});
    // Drawing it again must not bring a second report, so the failure has to be remembered.
    Show({damaged});
    EXPECT_THAT(At(50, 30), IsAbout(0, 0, 0));
    EXPECT_EQ(errors, 1);
}

TEST(Screenshots, AreTheSameBytesInEveryRunAtAnySize) {
    const TempFolder folder;
    DrawList list;
    list.Reset({2400, 1080});
    // Slanted edges and colours that blend across the quad would bring out small differences
    // between runs.
    list.AddQuad(nullptr, Blend::Alpha,
                 {{{{3, 7}, kRed}, {{2399, 90}, kGreen}, {{2000, 1071}, kBlue}, {{50, 900}}}});
    for (const char* name : {"first.png", "second.png"}) {
        // The window is far smaller than the list, and the captured frame must take its size from
        // the list.
        Window window({16, 16}, Window::Mode::Offscreen);
        const Bitmap frame = Renderer(window).Capture(list).value();
        ASSERT_TRUE(frame.WritePng(folder / name));
        EXPECT_TRUE(Bitmap::FromPng(folder.Read(name)).value().pixels == frame.pixels);
        EXPECT_EQ(frame.size, Vec2i(2400, 1080));
        // The folder "nowhere" doesn't exist, and WritePng has to report that by its result.
        EXPECT_FALSE(frame.WritePng(folder / "nowhere" / name));
    }
    EXPECT_TRUE(folder.Read("first.png") == folder.Read("second.png"));
}

}  // namespace
}  // namespace hexfront::platform
