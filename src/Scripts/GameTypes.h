#pragma once

#include "Engine/Content/TypeRegistry.h"

namespace Duskar {

/// The engine's classes and every component and asset of the game: all that its content may name.
Engine::TypeRegistry GameTypes();

} // namespace Duskar
