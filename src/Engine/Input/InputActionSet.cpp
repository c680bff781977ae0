/*
 * Builds and enables an action for each authored entry after loading, and finds them by exact
 * name.
 */
#include "Engine/Input/InputActionSet.h"

#include "Engine/Core/Format.h"

namespace Engine {

void InputActionSet::DeclareFields(Fields<InputActionSet>& fields) {
    fields.Add("actions", &InputActionSet::actions);
}

void InputActionSet::OnAfterLoad() {
    for (const auto& [name, bindings] : actions) {
        // Each action has its own allocation, so references to it stay valid when the vector
        // grows.
        _actions.emplace_back(std::make_unique<InputAction>(name, bindings))->Enable();
    }
}

InputAction& InputActionSet::FindAction(std::string_view name) const {
    for (const auto& action : _actions) {
        if (action->Name() == name) {
            return *action;
        }
    }
    throw std::runtime_error(Format("{} has no action named '{}'", Path(), name));
}

} // namespace Engine
