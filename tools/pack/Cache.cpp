/*
 * Keeps each entry as one file, named by its key, that holds the bytes followed by a checksum.
 * Store appends the checksum and Find verifies and removes it, so callers never see it.
 */
#include "pack/Cache.h"

#include <fmt/core.h>
#include <zlib.h>

#include "pack/Files.h"

namespace hexfront::pack {
namespace {

// A CRC-32 has 32 bits, which is 8 hexadecimal digits; the padding in Seal keeps that length for
// small values.
constexpr std::size_t kSealLength = 8;

/// Ends each entry, so that one cut short by a power failure is never shipped.
std::string Seal(std::string_view bytes) {
    return fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string Cache::PictureKey(std::string_view source) {
    return Md5(HEXFRONT_PICTURE_CODE + Md5(source));
}

std::string Cache::SoundKey(std::string_view source) {
    return Md5(HEXFRONT_SOUND_CODE + Md5(source));
}

std::optional<std::string> Cache::Find(const std::string& key) const {
    std::optional<std::string> bytes = ReadIfPresent(m_folder / key);
    // An entry of exactly 8 bytes is valid: it is an empty value with its seal, and differs from a
    // missing one.
    if (!bytes || bytes->size() < kSealLength) return std::nullopt;
    const std::string seal = bytes->substr(bytes->size() - kSealLength);
    bytes->resize(bytes->size() - kSealLength);
    if (seal != Seal(*bytes)) bytes.reset();
    return bytes;
}

void Cache::Store(const std::string& key, std::string_view bytes) const {
    ReplaceFile(m_folder / key, std::string(bytes) + Seal(bytes));
}

std::optional<std::string> Cache::FindOrMake(const std::string& key,
                                             const std::function<std::optional<std::string>()>& make) const {
    std::optional<std::string> bytes = Find(key);
    if (!bytes && (bytes = make())) Store(key, *bytes);
    return bytes;
}

}  // namespace hexfront::pack
