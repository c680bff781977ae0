#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Fades, disables or makes untouchable its object and all below it. Groups within groups add up.
struct CanvasGroup final : Component {
    static void DeclareFields(Fields<CanvasGroup>& fields) {
        fields.Add("alpha", &CanvasGroup::alpha)
            .Add("interactable", &CanvasGroup::interactable)
            .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }

    float alpha = 1;
    /// When false, its controls still catch the pointer, but do nothing.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksRaycasts = true;
};

} // namespace Engine
