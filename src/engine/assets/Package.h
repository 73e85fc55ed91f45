#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/Time.h"
#include "engine/data/Value.h"
#include "engine/host/Archive.h"

namespace hexfront {

/// Something read from a package: shared, and never changed. A kind of asset knows its own entries, and has
///
///     static std::shared_ptr<const T> Load(Package&, std::string_view name);    // null when missing or
///     damaged
class Asset {
public:
    explicit Asset(std::string name) : m_name(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

/// An asset that was asked for without waiting. It is done from the next frame on.
class AssetRequest {
public:
    explicit AssetRequest(std::shared_ptr<const Asset> asset) : m_asset(std::move(asset)) {}

    bool IsDone() const { return Time::FrameCount() > m_frame; }

    /// Null until it is done, and when the package has no such `T`.
    template <class T>
    std::shared_ptr<const T> Result() const {
        return IsDone() ? std::dynamic_pointer_cast<const T>(m_asset) : nullptr;
    }

private:
    std::shared_ptr<const Asset> m_asset;
    std::uint64_t m_frame = Time::FrameCount();
};

/// An open asset package. Dropping it closes it; the assets that were loaded from it stay usable.
class Package {
public:
    /// Null when the file is not a package.
    static std::shared_ptr<Package> Open(const std::filesystem::path& file);

    explicit Package(std::shared_ptr<const Archive> archive) : m_archive(std::move(archive)) {}

    /// The same object every time; null when the package has no such `T`.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) {
        auto& loaded = m_loaded[typeid(T)];
        if (const auto known = loaded.find(name); known != loaded.end()) {
            return std::static_pointer_cast<const T>(known->second);
        }
        std::shared_ptr<const T> asset = T::Load(*this, name);
        if (asset) loaded.emplace(name, asset);
        return asset;
    }

    template <class T>
    AssetRequest LoadAsync(std::string_view name) {
        return AssetRequest(Load<T>(name));
    }

    const std::shared_ptr<const Archive>& GetArchive() const { return m_archive; }

    /// None when the entry is missing; also, with an error line, when it is not JSON or is larger than
    /// `mostBytes`.
    std::optional<Value> ReadJson(const std::string& entry, std::size_t mostBytes = kMostEntryBytes) const;

private:
    std::shared_ptr<const Archive> m_archive;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const Asset>, std::less<>>> m_loaded;
};

using PackagePtr = std::shared_ptr<Package>;

}  // namespace hexfront
