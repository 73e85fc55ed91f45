/*
 * Keeps entries as strings in memory, listed in the order in which they were first put.
 */
#pragma once

#include <map>

#include "engine/host/Archive.h"

namespace hexfront {

/// An archive that a test fills by hand.
class MemoryArchive final : public Archive {
public:
    void Put(const std::string& entry, std::string bytes) {
        // Putting an entry again replaces its bytes but does not list its name twice.
        if (m_bytes.insert_or_assign(entry, std::move(bytes)).second) m_entries.push_back(entry);
    }

    const std::vector<std::string>& Entries() const override { return m_entries; }

    std::optional<std::string> ReadEntry(const std::string& entry, std::size_t mostBytes) const override {
        const auto found = m_bytes.find(entry);
        // An entry larger than the limit is answered like a missing one; one of exactly that size
        // is still read.
        return found != m_bytes.end() && found->second.size() <= mostBytes ? std::optional(found->second)
                                                                           : std::nullopt;
    }

private:
    std::vector<std::string> m_entries;
    std::map<std::string, std::string> m_bytes;
};

}  // namespace hexfront
