#pragma once

#include <string>

namespace hexfront {

/// Texts under keys in named files, which survive a crash at any moment of a write.
class SaveStore {
public:
    enum class Status {
        Found,
        /// Nothing was ever stored under that file and key.
        Missing,
        /// Something is there, but it cannot be read.
        Unreadable,
    };

    struct Loaded {
        Status status = Status::Missing;
        std::string text;
    };

    virtual ~SaveStore() = default;

    /// Whether the file was ever stored, readable or not.
    virtual bool Exists(const std::string& file) = 0;

    virtual Loaded Load(const std::string& file, const std::string& key) = 0;

    /// What the key held before the last write.
    virtual Loaded LoadPrevious(const std::string& file, const std::string& key) = 0;

    /// How a write ended. Unless the text is `Stored`, safely on disk, the file holds wholly the old or
    /// wholly the new text.
    enum class Written {
        Stored,
        /// The file would have grown past what the store reads back, so the old text stays.
        TooLarge,
        Failed,
    };

    [[nodiscard]] virtual Written Save(const std::string& file, const std::string& key,
                                       const std::string& text) = 0;

    /// Keeps the file untouched under a name that nothing overwrites, and puts the previous copy in its
    /// place. For a text that cannot be read; false, with nothing changed, when there is no previous copy or
    /// it fails.
    [[nodiscard]] virtual bool RestorePrevious(const std::string& file) = 0;
};

}  // namespace hexfront
