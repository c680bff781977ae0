#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace Engine {

/// Refers to a routine without keeping it alive. Every operation does nothing once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return _id.IsAlive(); }
    /// Ends the routine where it waits. One that stops itself ends at its next wait.
    void Stop() const;

    /// For whatever the routine waits on: lets it go on now. `lateness` is how long after its due time that is.
    void Resume(Duration lateness = {}) const;
    /// The same, in the routines' next turn; for places where running game code would be a surprise.
    void ResumeSoon() const;

private:
    friend class Object;
    friend class Routine;

    RoutineHandle(ObjectId id, Routine& routine) : _id(id), _routine(&routine) {}
    void OfferOwner(Object& owner) const;

    ObjectId _id;
    Routine* _routine = nullptr;
};

/// How a routine ended. It is shared with the routine's `Task`, and so outlives the coroutine.
struct RoutineOutcome {
    RoutineOutcome() = default;
    /// Logs an error that nobody has awaited.
    ~RoutineOutcome();
    RoutineOutcome(const RoutineOutcome&) = delete;
    RoutineOutcome& operator=(const RoutineOutcome&) = delete;

    bool isDone = false;
    bool errorSeen = false;
    std::exception_ptr error;
    std::vector<RoutineHandle> awaiters;
};

/// The engine's side of a running coroutine: the base of every `Task`'s promise. Game code never names it.
///
/// It lives in the coroutine's frame, and hangs in a list of its owner, which destroys the frame when it ends.
/// A routine without an owner belongs to the scheduler, and so to the launch.
class Routine {
public:
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    RoutineHandle Handle() { return {_lifetime.Id(), *this}; }
    void Stop();

    /// What an awaitable does in `await_suspend`: `enlist` gets the handle through which to resume the routine.
    /// The awaitable may be gone when this returns.
    template <class Enlist>
    void Suspend(Enlist enlist) {
        _isWaiting = true;
        if (_mustStop) [[unlikely]] {
            Stop();
        } else {
            enlist(Handle());
        }
    }

    /// How many routines are running, in every launch; for watching that nothing piles up.
    static std::size_t Count() { return _count; }

    /// How long after its due time the routine's last wait ended.
    Duration Lateness() const { return _lateness; }

    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            frame.promise().Finish();
        }
    };
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _outcome->error = std::current_exception(); }

protected:
    Routine(Object* owner, std::shared_ptr<RoutineOutcome> outcome);
    ~Routine();

    std::coroutine_handle<> _frame;
    std::shared_ptr<RoutineOutcome> _outcome;

private:
    friend class RoutineHandle;

    void Finish();
    /// Destroys the coroutine's frame, and this object with it.
    std::shared_ptr<RoutineOutcome> End();
    void Link(Object& owner);
    void Unlink();

    static inline std::size_t _count = 0;

    bool _isWaiting = false;
    bool _mustStop = false;
    bool _hasOwner;
    Duration _lateness{};
    Lifetime _lifetime;
    Routine* _next = nullptr;
    Routine** _link = nullptr;
};

inline void RoutineHandle::Resume(Duration lateness) const {
    if (IsRunning()) {
        _routine->_isWaiting = false;
        _routine->_lateness = lateness;
        _routine->_frame.resume();
    }
}

} // namespace Engine
