#pragma once

#include "Engine/Core/Lifetime.h"

namespace Engine {

class Routine;
class RoutineHandle;
class TaskBase;

/// Something with an identity and an end: scene objects, components, assets, and any plain service that wants the same.
///
/// Others refer to an object through a `Handle`. Its subscriptions, tweens and routines end with it; a coroutine that
/// is a member function of an object belongs to that object from its first line.
class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _lifetime.Id(); }

    /// Lets a routine go on without anybody waiting for it. One that has no owner yet now ends with this object.
    RoutineHandle Run(TaskBase&& task);
    /// Ends every routine that belongs to this object.
    void StopRoutines();

private:
    friend class Routine;

    Lifetime _lifetime;
    Routine* _firstRoutine = nullptr;
};

} // namespace Engine
