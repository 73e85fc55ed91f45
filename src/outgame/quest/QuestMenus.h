#pragma once

#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"

// What the screens on the road to a battle have in common.
namespace hexfront {

/// Open a screen, with the sound of accepting or of cancelling.
void GoOnTo(SceneLoader::Scene scene);
void GoBackTo(SceneLoader::Scene scene);

void PlayMenuMusic();

/// Puts fuel, ammunition and diamonds in the header.
void ShowSortieCounters();

}  // namespace hexfront
