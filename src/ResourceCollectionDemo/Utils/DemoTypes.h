#pragma once

#include "Engine/Content/TypeRegistry.h"

namespace ResourceCollectionDemo {

/// The engine's classes and every component and asset of the demo: all that its content may name.
Engine::TypeRegistry DemoTypes();

} // namespace ResourceCollectionDemo
