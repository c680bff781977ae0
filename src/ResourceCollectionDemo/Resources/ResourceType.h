#pragma once

#include <cstdint>

namespace ResourceCollectionDemo {

/// The demo's own kinds of resource: of a node, of an inventory counter and of a task's requirement. Labels show
/// the value names.
enum class ResourceType : std::int32_t { Wood = 0, Stone = 1, Metal = 2, Gold = 3 };

} // namespace ResourceCollectionDemo
