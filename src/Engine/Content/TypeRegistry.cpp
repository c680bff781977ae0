/*
 * Fills and searches the tables that lead from a name in the content to its class.
 */
#include "Engine/Content/TypeRegistry.h"

#include "Engine/Core/Format.h"

namespace Engine {

void TypeRegistry::Insert(Table& table, const AuthoredType& type) {
    // try_emplace keeps an entry that is already there, so adding the same class again does
    // nothing, and only a different class under that name throws.
    if (table.try_emplace(type.name, &type).first->second != &type) {
        throw std::logic_error(Format("two classes are registered as {}", type.name));
    }
}

const AuthoredType* TypeRegistry::Find(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found != table.end() ? found->second : nullptr;
}

} // namespace Engine
