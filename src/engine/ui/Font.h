#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"

namespace hexfront {

/// A typeface, stored as "NAME.ttf". Its measures are in ems: fractions of the font size.
class Font : public Asset {
public:
    static constexpr std::string_view kDefaultName = "BIZUDPGothic-Bold";

    struct Glyph {
        /// 0 for a character that the font lacks, which is drawn as a box.
        std::uint32_t index = 0;
        float advance = 0;
    };

    /// How much of each pixel a glyph covers, first row at the top.
    struct Bitmap {
        Vec2i size{0};
        /// Its upper left corner from the pen, with y up.
        Vec2i corner{0};
        std::vector<std::uint8_t> coverage;
    };

    struct Face;

    /// Asked for with or without ".ttf".
    static std::shared_ptr<const Font> Load(Package& package, std::string_view name);
    /// The built-in font of texts that name none.
    static std::shared_ptr<const Font> Default() { return Assets::BuiltIn<Font>(kDefaultName); }

    Font(std::string name, std::unique_ptr<Face> face);
    ~Font() override;

    /// Never the same for two fonts, even after one is gone.
    std::uint32_t Id() const { return m_id; }

    /// From the top of a line, which is one em high, down to its baseline.
    float Ascent() const;

    Glyph Find(char32_t character) const;
    /// The characters of the text that the font cannot draw, each once.
    std::string MissingCharacters(std::string_view text) const;

    /// The glyph at a size in pixels, grown by `spread` pixels all round for an outline.
    Bitmap Rasterise(std::uint32_t glyph, float pixelSize, float spread) const;

private:
    std::unique_ptr<Face> m_face;
    std::uint32_t m_id;
};

using FontPtr = std::shared_ptr<const Font>;

}  // namespace hexfront
