/*
 * Reads the host's memory figures afresh on each call and converts them to megabytes.
 */
#pragma once

#include "engine/host/Host.h"

namespace hexfront {

/// The program's memory, in megabytes.
class MemoryChecker {
public:
    static float Used() { return Megabytes(Host::Get().GetMemoryUse().usedBytes); }
    static float Total() { return Megabytes(Host::Get().GetMemoryUse().reservedBytes); }
    static float Unused() {
        const MemoryUse use = Host::Get().GetMemoryUse();
        // The bytes are unsigned, so without the cap a used figure above the reserved one would
        // wrap round to a huge number instead of giving 0.
        return Megabytes(use.reservedBytes - std::min(use.usedBytes, use.reservedBytes));
    }

private:
    static float Megabytes(std::uint64_t bytes) {
        // Drops any part of a kilobyte: 2047 bytes count as 1.
        const std::uint64_t wholeKilobytes = bytes / 1024;
        return static_cast<float>(wholeKilobytes) / 1024;
    }
};

}  // namespace hexfront
