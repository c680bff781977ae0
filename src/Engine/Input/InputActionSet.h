#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Input/InputAction.h"

#include <map>

namespace Engine {

/// Authored actions, by name. They are enabled from the moment the set is loaded.
class InputActionSet final : public Asset {
public:
    static void DeclareFields(Fields<InputActionSet>& fields);
    void OnAfterLoad();

    /// Throws when there is none of that name.
    InputAction& FindAction(std::string_view name) const;

private:
    std::map<std::string, std::vector<InputAction::Binding>> actions;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

} // namespace Engine
