#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Shows a value from 0 to 1 by how far a fill reaches, and where a handle stands, across their parents.
class Slider final : public Component {
public:
    static void DeclareFields(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Clamped; not-a-number counts as 0.
    void SetValue(float newValue);

private:
    void OnCreate() override { SetValue(value); }

    float value = 0;
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
};

} // namespace Engine
