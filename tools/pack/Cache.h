#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hexfront::pack {

/// Finished work, filed under a digest of everything that went into it. An entry never changes, so any number
/// of threads and packs may share one folder, and deleting it loses nothing but time.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The name of a picture's or a sound's entry. Besides `source` it covers the code that does the
    /// rendering.
    static std::string PictureKey(std::string_view source);
    static std::string SoundKey(std::string_view source);

    /// None when the entry is missing or damaged.
    std::optional<std::string> Find(const std::string& key) const;
    void Store(const std::string& key, std::string_view bytes) const;

    /// The entry, made now if it has to be. A failure is not remembered.
    std::optional<std::string> FindOrMake(const std::string& key,
                                          const std::function<std::optional<std::string>()>& make) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace hexfront::pack
