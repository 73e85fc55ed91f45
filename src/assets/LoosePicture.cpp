/*
 * Turns the bytes of a loose PNG into a texture and then a sprite. A texture reads its picture
 * from an archive, so the bytes are wrapped in one that has a single entry.
 */
#include "assets/LoosePicture.h"

#include <fstream>
#include <sstream>

namespace hexfront {
namespace {

/// Hands out the same bytes under any name.
class OneEntry final : public Archive {
public:
    explicit OneEntry(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<std::string>& Entries() const override { return m_entries; }
    std::optional<std::string> ReadEntry(const std::string& /*entry*/, std::size_t mostBytes) const override {
        return m_bytes.size() <= mostBytes ? std::optional(m_bytes) : std::nullopt;
    }

private:
    std::string m_bytes;
    std::vector<std::string> m_entries{"picture.png"};
};

int BigEndian32(std::string_view bytes) {
    std::uint32_t number = 0;
    // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher bits.
    // Bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(number);
}

}  // namespace

std::optional<std::string> readPngFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

TexturePtr BinaryToTExture(std::string bytes) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    // Width and height are the first fields of a PNG's header chunk, four bytes each, so at least
    // 24 bytes must be there.
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < kHeightAt + 4) return nullptr;
    const std::string_view header = bytes;
    const Vec2i size(BigEndian32(header.substr(kWidthAt)), BigEndian32(header.substr(kHeightAt)));
    // A number of 2^31 or more came out negative, and is refused here with zero.
    if (size.x <= 0 || size.y <= 0) return nullptr;
    const auto archive = std::make_shared<OneEntry>(std::move(bytes));
    return std::make_shared<Texture>(size, archive, archive->Entries().front());
}

SpritePtr Texture2dToSprite(TexturePtr texture) {
    // Read before the texture is moved away below; the texture must not be null.
    const Vec2i size = texture->Size();
    const SpriteFrame whole{.pixels = {0, 0, size.x, size.y}, .size = size, .pivot = Vec2(0)};
    return std::make_shared<Sprite>("", std::move(texture), whole);
}

}  // namespace hexfront
