#include "engine/task/Scheduler.h"

#include <algorithm>

namespace hexfront {

TaskHandle Scheduler::Run(Task task, Component& owner) {
    Strand& strand = *m_strands.emplace_back(std::make_unique<Strand>(std::move(task), owner));
    strand.Step();
    return TaskHandle(&strand);
}

// Both walks go by index, because a step or a destructor may start further tasks.
void Scheduler::StopAllOf(const Component& owner) {
    for (std::size_t i = 0, count = m_strands.size(); i < count; ++i) {
        if (m_strands[i]->Owner() == &owner) m_strands[i]->Stop();
    }
}

void Scheduler::Step() {
    for (std::size_t i = 0, count = m_strands.size(); i < count; ++i) m_strands[i]->Step();
    std::erase_if(m_strands, [](const auto& strand) { return strand->IsStopped(); });
}

int Scheduler::TaskCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_strands, [](const auto& each) { return !each->IsStopped(); }));
}

}  // namespace hexfront
