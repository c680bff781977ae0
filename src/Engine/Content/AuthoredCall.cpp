/*
 * Binds a call written in content to a component and one of its declared operations. Read looks
 * the operation up by name while loading, so a wrong name or argument fails there, and Invoke has
 * nothing left to search for.
 */
#include "Engine/Content/AuthoredCall.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

struct CallText {
    static void DeclareFields(Fields<CallText>& fields) {
        fields.Add("target", &CallText::target)
            .Add("operation", &CallText::operation)
            .Add("argument", &CallText::argument);
    }

    Handle<SceneObject> target;
    std::string operation;
    std::optional<int> argument;
};

} // namespace

void AuthoredCall::Invoke() const {
    if (Component* target = _target.Get()) {
        // The operation takes an untyped pointer. The cast yields the start of the whole object,
        // which may differ from the address of its Component part.
        _operation->invoke(dynamic_cast<void*>(target), _argument);
    }
}

void Codec<AuthoredCall>::Read(const JsonReader& reader, AuthoredCall& call) {
    const auto text = reader.As<CallText>();
    if (!text.target) {
        reader.Fail("'target' is missing");
    }
    // The first component that declares the name is taken, even if a later one declares it too.
    for (const auto& component : text.target->Components()) {
        const auto& operations = component->Type().fields.operations;
        const auto operation = std::ranges::find(operations, text.operation, &FieldList::Operation::name);
        if (operation == operations.end()) {
            continue;
        }
        if (operation->takesArgument != text.argument.has_value()) {
            reader.Fail(Format("{} takes {} argument", text.operation, operation->takesArgument ? "an" : "no"));
        }
        call._target = *component;
        // This points into the class's own list of operations, which must stay in place as long as
        // the call is used.
        call._operation = &*operation;
        call._argument = text.argument.value_or(0);
        return;
    }
    reader.Fail(Format("no component of '{}' has the operation '{}'", text.target->Name(), text.operation));
}

void Codec<AuthoredCall>::Write(const JsonWriter& writer, const AuthoredCall& call) {
    writer.Write(CallText{call._target->GetObject(), std::string(call._operation->name),
                          call._operation->takesArgument ? std::optional(call._argument) : std::nullopt});
}

void Codec<AuthoredCall>::Copy(const AuthoredCall& from, AuthoredCall& to, const Counterparts& counterparts) {
    to = from;
    // The assignment has copied the old target; this replaces it by way of the counterparts, so
    // that a copied tree can call its own component.
    Codec<Handle<Component>>::Copy(from._target, to._target, counterparts);
}

} // namespace Engine
