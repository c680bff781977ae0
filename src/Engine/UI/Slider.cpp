/*
 * Shows the value through anchors alone: the fill stretches from 0 to it, and the handle has both
 * side anchors on it, so its width stays its own.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Math/Numbers.h"

namespace Engine {

void Slider::DeclareFields(Fields<Slider>& fields) {
    fields.Add("value", &Slider::value).Add("fill", &Slider::fill).Add("handle", &Slider::handle);
}

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (fill) {
        fill->anchors = {0, fill->anchors[1], value, fill->anchors[3]};
    }
    if (handle) {
        handle->anchors = {value, handle->anchors[1], value, handle->anchors[3]};
    }
}

} // namespace Engine
