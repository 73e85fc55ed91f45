#pragma once

#include <utility>

#include "engine/scene/Object.h"
#include "engine/task/Answer.h"

namespace hexfront {
namespace detail {

template <class T>
Task DeliverCor(TaskOf<T> work, Callback<T> deliver) {
    deliver(co_await std::move(work));
}

}  // namespace detail

/// Runs `work` as a task of `owner`, and hands its result to whoever awaits this. So the work never outlives
/// its owner, and goes on if the waiter ends first. No answer comes from an owner that is on its way out: the
/// waiter would only turn to it again.
template <class T>
TaskOf<T> RunOn(Ref<Component> owner, TaskOf<T> work) {
    Answer<T> answer;
    if (owner) owner->Run(detail::DeliverCor<T>(std::move(work), answer));
    co_await Until([&] { return answer.HasCome() && owner && !owner->GetObject().IsDoomed(); });
    co_return co_await answer;
}

}  // namespace hexfront
