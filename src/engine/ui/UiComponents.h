#pragma once

namespace hexfront {

/// Makes every widget known to templates.
void RegisterUiComponents();

}  // namespace hexfront
