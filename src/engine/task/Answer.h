#pragma once

#include <optional>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/task/Waits.h"

namespace hexfront {

/// Stands for an answer that says nothing but "done".
struct Done {};

/// How a task waits for a callback. The answer turns into any callback whose arguments make a `T`, and that
/// callback is dropped if the task ends first:
///
///     Answer<SpritePtr> picture;
///     LoadPicture(name, picture);
///     m_image->SetSprite(co_await picture);
template <class T = Done>
class Answer : public Referent {
public:
    template <class... Args>
    operator Callback<Args...>() {
        return {this, [this](Args... args) { m_value.emplace(T{std::forward<Args>(args)...}); }};
    }

    /// An action that answers with `value`, for a question with one button to each answer.
    Action With(T value) {
        return {this, [this, value = std::move(value)] { m_value = value; }};
    }

    bool HasCome() const { return m_value.has_value(); }

    /// Costs no frame when the answer is there already.
    auto operator co_await() const { return Awaiter{Until(HasComeTest{this}), this}; }

private:
    struct HasComeTest {
        const Answer* answer;
        bool operator()() const { return answer->HasCome(); }
    };

    struct Awaiter : Until<HasComeTest> {
        const Answer* answer;
        T await_resume() const { return *answer->m_value; }
    };

    std::optional<T> m_value;
};

}  // namespace hexfront
