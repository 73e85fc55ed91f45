#include "platform/video/PngReader.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include <png.h>

namespace hexfront::platform {
namespace {

constexpr int kBandRows = 64;
constexpr std::size_t kSignatureBytes = 8;
constexpr png_byte kOpaque = 0xff;

// The caller says what was wrong with a picture; the library's own words would only be noise.
[[noreturn]] void Fail(png_struct* png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void Ignore(png_struct* /*png*/, png_const_charp /*message*/) {}

}  // namespace

std::unique_ptr<PngReader> PngReader::Open(std::string_view bytes) {
    if (bytes.size() < kSignatureBytes ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignatureBytes) != 0) {
        return nullptr;
    }
    std::unique_ptr<PngReader> reader(new PngReader(bytes));
    return reader->m_info != nullptr && reader->ReadHeader() ? std::move(reader) : nullptr;
}

PngReader::PngReader(std::string_view bytes)
    : m_bytes(bytes), m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore)) {
    if (m_png != nullptr) m_info = png_create_info_struct(m_png);
}

PngReader::~PngReader() {
    png_destroy_read_struct(&m_png, &m_info, nullptr);
}

// Nothing that needs destroying may be made between a `setjmp` and the library's calls, which jump back there
// on an error.
bool PngReader::ReadHeader() {
    if (setjmp(png_jmpbuf(m_png)) != 0) return false;
    png_set_read_fn(m_png, this, ReadBytes);
    png_read_info(m_png, m_info);
    // Whatever its kind, eight bits of red, green, blue and opacity.
    png_set_expand(m_png);
    png_set_strip_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, kOpaque, PNG_FILLER_AFTER);
    m_passes = png_set_interlace_handling(m_png);
    png_read_update_info(m_png, m_info);

    m_size = {static_cast<int>(png_get_image_width(m_png, m_info)),
              static_cast<int>(png_get_image_height(m_png, m_info))};
    m_bandRows = m_passes > 1 ? m_size.y : std::min(kBandRows, m_size.y);
    return m_size.x > 0 && m_size.y > 0 &&
           png_get_rowbytes(m_png, m_info) == static_cast<std::size_t>(m_size.x) * sizeof(Color32);
}

bool PngReader::Read(std::span<Color32> pixels) {
    const auto width = static_cast<std::size_t>(m_size.x);
    const auto count = static_cast<int>(pixels.size() / width);
    const int left = m_size.y - m_nextRow;
    if (pixels.size() % width != 0 || count == 0 || count > left || (m_passes > 1 && count != left)) {
        m_nextRow = m_size.y;
        return false;
    }
    m_rows.resize(static_cast<std::size_t>(count));
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        m_rows[row] = reinterpret_cast<png_byte*>(&pixels[row * width]);
    }
    const int next = m_nextRow + count;
    // Until they are read, a jump back from the library leaves it unable to read on.
    m_nextRow = m_size.y;
    if (setjmp(png_jmpbuf(m_png)) != 0) return false;
    for (int pass = 0; pass < m_passes; ++pass) {
        png_read_rows(m_png, m_rows.data(), nullptr, static_cast<png_uint_32>(m_rows.size()));
    }
    m_nextRow = next;
    return true;
}

void PngReader::ReadBytes(png_struct* png, png_byte* target, std::size_t count) {
    auto& self = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > self.m_bytes.size() - self.m_offset) png_error(png, "the picture ends early");
    std::memcpy(target, self.m_bytes.data() + self.m_offset, count);
    self.m_offset += count;
}

}  // namespace hexfront::platform
