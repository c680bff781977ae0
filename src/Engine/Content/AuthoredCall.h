#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A call that content binds to something that happens, such as a click:
/// `{"target": "@Popup", "operation": "OnFilterButtonClicked", "argument": 2}`.
/// The operation is one that a component of the target declares with `Fields::Operation`; loading checks that.
class AuthoredCall {
public:
    /// Does nothing once the target is gone.
    void Invoke() const;

private:
    friend struct Codec<AuthoredCall>;

    Handle<Component> _target;
    const FieldList::Operation* _operation = nullptr;
    int _argument = 0;
};

template <>
struct Codec<AuthoredCall> {
    static void Read(const JsonReader& reader, AuthoredCall& call);
    static void Write(const JsonWriter& writer, const AuthoredCall& call);
    static void Copy(const AuthoredCall& from, AuthoredCall& to, const Counterparts& counterparts);
};

} // namespace Engine
