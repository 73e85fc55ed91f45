#pragma once

#include "pack/Content.h"

namespace hexfront::pack {

/// Runs every check: those of the assets, and those that know the rules of the game.
void CheckContent(const Content& content, Problems& problems);

/// Reads every table into its rows, and looks at what they say and name.
void CheckTables(const Content& content, Problems& problems);

/// Looks for the talk scripts and the characters' lines, and at what they say. The tables must be sound.
void CheckStory(const Content& content, Problems& problems);

/// Looks for what the code asks for by name, and for what templates name without loading it at once.
void CheckNames(const Content& content, Problems& problems);

/// The two checks below, which ask only what the engine needs and so suit any content, however little.
void CheckAssets(const Content& content, Problems& problems);

/// Builds each mesh, material, scene and template in an engine of its own, as the game would. No other engine
/// may be running.
void CheckBuilds(const Content& content, Problems& problems);

/// Takes the packages as the game takes them from the server, through the game's own check of a whole set,
/// and looks for entries larger than the game reads. For the whole game's content; no other engine may be
/// running.
void CheckPackages(const Content& content, Problems& problems);

/// Looks for characters that the fonts cannot draw, in everything that may be shown.
void CheckCharacters(const Content& content, Problems& problems);

}  // namespace hexfront::pack
