/*
 * Lists a zip file's entry names once, on opening, and unpacks an entry only when it is asked for.
 * A read goes from the facts about the entry to its bytes and then its checksum, and gives none if
 * any step fails.
 */
#include "platform/storage/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

namespace hexfront::platform {
namespace {

/// The bytes of a link are the path it points to, not the asset that its name promises.
bool IsLink(zip* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
    // whose type bits 0xA000 mean a link.
    return zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
           system == ZIP_OPSYS_UNIX && ((attributes >> 16U) & S_IFMT) == S_IFLNK;
}

}  // namespace

std::shared_ptr<const Archive> ZipArchive::Open(const std::filesystem::path& file) {
    zip* opened = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return std::shared_ptr<const Archive>(opened != nullptr ? new ZipArchive(opened) : nullptr);
}

// Discarding closes the archive without ever writing to it.
ZipArchive::ZipArchive(zip* opened) : m_zip(opened, zip_discard) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(opened, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(opened, index, 0)) m_entries.emplace_back(name);
    }
}

std::optional<std::string> ZipArchive::Read(const std::string& entry) const {
    zip_stat_t facts{};
    // The stated size is checked before that much memory is set aside.
    if (zip_stat(m_zip.get(), entry.c_str(), 0, &facts) != 0 || facts.size > kMostEntryBytes ||
        IsLink(m_zip.get(), facts.index))
        return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_zip.get(), facts.index, 0),
                                                                 zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes(facts.size, '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is compared only by a read that meets the end.
    char beyond = 0;
    // Zero is the proper end; one means more data than stated, and a negative count an error such
    // as a wrong checksum.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace hexfront::platform
