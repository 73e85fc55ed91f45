#pragma once

#include "pack/Content.h"

namespace hexfront::pack {

/// Runs every check below.
void CheckContent(const Content& content, Problems& problems);

/// Builds each scene and template in an engine of its own, as the game would. No other engine may be running.
void CheckTemplates(const Content& content, Problems& problems);

/// Looks for characters that the fonts cannot draw, in everything that may be shown.
void CheckCharacters(const Content& content, Problems& problems);

}  // namespace hexfront::pack
