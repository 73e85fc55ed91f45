#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/task/TaskHandle.h"

namespace hexfront {

/// Holds the running tasks and resumes them once a frame, in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    /// Runs the task's first step before returning.
    TaskHandle Run(Task task, Component& owner);

    void StopAllOf(const Component& owner);
    void Step();

    int TaskCount() const;

private:
    std::vector<std::unique_ptr<Strand>> m_strands;
};

}  // namespace hexfront
