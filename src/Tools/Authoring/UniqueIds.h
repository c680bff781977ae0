#pragma once

#include <unordered_set>
#include <vector>

namespace Duskar::Tools {

/// Numbers things so that no two share an id: the first holder of a positive id keeps it, and every other (an id of 0
/// or below, or a repeat) gets one more than the largest id so far. Ids handed out this way are not counted as seen,
/// so a later holder of one keeps it, as the editor's numbering did.
inline std::vector<int> UniqueIds(const std::vector<int>& ids) {
    std::vector<int> result = ids;
    if (ids.empty()) {
        return result;
    }
    int largest = ids.front();
    for (const int id : ids) {
        largest = std::max(largest, id);
    }
    std::unordered_set<int> seen;
    for (int& id : result) {
        if (id > 0 && seen.insert(id).second) {
            continue;
        }
        id = ++largest;
    }
    return result;
}

} // namespace Duskar::Tools
