/*
 * Writes small pictures with libpng and checks that the reader gives their pixels back as RGBA.
 * Every entry of kKinds describes a picture twice, by the samples to store and by the colours to
 * expect: PngOf encodes the first, and the test compares what ReadAll returns with the second. A
 * new format therefore needs just another entry whose two functions agree. The last test covers
 * broken input and buffers of the wrong size.
 */
#include <functional>

#include <gmock/gmock.h>
#include <png.h>

#include "platform/video/PngReader.h"

namespace hexfront::platform {
namespace {

// Taller than a band, so that the rows arrive in more than one.
constexpr Vec2i kSize{5, 70};

/// A picture of one kind, by its stored samples and the colours they stand for.
struct Kind {
    const char* name;
    int colorType;
    int bitDepth;
    // Gives one value for each channel, in the order the file stores them and within the range of
    // bitDepth. For a palette picture, the single value is an index.
    std::function<std::vector<int>(int x, int y)> samples;
    std::function<Color32(int x, int y)> color;
    int interlace = PNG_INTERLACE_NONE;
};

int Level(int x, int y) {
    // Without the remainder the far corner would reach 4 * 50 + 69 * 3 = 407, too much for a byte.
    // It wraps to 151.
    return (x * 50 + y * 3) % 256;
}

const png_color kPalette[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// One entry fewer than the palette has colours. PNG allows that, and colours past the end of this
// table are opaque.
const png_byte kPaletteAlpha[] = {255, 128};

const Kind kKinds[] = {
    {"RGBA", PNG_COLOR_TYPE_RGBA, 8,
     [](int x, int y) {
         return std::vector{Level(x, y), y, 7, 200 - x};
     },
     [](int x, int y) {
         return Color32{std::uint8_t(Level(x, y)), std::uint8_t(y), 7, std::uint8_t(200 - x)};
     }},
    {"RGB", PNG_COLOR_TYPE_RGB, 8,
     [](int x, int y) {
         return std::vector{Level(x, y), y, 7};
     },
     [](int x, int y) {
         return Color32{std::uint8_t(Level(x, y)), std::uint8_t(y), 7, 255};
     }},
    {"RGB of 16 bits", PNG_COLOR_TYPE_RGB, 16,
     [](int x, int y) {
         // The green sample has its low byte full, which shows how 16 bits become 8: for y = 10 it
         // is 2815, which rounding to the nearest would turn into 11. The expected colour is 10,
         // so the low byte has to be dropped.
         return std::vector{Level(x, y) * 257, y * 256 + 255, 7 * 256};
     },
     [](int x, int y) {
         return Color32{std::uint8_t(Level(x, y)), std::uint8_t(y), 7, 255};
     }},
    {"grey", PNG_COLOR_TYPE_GRAY, 8, [](int x, int y) { return std::vector{Level(x, y)}; },
     [](int x, int y) {
         const auto level = std::uint8_t(Level(x, y));
         return Color32{level, level, level, 255};
     }},
    {"grey of 1 bit", PNG_COLOR_TYPE_GRAY, 1, [](int x, int y) { return std::vector{(x + y) % 2}; },
     [](int x, int y) {
         // The two levels of a 1-bit picture spread over the whole range, to 0 and 255.
         const auto level = std::uint8_t((x + y) % 2 * 255);
         return Color32{level, level, level, 255};
     }},
    {"grey and opacity", PNG_COLOR_TYPE_GRAY_ALPHA, 8,
     [](int x, int y) {
         // Opacity runs from 0 to 36. The grey level must come through unchanged even at x = 0,
         // where the pixel is fully clear.
         return std::vector{Level(x, y), 9 * x};
     },
     [](int x, int y) {
         const auto level = std::uint8_t(Level(x, y));
         return Color32{level, level, level, std::uint8_t(9 * x)};
     }},
    {"palette with opacity", PNG_COLOR_TYPE_PALETTE, 8, [](int x, int y) { return std::vector{(x + y) % 3}; },
     [](int x, int y) {
         const int index = (x + y) % 3;
         const png_color color = kPalette[index];
         return Color32{color.red, color.green, color.blue,
                        std::uint8_t(index < 2 ? kPaletteAlpha[index] : 255)};
     }},
    {"interlaced", PNG_COLOR_TYPE_RGBA, 8,
     [](int x, int y) {
         // The same pixels as the first kind, so that the order of the rows in the file is all
         // that differs.
         return std::vector{Level(x, y), y, 7, 200 - x};
     },
     [](int x, int y) {
         return Color32{std::uint8_t(Level(x, y)), std::uint8_t(y), 7, std::uint8_t(200 - x)};
     },
     PNG_INTERLACE_ADAM7},
};

void Append(png_struct* png, png_byte* data, std::size_t length) {
    // The pointer is the string that PngOf hands to png_set_write_fn. The library calls this many
    // times for one picture, so it has to append.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

/// Packs each row's samples, high bits first, as the format stores them.
std::string PngOf(const Kind& kind) {
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < kSize.y; ++y) {
        std::vector<png_byte>& row = rows.emplace_back();
        int bits = 0;
        for (int x = 0; x < kSize.x; ++x) {
            for (const int sample : kind.samples(x, y)) {
                if (kind.bitDepth == 16) {
                    // PNG stores 16-bit samples with the high byte first.
                    row.insert(row.end(), {png_byte(sample >> 8), png_byte(sample)});
                } else if (kind.bitDepth == 8) {
                    row.push_back(png_byte(sample));
                } else {
                    // A new byte starts at every eighth bit, and samples fill it from the top.
                    // With 1 bit each, the first goes to bit 7 and the fifth to bit 3, so the row
                    // 0, 1, 0, 1, 0 becomes 0x50.
                    if (bits % 8 == 0) row.push_back(0);
                    row.back() |= png_byte(sample << (8 - kind.bitDepth - bits % 8));
                    bits += kind.bitDepth;
                }
            }
        }
    }
    // Collected once the rows are complete, because a row's bytes can move while samples are being
    // added.
    std::vector<png_byte*> pointers;
    for (auto& row : rows) pointers.push_back(row.data());

    std::string bytes;
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(png);
    // The empty flush function is needed: given none, the library may use its own, which takes the
    // pointer for a FILE.
    png_set_write_fn(png, &bytes, &Append, [](png_struct* /*png*/) {});
    png_set_IHDR(png, info, kSize.x, kSize.y, kind.bitDepth, kind.colorType, kind.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Both tables must be set before png_write_info, which writes them ahead of the pixels.
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, kPalette, std::size(kPalette));
        png_set_tRNS(png, info, kPaletteAlpha, std::size(kPaletteAlpha), nullptr);
    }
    png_write_info(png, info);
    png_set_interlace_handling(png);
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// The whole picture, read band by band.
std::optional<std::vector<Color32>> ReadAll(PngReader& reader) {
    std::vector<Color32> pixels;
    std::vector<Color32> band(static_cast<std::size_t>(reader.Size().x * reader.BandRows()));
    for (int row = 0; row < reader.Size().y; row += reader.BandRows()) {
        // The last band is usually shorter. If a band had 32 rows, the 70 rows would come as 32,
        // 32 and 6.
        const int rows = std::min(reader.BandRows(), reader.Size().y - row);
        const std::span<Color32> next =
            std::span(band).first(static_cast<std::size_t>(rows * reader.Size().x));
        // The reader keeps its own place and moves on with every band, so a picture can be gone
        // through once per reader.
        if (!reader.Read(next)) return std::nullopt;
        pixels.insert(pixels.end(), next.begin(), next.end());
    }
    return pixels;
}

TEST(PngReader, GivesEveryKindOfPictureAsRgbaBandByBand) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::string png = PngOf(kind);
        const std::unique_ptr<PngReader> reader = PngReader::Open(png);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->Size(), kSize);
        // Interlaced rows are complete only after the last pass over the picture, so that kind
        // must come as a single band. The others must be split.
        EXPECT_EQ(reader->BandRows() < kSize.y, kind.interlace == PNG_INTERLACE_NONE);

