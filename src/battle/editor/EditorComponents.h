#pragma once

namespace hexfront {

void RegisterEditorComponents();

}  // namespace hexfront
