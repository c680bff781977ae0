#pragma once

#include "Engine/Routines/Routine.h"

#include <functional>

// What a routine can `co_await`. Every wait lasts at least until the next frame.
namespace Engine {

/// A wait in game time. When a routine goes straight from one such wait into the next, the second is counted from
/// the moment the first fell due, so a loop of waits keeps its rhythm at any frame rate.
class [[nodiscard]] Delay : public std::suspend_always {
public:
    explicit Delay(Duration length) : _length(length) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Begin(frame.promise());
    }

private:
    void Begin(Routine& routine) const;

    Duration _length;
};

inline Delay Seconds(float seconds) {
    return Delay(ToDuration(seconds));
}

inline Delay Milliseconds(int milliseconds) {
    return Delay(std::chrono::milliseconds(milliseconds));
}

class [[nodiscard]] NextFrame : public std::suspend_always {
public:
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Begin(frame.promise());
    }

private:
    static void Begin(Routine& routine);
};

/// Waits until a condition holds, testing it once a frame. An error of the condition is thrown in the routine.
class [[nodiscard]] Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        Begin(frame.promise());
    }
    void await_resume() const;

    bool IsOver() noexcept;

private:
    void Begin(Routine& routine);

    std::function<bool()> _condition;
    std::exception_ptr _error;
};

} // namespace Engine
