#pragma once

#include "Engine/Json/Fields.h"

namespace Telvo::Project::Base {

/// The kinds of thing that the purse counts.
enum class ResourceType { Coin = 0 };

/// So many of one kind.
template <class T>
struct ThingCounter {
    static void DeclareFields(Engine::Fields<ThingCounter>& fields) {
        fields.Add("type", &ThingCounter::type).Add("count", &ThingCounter::count);
    }

    T type{};
    int count = 0;
};

} // namespace Telvo::Project::Base
