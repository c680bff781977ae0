/*
 * Holds the one list of debug members that the program shows, and groups it by category on
 * request.
 */
#include "Engine/Core/DebugOptions.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<DebugMember>& Shown() {
    static std::vector<DebugMember> members;
    return members;
}

} // namespace

// Replaces the whole list, so spans from Members and pointers from Categories that were obtained
// earlier must not be used afterwards.
void DebugOptions::Set(std::vector<DebugMember> members) {
    Shown() = std::move(members);
}

std::span<const DebugMember> DebugOptions::Members() {
    return Shown();
}

std::vector<DebugOptions::Category> DebugOptions::Categories() {
    std::vector<Category> categories;
    for (const DebugMember& member : Shown()) {
        // A linear search keeps categories in order of first mention: members in A, B, A give A
        // with the first and third, then B with the second.
        auto found = std::ranges::find(categories, member.category, &Category::name);
        if (found == categories.end()) {
            found = categories.insert(categories.end(), Category{member.category, {}});
        }
        found->members.push_back(&member);
    }
    return categories;
}

} // namespace Engine
