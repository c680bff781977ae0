#pragma once

#include "Engine/Content/TypeRegistry.h"

namespace Duskar {

/// The engine's classes and every component and asset of the game: all that its content may name.
Engine::TypeRegistry GameTypes();

/// The classes of the interface, by the part of it that they make up.
namespace InterfaceTypes {
/// The heads-up display and the numbers that float over fights.
void AddHud(Engine::TypeRegistry& types);
/// The mini-map and the entrance of each area.
void AddMap(Engine::TypeRegistry& types);
/// The inventory, the weapon pages, the stats and the settings.
void AddInventory(Engine::TypeRegistry& types);
/// The story, the lore and the explanations.
void AddStory(Engine::TypeRegistry& types);
/// The first minutes of a new game.
void AddOnboarding(Engine::TypeRegistry& types);
} // namespace InterfaceTypes

} // namespace Duskar
