/*
 * Makes random identifiers from four 32-bit words and prints them in the usual UUID form. New
 * without a source draws on the system's random device; both forms then fix the version and
 * variant bits.
 */
#include "Engine/Core/Guid.h"

#include "Engine/Core/Format.h"
#include <random>

namespace Engine {
namespace {

class Entropy final : public RandomSource {
public:
    std::uint32_t Next() override { return _device(); }

private:
    std::random_device _device;
};

} // namespace

Guid Guid::New() {
    Entropy entropy;
    return New(entropy);
}

Guid Guid::New(RandomSource& source) {
    Guid guid;
    for (std::uint32_t& word : guid._words) {
        word = source.Next();
    }
    // The bits that mark a UUID as random (RFC 4122, version 4).
    guid._words[1] = (guid._words[1] & 0xFFFF0FFF) | 0x00004000;
    // Sets the top two bits to 10, so the fourth group of the text starts with 8, 9, a or b.
    guid._words[2] = (guid._words[2] & 0x3FFFFFFF) | 0x80000000;
    return guid;
}

std::string Guid::ToString() const {
    // The middle words are each split into halves: 0x12344567 as the second word prints as
    // "1234-4567". The last group joins the low half of the third word to the whole fourth.
    return Format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", _words[0], _words[1] >> 16, _words[1] & 0xFFFF,
                  _words[2] >> 16, _words[2] & 0xFFFF, _words[3]);
}

} // namespace Engine
