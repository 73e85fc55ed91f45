#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "pack/Bundle.h"
#include "pack/Drawing.h"

namespace hexfront::pack {

/// All of the content, read and rendered but not yet written: what the checks look at.
struct Content {
    /// Sources by their names. Every value remembers where it was written.
    using Documents = std::map<std::string, Value>;

    struct Text {
        std::filesystem::path file;
        std::string bytes;
    };
    using Texts = std::map<std::string, Text>;

    bool HasSprite(Drawing::Place place, const std::string& name) const {
        return sprites.contains({place, name});
    }

    /// The resource version, which heads the manifest.
    int version = 0;

    /// Each is a list of rows.
    Documents tables;
    Documents builtInTables;
    /// With their styles and nested templates written out.
    Documents templates;
    Documents scenes;
    Documents meshes;
    Documents materials;
    /// For each kind of asset, the names that the game's code asks for.
    Value namedByCode;

    /// The texts and the scripts, by their file names.
    Texts texts;
    Texts serverFiles;

    // What has a source is named here even if it failed to render, so that one fault gives one line.
    std::set<std::pair<Drawing::Place, std::string>> sprites;
    std::set<std::string> music;
    std::set<std::string> effects;

    std::map<std::string, Bundle> packages;
    Bundle builtIn;
};

/// The packages that the game waits for, whatever they hold.
namespace package {
inline constexpr const char* kFont = "font";
inline constexpr const char* kText = "text";
inline constexpr const char* kPictures = "othersprite";
inline constexpr const char* kAtlas = "atlas";
inline constexpr const char* kTemplates = "prefabs";
inline constexpr const char* kTest = "test";
inline constexpr const char* kEffects = "se";
inline constexpr const char* kMusic = "bgm";
inline constexpr const char* kFixed[]{kFont, kText, kPictures, kAtlas, kTemplates, kTest, kEffects, kMusic};
}  // namespace package

}  // namespace hexfront::pack
