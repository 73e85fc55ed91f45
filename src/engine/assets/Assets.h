#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/assets/Package.h"
#include "engine/core/Service.h"
#include "engine/core/TypeName.h"
#include "engine/data/Fields.h"

namespace hexfront {

/// The built-in resources, and the open packages in which templates find the assets they name.
class Assets : public Service<Assets> {
public:
    explicit Assets(PackagePtr builtIn) : m_builtIn(std::move(builtIn)) {}

    /// An asset shipped inside the app, by its path; null when there is none.
    template <class T>
    static std::shared_ptr<const T> BuiltIn(std::string_view path) {
        return Get().m_builtIn->Load<T>(path);
    }

    /// Lets templates name the package's assets for as long as someone else keeps it open.
    static void Mount(const PackagePtr& package) {
        std::erase_if(Get().m_mounted, [](const std::weak_ptr<Package>& each) { return each.expired(); });
        Get().m_mounted.push_back(package);
    }

    /// While it lives, templates find the assets of its packages alone, and not those mounted before it.
    class MountedOnly {
    public:
        explicit MountedOnly(const std::vector<PackagePtr>& packages)
            : m_before(std::exchange(Get().m_mounted, {packages.begin(), packages.end()})) {}
        MountedOnly(const MountedOnly&) = delete;
        MountedOnly& operator=(const MountedOnly&) = delete;
        ~MountedOnly() { Get().m_mounted = std::move(m_before); }

    private:
        std::vector<std::weak_ptr<Package>> m_before;
    };

    /// Looks among the built-in resources first, then in the mounted packages in order.
    template <class T>
    static std::shared_ptr<const T> Find(std::string_view name) {
        std::shared_ptr<const T> asset = BuiltIn<T>(name);
        for (const std::weak_ptr<Package>& mounted : Get().m_mounted) {
            if (asset) break;
            if (const PackagePtr package = mounted.lock()) asset = package->Load<T>(name);
        }
        return asset;
    }

private:
    PackagePtr m_builtIn;
    std::vector<std::weak_ptr<Package>> m_mounted;
};

/// A field that holds an asset is written as the asset's name.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(const Value& value, std::shared_ptr<const T>& asset, Reader& reader) {
        asset = nullptr;
        if (value.IsNull()) return;
        const auto* name = value.As<std::string>();
        if (name == nullptr) return reader.Fail(value, "expected the name of a " + TypeName(typeid(T)));
        asset = Assets::Find<T>(*name);
        if (!asset) reader.Fail(value, "there is no " + TypeName(typeid(T)) + " \"" + *name + "\"");
    }
    static bool IsEmpty(const std::shared_ptr<const T>& asset) { return !asset; }
};

namespace detail {
/// Logs the reader's problems under the entry's name, and answers whether there were none.
bool IsSound(const std::string& entry, const Reader& reader);
}  // namespace detail

/// Reads a JSON entry of a package as a record, for the `Load` of an asset. None when the entry is missing;
/// also, with an error line, when it does not fit. Unknown members are passed over, since a package may be
/// newer than the app.
template <class T>
std::optional<T> ReadRecord(const Package& package, const std::string& entry,
                            std::size_t mostBytes = kMostEntryBytes) {
    const std::optional<Value> value = package.ReadJson(entry, mostBytes);
    if (!value) return std::nullopt;
    T record{};
    Reader reader{.mode = Reader::Mode::Lenient};
    Codec<T>::Read(*value, record, reader);
    if (!detail::IsSound(entry, reader)) return std::nullopt;
    return record;
}

}  // namespace hexfront
