// Changes a package as libFuzzer asks, for the fuzzers that read whole packages.
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <zip.h>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

/// The entries of a zip file in memory; none when it is not one.
Entries ReadZip(const std::uint8_t* data, std::size_t size) {
    Entries entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (archive == nullptr) {
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t facts;
        zip_file_t* file = zip_stat_index(archive, index, 0, &facts) == 0 && facts.size < size * 64 + 4096
                               ? zip_fopen_index(archive, index, 0)
                               : nullptr;
        if (file == nullptr) continue;
        std::string bytes(facts.size, '\0');
        if (zip_fread(file, bytes.data(), bytes.size()) == std::ssize(bytes))
            entries.emplace_back(facts.name, bytes);
        zip_fclose(file);
    }
    zip_discard(archive);
    return entries;
}

/// A zip file of the entries, stored as they are; empty when libzip refuses.
std::string WriteZip(const Entries& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer == nullptr) return {};
    zip_source_keep(buffer);
    if (zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error)) {
        for (const auto& [name, bytes] : entries) {
            zip_source_t* entry = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            const zip_int64_t index = entry != nullptr ? zip_file_add(archive, name.c_str(), entry, 0) : -1;
            if (index < 0) zip_source_free(entry);
            if (index >= 0)
                zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        if (zip_close(archive) != 0) zip_discard(archive);
    }
    std::string zipped;
    zip_stat_t facts;
    if (zip_source_open(buffer) == 0) {
        if (zip_source_stat(buffer, &facts) == 0) {
            zipped.resize(facts.size);
            if (zip_source_read(buffer, zipped.data(), zipped.size()) != std::ssize(zipped)) zipped.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return zipped;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Each entry carries a checksum, so a change to its bytes alone reads as a damaged entry. Most changes are
// therefore made to one entry, and the package zipped anew around it; the rest damage the file itself.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    Entries entries = random() % 4 != 0 ? ReadZip(data, size) : Entries{};
    if (entries.empty()) return LLVMFuzzerMutate(data, size, maxSize);

    auto& [name, bytes] = entries[random() % entries.size()];
    std::string& changed = random() % 8 == 0 ? name : bytes;
    const std::size_t before = changed.size();
    changed.resize(before + maxSize / 4 + 1);
    changed.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(changed.data()), before, changed.size()));

    const std::string zipped = WriteZip(entries);
    if (zipped.empty() || zipped.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, zipped.data(), zipped.size());
    return zipped.size();
}
