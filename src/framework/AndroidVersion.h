#pragma once

#include "engine/host/Host.h"

namespace hexfront {

/// The installed app's version, as the server's version check knows it.
class AndroidVersion {
public:
    static AppVersion GetPackageInfo() { return Host::Get().GetAppVersion(); }
    static int GetVersionCode() { return GetPackageInfo().code; }
};

}  // namespace hexfront
