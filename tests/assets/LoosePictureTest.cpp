/*
 * Writes a blank PNG, takes it through bytes and texture to a sprite, and checks that missing or
 * malformed input gives nothing.
 */
#include <gtest/gtest.h>

#include "assets/LoosePicture.h"
#include "platform/video/Bitmap.h"
#include "support/TempFolder.h"

namespace hexfront {
namespace {

TEST(LoosePictures, APngFileBecomesAWholeSpriteAndAnythingElseIsRefused) {
    const TempFolder folder;
    const Vec2i size(300, 7);
    const platform::Bitmap picture = platform::Bitmap::Blank(size);
    ASSERT_TRUE(picture.WritePng(folder / "picture.png"));

    const std::string png = readPngFile(folder / "picture.png").value();
    const TexturePtr texture = BinaryToTExture(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->ReadPng(), folder.Read("picture.png"));
    EXPECT_EQ(Texture2dToSprite(texture)->Size(), Vec2(size));
    EXPECT_EQ(Texture2dToSprite(texture)->Pivot(), Vec2(0));

    EXPECT_FALSE(readPngFile(folder / "missing.png"));
    // The width is four big-endian bytes from offset 16, so 300 turns from 00 00 01 2c into ff 00
    // 01 2c, negative as a signed number. The 23 bytes below end one short of the height.
    const std::string negativeWidth = std::string(png).replace(16, 1, "\xff");
    for (const std::string& bytes : {std::string(), png.substr(0, 23), png.substr(1), negativeWidth})
        EXPECT_FALSE(BinaryToTExture(bytes)) << bytes.size();
}

}  // namespace
}  // namespace hexfront
