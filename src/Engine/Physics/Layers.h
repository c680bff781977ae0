#pragma once

#include <cstdint>
#include <string_view>

namespace Engine::Layers {

/// A scene object is on one of 32 layers, which ray casts and other queries pick with a mask. Content names them, so
/// the names are the engine's: a layer that is not listed here can't be authored.
inline constexpr int Count = 32;
inline constexpr int Default = 0;

/// Throws for a name that is not listed.
int FromName(std::string_view name);
/// Empty for a layer that has no name.
std::string_view NameOf(int layer);
/// Every layer.
inline constexpr std::uint32_t All = ~0u;

} // namespace Engine::Layers
