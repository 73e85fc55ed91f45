#pragma once

#include <map>
#include <memory>

#include "engine/host/Archive.h"

namespace hexfront::pack {

/// A package while it is still in memory. The engine reads it as it would the file.
class Bundle final : public Archive {
public:
    void Put(const std::string& entry, std::string bytes);
    bool Has(const std::string& entry) const { return m_bytes.contains(entry); }
    std::size_t Size(const std::string& entry) const { return Has(entry) ? m_bytes.at(entry).size() : 0; }

    const std::vector<std::string>& Entries() const override { return m_entries; }
    std::optional<std::string> Read(const std::string& entry) const override;

    /// For a `Package`, which is given no share in the bundle and must not outlive it.
    std::shared_ptr<const Archive> Lend() const { return {std::shared_ptr<void>(), this}; }

    /// The bytes of its file, which depend on nothing but the entries.
    std::string Zip() const;

private:
    std::vector<std::string> m_entries;
    std::map<std::string, std::string> m_bytes;
};

}  // namespace hexfront::pack
