#include "Scripts/Utils/TextLabelUtils.h"

#include "Engine/Core/Format.h"
#include "Engine/Tweening/Sequence.h"

#include <charconv>
#include <cmath>

namespace Telvo::Ui::Utils {
namespace {

/// Every digit of a float that has no fraction. Adding 0 turns -0 into 0.
std::string Digits(float whole) {
    return Engine::Format("{:.0f}", static_cast<double>(whole) + 0.0);
}

/// Drops the last `dropped` digits, and shows the first `decimals` of them after a point unless they are all 0.
/// Done on the text, so that it holds beyond the reach of any integer.
std::string Shortened(const std::string& digits, std::size_t dropped, std::size_t decimals) {
    const std::string fraction = digits.substr(digits.size() - dropped, decimals);
    const bool showsFraction = fraction.find_first_not_of('0') != std::string::npos;
    return digits.substr(0, digits.size() - dropped) + (showsFraction ? "." + fraction : "");
}

} // namespace

std::string TextLabelUtils::GetValueRoundedReadyToPrint(float value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    // From here on down a float has no fraction to round, and a hundred times it might overflow.
    constexpr float AllWhole = -8'388'608;
    if (value < 1 && value > AllWhole) {
        return Engine::Format("{}", std::nearbyint(value * 100) / 100 + 0.0f);
    }

    std::string digits = Digits(std::trunc(value));
    if (value > 1'000'000) {
        return Shortened(digits, 6, 3) + "M";
    }
    return value > 1'000 ? Shortened(digits, 3, 1) + "K" : digits;
}

Engine::Tween TextLabelUtils::Count(Engine::Handle<Engine::Label> label, float currentValue, float targetValue) {
    constexpr int Steps = 10;
    const float step = (targetValue - currentValue) / Steps;
    label->text = Digits(std::round(currentValue));

    const Engine::Sequence sequence(*label);
    for (int i = 0; i < Steps; ++i) {
        currentValue += step;
        sequence.AppendCallback([label, currentValue] { label->text = Digits(std::round(currentValue)); })
            .AppendInterval(0.1f);
    }
    return sequence;
}

Engine::Tween TextLabelUtils::Count(Engine::Handle<Engine::Label> label, float targetValue) {
    float currentValue = 0;
    const char* last = label->text.data() + label->text.size();
    if (const auto [end, error] = std::from_chars(label->text.data(), last, currentValue);
        error != std::errc() || end != last) {
        throw std::invalid_argument(Engine::Format("'{}' is not a number to count from", label->text));
    }
    return Count(label, currentValue, targetValue);
}

} // namespace Telvo::Ui::Utils
