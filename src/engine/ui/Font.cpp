/*
 * Loads typefaces through FreeType, measures their characters and renders glyphs to coverage
 * bitmaps. `Load` hands a font only a `Face` that passed `IsUsable`, so the other methods use the
 * open face without checking it. `Find` caches unscaled measures in the face, while `Rasterise`
 * sets the face's pixel size anew on each call and keeps no bitmap. Both work on state behind
 * `m_face`, so even the const methods change it.
 */
#include "engine/ui/Font.h"

#include <cmath>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/ui/text/TextLayout.h"

namespace hexfront {

namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // For example, 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

/// Replaces a glyph's shape with one that reaches `spread` pixels further.
void Grow(FT_Library library, FT_Glyph& glyph, float spread) {
    // When no stroker can be made the glyph keeps its shape, so the outline is merely not grown.
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success this frees the old glyph and puts the new one in `glyph`, which is why the
    // caller's pointer is passed by reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

Font::Bitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Font::Bitmap bitmap{.size = Vec2i(source.width, source.rows), .corner = {glyph.left, glyph.top}};
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        // `pitch` is the distance in bytes between rows and can exceed the width, so rows are
        // copied one by one to leave `coverage` without padding.
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    explicit Face(std::string file) : bytes(std::move(file)) {
        // A failure here or below leaves `face` null, which `IsUsable` reports.
        if (FT_Init_FreeType(&library) != 0) return;
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face);
    }
    // A copy would release the same library twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Closing the library closes its face as well. `bytes` is destroyed only after this body, so
    // the data outlives the face.
    ~Face() { FT_Done_FreeType(library); }

    bool IsUsable() const {
        // The comparison also keeps the divisor in `Ascent` above zero.
        return face != nullptr && FT_IS_SCALABLE(face) && face->ascender > face->descender;
    }

    /// FreeType reads from them for as long as the face is open.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};

FontPtr Font::Load(Package& package, std::string_view name) {
    constexpr std::string_view kExtension = ".ttf";
    // The extension is stripped first, so the code below sees a bare name and appends ".ttf"
    // exactly once.
    if (name.ends_with(kExtension))
        return package.Load<Font>(name.substr(0, name.size() - kExtension.size()));

    std::optional<std::string> file = package.GetArchive()->Read(std::string(name).append(kExtension));
    // A missing file gives null without a log entry; only one that cannot be used is logged.
    if (!file) return nullptr;
    auto face = std::make_unique<Face>(std::move(*file));
    if (face->IsUsable()) return std::make_shared<Font>(std::string(name), std::move(face));
    Log::Error("the font {} is damaged", name);
    return nullptr;
}

Font::Font(std::string name, std::unique_ptr<Face> face) : Asset(std::move(name)), m_face(std::move(face)) {
    static std::uint32_t s_lastId = 0;
    m_id = ++s_lastId;
}

// Defined here because destroying the `unique_ptr` needs the complete `Face`, which the header
// only declares.
Font::~Font() = default;

float Font::Ascent() const {
    const FT_FaceRec& face = *m_face->face;
    // The descender is normally negative: 880 and -120 give 880 / 1000 = 0.88.
    return static_cast<float>(face.ascender) / static_cast<float>(face.ascender - face.descender);
}

Font::Glyph Font::Find(char32_t character) const {
    // A character the font lacks is cached too, with index 0, so it is looked up only once.
    const auto [entry, isNew] = m_face->glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(m_face->face, character);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units and do not depend on the size `Rasterise` last set.
        // An advance of 500 with 1000 units to the em gives 0.5.
        FT_Get_Advance(m_face->face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / m_face->face->units_per_EM;
    }
    return glyph;
}

std::string Font::MissingCharacters(std::string_view text) const {
    std::string missing;
    while (!text.empty()) {
        // The bytes must be noted before `TakeCharacter` removes the character from `text`, which
        // is also what ends the loop.
        const std::string_view bytes = FirstCharacters(text, 1);
        const char32_t character = TakeCharacter(text);
        if (TextLayout::IsBlank(character) || Find(character).index != 0) continue;
        if (missing.find(bytes) == std::string::npos) missing += bytes;
    }
    return missing;
}

Font::Bitmap Font::Rasterise(std::uint32_t glyph, float pixelSize, float spread) const {
    // Light hinting sharpens the level strokes and leaves the widths, and so the layout, alone.
    constexpr FT_Int32 kFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    FT_Face face = m_face->face;
    FT_Glyph shape = nullptr;
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
    // point is a pixel. `FT_Get_Glyph` copies the shape out of the face's slot, so it can be grown
    // and freed on its own.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 || FT_Load_Glyph(face, glyph, kFlags) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (spread > 0) Grow(m_face->library, shape, spread);

    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // On success `shape` is the bitmap glyph that replaced the outline, on failure still the
    // outline. Either way one glyph is left to free.
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace hexfront
