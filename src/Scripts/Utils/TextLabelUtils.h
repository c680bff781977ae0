#pragma once

#include "Engine/Tweening/Tween.h"
#include "Engine/UI/Label.h"

namespace Telvo::Ui::Utils {

class TextLabelUtils {
public:
    /// The short form of every stat, damage and reward: "0.25", "999", "1.2K", "1.234M".
    /// What is no finite number reads "Infinity", "-Infinity" or "NaN".
    static std::string GetValueRoundedReadyToPrint(float value);

    /// Counts the label from one number to the other in ten steps, a tenth of a second apart.
    static Engine::Tween Count(Engine::Handle<Engine::Label> label, float currentValue, float targetValue);
    /// From the number that it shows. Throws when its text is none.
    static Engine::Tween Count(Engine::Handle<Engine::Label> label, float targetValue);
};

} // namespace Telvo::Ui::Utils
