#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/host/Archive.h"

namespace hexfront {

/// A picture for the renderer, first row at the top. A packed one holds only the way to its PNG, which the
/// renderer decodes when it is first drawn and again if it has dropped it meanwhile. A painted one holds
/// pixels.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(Vec2i size, std::shared_ptr<const Archive> archive, std::string entry)
        : m_size(size), m_archive(std::move(archive)), m_entry(std::move(entry)) {}

    Texture(Vec2i size, Color32 fill)
        : m_size(size), m_pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

    Vec2i Size() const { return m_size; }

    bool IsPacked() const { return m_archive != nullptr; }
    const std::string& Entry() const { return m_entry; }
    std::optional<std::string> ReadPng() const { return m_archive->Read(m_entry); }

    std::span<const Color32> Pixels() const { return m_pixels; }
    /// The pixels to paint on. The renderer uploads them again when it sees a new `Revision`.
    std::span<Color32> EditPixels() {
        ++m_revision;
        return m_pixels;
    }
    std::uint32_t Revision() const { return m_revision; }

private:
    Vec2i m_size;
    std::shared_ptr<const Archive> m_archive;
    std::string m_entry;
    std::vector<Color32> m_pixels;
    std::uint32_t m_revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace hexfront
