#pragma once

namespace hexfront {

/// Makes every component of the engine and the game known to templates. Calling it again does no harm.
void RegisterComponents();

}  // namespace hexfront
