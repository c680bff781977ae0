#pragma once

#include "Scripts/Core/LightManagement/DayNightCycleService.h"

namespace Telvo::Gameplay {

/// An authored pair: one thing for the day and one for the night.
template <class T>
struct ThingProvider {
    static void DeclareFields(Engine::Fields<ThingProvider>& fields) {
        fields.Add("dayThing", &ThingProvider::dayThing).Add("nightThing", &ThingProvider::nightThing);
    }

    const T& GetActiveOne() const { return DayNightCycleService::IsDay().Value() ? dayThing : nightThing; }

    T dayThing{};
    T nightThing{};
};

} // namespace Telvo::Gameplay
