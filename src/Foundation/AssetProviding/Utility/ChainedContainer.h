#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Orvane::AssetProviding::Utility {

/// The ordered members of a chain, for a derived class to walk.
template <class T>
class ChainedContainer {
public:
    void Add(std::shared_ptr<T> obj) { chainedObjects.push_back(std::move(obj)); }

    /// Removes the first occurrence, if there is one.
    void Remove(const std::shared_ptr<T>& obj) {
        if (const auto found = std::ranges::find(chainedObjects, obj); found != chainedObjects.end()) {
            chainedObjects.erase(found);
        }
    }

protected:
    using List = std::vector<std::shared_ptr<T>>;

    const List& ChainedObjects() const { return chainedObjects; }

private:
    List chainedObjects;
};

} // namespace Orvane::AssetProviding::Utility
