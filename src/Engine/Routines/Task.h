#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/Waits.h"

#include <concepts>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {

/// What all tasks share, whatever their result.
class TaskBase {
public:
    TaskBase(TaskBase&&) = default;
    TaskBase& operator=(TaskBase&&) = default;

    /// True once the routine has returned, failed or been stopped.
    bool IsDone() const { return _outcome->isDone; }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Suspend([this](RoutineHandle awaiter) { _outcome->awaiters.push_back(awaiter); });
    }

protected:
    TaskBase(RoutineHandle routine, std::shared_ptr<RoutineOutcome> outcome)
        : _routine(routine), _outcome(std::move(outcome)) {}
    ~TaskBase() = default;

    RoutineOutcome& OutcomeOrThrow() const {
        if (_outcome->error) {
            _outcome->errorSeen = true;
            std::rethrow_exception(_outcome->error);
        }
        return *_outcome;
    }

private:
    friend RoutineHandle Launch(TaskBase&& task);

    RoutineHandle _routine;
    std::shared_ptr<RoutineOutcome> _outcome;
};

/// Lets a routine go on without anybody waiting for it and without changing its owner. Its error is logged.
inline RoutineHandle Launch(TaskBase&& task) {
    const TaskBase taken = std::move(task);
    return taken._routine;
}

namespace Detail {

template <class T>
struct OutcomeWith : RoutineOutcome {
    std::optional<T> value;
};

template <class T>
class ReturningRoutine : public Routine {
public:
    void return_value(T value) { static_cast<OutcomeWith<T>&>(*_outcome).value = std::move(value); }

protected:
    explicit ReturningRoutine(Object* owner) : Routine(owner, std::make_shared<OutcomeWith<T>>()) {}
};

template <>
class ReturningRoutine<void> : public Routine {
public:
    void return_void() {}

protected:
    explicit ReturningRoutine(Object* owner) : Routine(owner, std::make_shared<RoutineOutcome>()) {}
};

} // namespace Detail

/// The result of a routine: a coroutine that runs at once up to its first wait and then resumes on the frame loop.
///
/// `co_await` it, or hand it to `Object::Run` or `Launch`. An error reaches whoever awaits the task, or else the log.
/// A member function of an `Object` (or a function whose first parameter is a reference to one) belongs to that object:
/// it goes on while the object is inactive and ends when it is destroyed, and whoever awaits it then resumes.
///
/// Take every other parameter by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task : public TaskBase {
public:
    class promise_type : public Detail::ReturningRoutine<T> {
    public:
        promise_type() : Detail::ReturningRoutine<T>(nullptr) {}

        template <std::derived_from<Object> Owner, class... Rest>
        explicit promise_type(Owner& owner, Rest&...)
            : Detail::ReturningRoutine<T>(const_cast<std::remove_const_t<Owner>*>(&owner)) {}

        Task get_return_object() {
            this->_frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->Handle(), this->_outcome);
        }
    };

    T await_resume() const { return Result(); }

    /// What the finished routine returned. Throws its error, or one of its own when it was stopped short of a value.
    T Result() const {
        [[maybe_unused]] RoutineOutcome& outcome = OutcomeOrThrow();
        if constexpr (!std::is_void_v<T>) {
            const std::optional<T>& value = static_cast<Detail::OutcomeWith<T>&>(outcome).value;
            if (!value) {
                throw std::runtime_error("a routine has not produced its result");
            }
            return *value;
        }
    }

private:
    using TaskBase::TaskBase;
};

} // namespace Engine
