/*
 * Brings a component in line with its object's visibility and its own enabled flag. `CatchUp`
 * compares the wanted state with the current one and calls the hooks that are due, each inside
 * `Guard`, so that an exception is logged and the remaining steps still run.
 */
#include "engine/scene/Component.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "engine/task/Scheduler.h"

namespace hexfront {

void Component::SetActive(bool isActive) const {
    m_object->SetActive(isActive);
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // One that has not woken yet will catch up when its turn comes.
    if (m_isAwake) CatchUp();
}

TaskHandle Component::Run(Task task) {
    if (m_object->IsShown()) return Scheduler::Get().Run(std::move(task), *this);
    Log::Error("{} cannot run a task while {} is hidden", TypeName(typeid(*this)), m_object->Path());
    return {};
}

void Component::StopTasks() {
    if (m_taskCount > 0) Scheduler::Get().StopAllOf(*this);
}

// Any hook may show or hide the object again, so the state is read afresh after each.
void Component::CatchUp() {
    if (m_object->IsShown() && !m_isAwake) {
        // Set before the hook, so `Awake` runs once even if it throws, and a `SetEnabled` inside
        // it takes effect at once.
        m_isAwake = true;
        Guard([this] { Awake(); });
    }
    // Depends on visibility alone: disabling a component on a shown object leaves its tasks
    // running.
    if (!m_object->IsShown()) StopTasks();

    const bool shouldRun = m_isEnabled && m_object->IsShown();
    if (shouldRun == m_isRunning) return;
    // Also set before the hooks: if `OnEnable` disables the component, the nested call sees it
    // running and calls `OnDisable`.
    m_isRunning = shouldRun;
    if (shouldRun) {
        Stage::Get().Enlist(*this);
        Guard([this] { OnEnable(); });
    } else {
        Stage::Get().Delist(*this);
        Guard([this] { OnDisable(); });
    }
}

void Component::ReportException() const {
    std::string message = "an unknown exception";
    try {
        // Rethrows the exception being handled, so this may only be called from within a catch
        // block.
        throw;
    } catch (const std::exception& exception) {
        message = exception.what();
    } catch (...) {
    }
    const std::string where = fmt::format("in {} of {}", TypeName(typeid(*this)), m_object->Path());
    Log::Write({message, where, LogType::Exception});
}

}  // namespace hexfront
