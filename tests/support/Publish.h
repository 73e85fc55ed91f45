#pragma once

#include <map>
#include <string>

#include "assets/Manifest.h"
#include "support/TempFolder.h"

// Changes to the packages in a server folder of the test's own.
namespace hexfront {

inline const std::string kPackageFolder = "AssetBundleData/Android/";

Manifest ServedManifest(const TempFolder& server);

/// Puts other bytes on the server as that package, and lists them in the manifest.
void Publish(const TempFolder& server, const std::string& package, const std::string& bytes);

/// The same package with some of its entries added or changed, given by entry name.
void PublishEntries(const TempFolder& server, const std::string& package,
                    const std::map<std::string, std::string>& entries);

/// The same for some of the UI templates, given as YAML by name.
void PublishTemplates(const TempFolder& server, const std::map<std::string, std::string>& templates);

}  // namespace hexfront
