#include "Engine/Core/Lifetime.h"

#include <vector>

namespace Engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

} // namespace

Lifetime::Lifetime() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        _id.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        _generations = table.generations.data();
    } else {
        _id.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    _id.generation = table.generations[_id.slot];
}

Lifetime::~Lifetime() {
    SlotTable& table = Slots();
    // A slot whose generation wraps to 0 is retired, so an old id can never come back to life.
    if (++table.generations[_id.slot] != 0) {
        table.freeSlots.push_back(_id.slot);
    }
}

std::size_t Lifetime::Count() {
    return Slots().generations.size() - Slots().freeSlots.size();
}

} // namespace Engine
