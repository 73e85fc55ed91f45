/*
 * Keeps the system's list of enabled modules in enabling order, the latest last.
 */
#include "engine/ui/UiInputModule.h"

#include "engine/ui/UiSystem.h"

namespace hexfront {

void UiInputModule::OnEnable() {
    UiSystem::Get().m_inputModules.push_back(this);
}

void UiInputModule::OnDisable() {
    std::erase(UiSystem::Get().m_inputModules, this);
}

}  // namespace hexfront
