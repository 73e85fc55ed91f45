#pragma once

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/task/Pooled.h"

namespace hexfront {
namespace detail {

/// Has the running strand go on with `next` as soon as the current coroutine has suspended. Going back to the
/// scheduler between any two coroutines is what keeps the stack flat.
void ContinueWith(std::coroutine_handle<> next);

/// Logs the exception in flight and ends the running strand.
void FailRunningStrand();

struct PromiseBase : Pooled {
    struct ReturnToWaiter : std::suspend_always {
        std::coroutine_handle<> waiter;
        void await_suspend(std::coroutine_handle<> /*ended*/) const noexcept { ContinueWith(waiter); }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToWaiter final_suspend() const noexcept { return {{}, waiter}; }
    void unhandled_exception() {
        waiter = nullptr;
        FailRunningStrand();
    }

    std::coroutine_handle<> waiter;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

}  // namespace detail

/// A coroutine that advances with the frames and ends with a `T`. It does nothing until a component runs it
/// (`Component::Run`) or another task awaits it. An awaited task begins at once, and its waiter goes on in
/// the step in which it ends.
///
/// A task outlives the call that made it: take arguments by value, and never make one from a capturing
/// lambda. It can end at any wait, so clean-up belongs in destructors.
template <class T>
class [[nodiscard("a task does nothing until it is run or awaited")]] TaskOf {
public:
    struct promise_type : detail::Promise<T> {
        TaskOf get_return_object() { return TaskOf(Handle::from_promise(*this)); }
    };

    TaskOf() = default;
    TaskOf(TaskOf&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    TaskOf& operator=(TaskOf other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~TaskOf() {
        if (m_coroutine) m_coroutine.destroy();
    }

    auto operator co_await() && { return Awaiter{std::move(*this)}; }

private:
    friend class Strand;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        TaskOf task;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> waiter) const {
            task.m_coroutine.promise().waiter = waiter;
            detail::ContinueWith(task.m_coroutine);
        }
        T await_resume() const { return task.m_coroutine.promise().TakeResult(); }
    };

    explicit TaskOf(Handle coroutine) : m_coroutine(coroutine) {}

    Handle m_coroutine;
};

using Task = TaskOf<void>;

}  // namespace hexfront