        std::vector<Color32> expected;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) expected.push_back(kind.color(x, y));
        }
        EXPECT_THAT(ReadAll(*reader), testing::Optional(testing::ElementsAreArray(expected)));
        std::vector<Color32> beyond(kSize.x);
        EXPECT_FALSE(reader->Read(beyond)) << "no rows are left";
    }
}

TEST(PngReader, RefusesWhatIsNoPictureOrIsCutShort) {
    const std::string png = PngOf(kKinds[0]);
    EXPECT_EQ(PngReader::Open(""), nullptr);
    EXPECT_EQ(PngReader::Open("not a picture at all"), nullptr);
    // Twenty bytes hold the signature and the header chunk as far as the width, but not the
    // height.
    EXPECT_EQ(PngReader::Open(std::string_view(png).substr(0, 20)), nullptr) << "the header is cut";

    // The header is whole in this half, so opening succeeds and the damage comes to light while
    // reading.
    const std::unique_ptr<PngReader> cut = PngReader::Open(std::string_view(png).substr(0, png.size() / 2));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(ReadAll(*cut), std::nullopt);
    std::vector<Color32> row(kSize.x);
    EXPECT_FALSE(cut->Read(row)) << "it reads no more once damaged";

    const std::unique_ptr<PngReader> whole = PngReader::Open(png);
    // Six pixels for a picture five wide: one row and a bit.
    std::vector<Color32> partRow(kSize.x + 1);
    EXPECT_FALSE(whole->Read(partRow)) << "only whole rows";
}

}  // namespace
}  // namespace hexfront::platform
