/*
 * Finds a type's converter by a linear search in which the first match wins, and keeps the factory
 * for default settings in a launch static, so that SetDefault affects only later calls of Default.
 */
#include "Engine/Json/JsonSettings.h"

#include "Engine/Core/LaunchStatic.h"

namespace Engine {
namespace {

struct Defaults {
    std::function<JsonSettings()> factory;
};

} // namespace

const JsonConverterBase* JsonSettings::FindConverter(const std::type_info& type) const {
    for (const auto& converter : converters) {
        if (converter->Type() == type) {
            return converter.get();
        }
    }
    return nullptr;
}

JsonSettings JsonSettings::Default() {
    const auto& factory = LaunchStatic<Defaults>().factory;
    return factory ? factory() : JsonSettings();
}

void JsonSettings::SetDefault(std::function<JsonSettings()> factory) {
    LaunchStatic<Defaults>().factory = std::move(factory);
}

} // namespace Engine
