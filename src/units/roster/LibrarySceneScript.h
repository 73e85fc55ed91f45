#pragma once

#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

/// The reference room, a page that is only read.
class LibrarySceneScript : public SceneBaseScript {};

}  // namespace hexfront
