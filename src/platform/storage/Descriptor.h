#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace hexfront::platform {

/// An open file or pipe, closed with this object. It tests false when it could not be opened.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    /// `flags` are those of open(2). No child process inherits the file.
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return m_number >= 0; }
    int Number() const { return m_number; }

    /// Stops once more than `mostBytes` have come.
    std::optional<std::string> ReadToEnd(
        std::size_t mostBytes = std::numeric_limits<std::size_t>::max()) const;
    [[nodiscard]] bool Write(std::string_view bytes) const;

    /// Some file systems tell only here that a write has failed.
    bool Close();

private:
    int m_number;
};

}  // namespace hexfront::platform
