// A package of the package cache, opened as the game opens it, with every entry loaded as the asset that its
// name makes it.
#include <cstring>
#include <fstream>
#include <random>

#include <zip.h>

#include "FuzzEngine.h"
#include "data/tables/Entity_UnitParam.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Table.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Font.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "platform/storage/ScratchFolder.h"
#include "platform/storage/ZipArchive.h"

using namespace hexfront;

namespace {

/// A file of its own, in a folder of its own that goes when the run ends.
const std::filesystem::path& CachedFile() {
    static const platform::ScratchFolder folder;
    static const std::filesystem::path file = folder.Path() / "othersprite";
    return file;
}

std::string_view Stem(std::string_view entry, std::string_view suffix) {
    return entry.substr(0, entry.size() - suffix.size());
}

void LoadAsItsNameSays(Package& package, const std::string& entry) {
    package.Load<TextAsset>(entry);
    if (entry.ends_with(".spriteatlas")) {
        if (const SpriteAtlasPtr atlas = package.Load<SpriteAtlas>(entry)) atlas->GetSprite("");
    } else if (entry.ends_with(".sprite")) {
        package.Load<Sprite>(Stem(entry, ".sprite"));
    } else if (entry.ends_with(".ogg")) {
        package.Load<AudioClip>(Stem(entry, ".ogg"));
    } else if (entry.ends_with(".ttf")) {
        if (const FontPtr font = package.Load<Font>(Stem(entry, ".ttf"))) font->Find(U'戦');
    } else if (entry.ends_with(".mesh")) {
        package.Load<Mesh>(Stem(entry, ".mesh"));
    } else if (entry.ends_with(".material")) {
        package.Load<Material>(Stem(entry, ".material"));
    } else if (entry.ends_with(".table")) {
        package.Load<Table<UnitRow>>(Stem(entry, ".table"));
    } else if (entry.ends_with(".template")) {
        if (const TemplatePtr made = package.Load<Template>(Stem(entry, ".template"))) {
            Problems problems;
            if (const Ref<Object> built = made->Build(nullptr, problems)) built->Destroy();
        }
    }
}

}  // namespace

#ifdef HEXFRONT_LIBFUZZER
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
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    std::ofstream(CachedFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::shared_ptr<const Archive> archive = platform::ZipArchive::Open(CachedFile());
    if (!archive) return 0;
    // Mounted, so that its templates and materials find the sprites in it.
    const PackagePtr package = std::make_shared<Package>(std::move(archive));
    Assets::Mount(package);
    for (const std::string& entry : package->GetArchive()->Entries()) LoadAsItsNameSays(*package, entry);
    engine.RunFrames();
    return 0;
}
