#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

struct png_struct_def;
struct png_info_def;

namespace hexfront::platform {

/// Decodes a PNG as 8-bit RGBA a band of rows at a time, first row at the top, so that a large picture need
/// never be held whole on its way to the graphics driver.
class PngReader {
public:
    /// Null when the bytes are not a PNG. They must outlive the reader.
    static std::unique_ptr<PngReader> Open(std::string_view bytes);

    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    Vec2i Size() const { return m_size; }

    /// The rows to read at a time. An interlaced picture has its first row only once its last pass is read,
    /// so it is read whole.
    int BandRows() const { return m_bandRows; }

    /// Fills `pixels`, whole rows of them, with the next rows: all that are left when it is interlaced. False
    /// when the picture is damaged or has fewer rows left; it then reads no more.
    [[nodiscard]] bool Read(std::span<Color32> pixels);

private:
    explicit PngReader(std::string_view bytes);

    bool ReadHeader();
    static void ReadBytes(png_struct_def* png, unsigned char* target, std::size_t count);

    std::string_view m_bytes;
    std::size_t m_offset = 0;
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    Vec2i m_size{0};
    int m_bandRows = 0;
    int m_passes = 1;
    int m_nextRow = 0;
    std::vector<unsigned char*> m_rows;
};

}  // namespace hexfront::platform
