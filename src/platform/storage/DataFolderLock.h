#pragma once

#include <filesystem>

#include "platform/storage/Descriptor.h"

namespace hexfront::platform {

/// Holds a data folder for one game, so that two never write the same save. The system lets go of it when the
/// process ends, however it ends.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws a `StartupError` when it cannot, or another game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    Descriptor m_file;
};

}  // namespace hexfront::platform
