#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class UiBrush;

/// Something that shows in its object's rectangle. An object has at most one.
class Graphic : public Component {
public:
    static void DeclareFields(Fields<Graphic>& fields) {
        fields.Add("color", &Graphic::color).Add("catchesPointer", &Graphic::catchesPointer);
    }

    virtual void Paint(UiBrush& brush, const Rect& rect) = 0;

    Color color;
    /// Multiplies all that it draws. It belongs to the button whose face this is, and leaves the colour to the game.
    Color stateTint;
    /// Whether a press in its rectangle stops here, to go to the nearest control at or above it.
    /// It does so even when it is fully transparent.
    bool catchesPointer = false;
};

} // namespace Engine
