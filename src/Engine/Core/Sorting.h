#pragma once

#include <algorithm>
#include <functional>

namespace Engine {

/// Sorts by ascending key and keeps the order among equals, for short lists. It allocates nothing, and unlike
/// libstdc++ 12's `std::stable_sort` it compiles without a deprecation warning.
template <class List, class Key>
void StableSortBy(List& list, Key key) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        std::rotate(std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), {}, key), next, next + 1);
    }
}

} // namespace Engine
