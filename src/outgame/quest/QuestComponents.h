#pragma once

namespace hexfront {

void RegisterQuestComponents();

}  // namespace hexfront
