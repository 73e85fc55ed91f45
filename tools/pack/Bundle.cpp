/*
 * Gathers named entries in memory and turns them into the bytes of a zip archive. Put fills a map
 * for lookup and a list for order; Zip walks the map, hands each entry to libzip and reads the
 * result back out of a memory source. Any libzip call that fails ends in an exception.
 */
#include "pack/Bundle.h"

#include <stdexcept>

#include <zip.h>

#include "pack/Own.h"

namespace hexfront::pack {
namespace {

void Require(bool isDone) {
    if (!isDone) throw std::runtime_error("cannot build a zip archive");
}

/// Pictures and sounds are compressed already, and inflating a font would slow every start of the game.
bool IsWorthDeflating(const std::string& entry) {
    return !entry.ends_with(".png") && !entry.ends_with(".ogg") && !entry.ends_with(".ttf");
}

void AddEntry(zip_t* archive, const std::string& entry, const std::string& bytes) {
    constexpr zip_uint16_t kFirstOfJanuary1980 = (1 << 5) | 1;
    // The final 0 leaves the bytes with the caller: libzip reads them only in zip_close, so they
    // must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    Require(added >= 0);
    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t method = IsWorthDeflating(entry) ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    Require(zip_set_file_compression(archive, index, method, 0) == 0);
    // A fixed date keeps the clock out of the archive, so equal entries give equal bytes.
    Require(zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0) == 0);
}

std::string ReadWhole(zip_source_t* source) {
    zip_stat_t status;
    Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    std::string bytes(status.size, '\0');
    Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

}  // namespace

void Bundle::Put(const std::string& entry, std::string bytes) {
    // Replacing an entry keeps its first place: putting a, b, a lists a, b.
    if (m_bytes.insert_or_assign(entry, std::move(bytes)).second) m_entries.push_back(entry);
}

std::optional<std::string> Bundle::ReadEntry(const std::string& entry, std::size_t mostBytes) const {
    return Size(entry) <= mostBytes && Has(entry) ? std::optional(m_bytes.at(entry)) : std::nullopt;
}

std::string Bundle::Zip() const {
    // The library writes nothing for an archive without entries, which is just a blank end record.
    constexpr std::size_t kBlankFields = 18;
    if (m_bytes.empty()) return "PK\5\6" + std::string(kBlankFields, '\0');

    const auto memory = Own<&zip_source_free>(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    Require(archive != nullptr);
    // zip_close releases the archive's hold on the source. This extra reference keeps the buffer
    // alive for ReadWhole.
    zip_source_keep(memory.get());
    // The map runs in order of name, so the order of the Puts does not show in the file.
    for (const auto& [entry, bytes] : m_bytes) AddEntry(archive, entry, bytes);
    Require(zip_close(archive) == 0);
    return ReadWhole(memory.get());
}

}  // namespace hexfront::pack
