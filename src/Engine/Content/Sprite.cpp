/*
 * Locates the PNG that was built for a sprite and reads its pixel size from the file's header,
 * once per sprite.
 */
#include "Engine/Content/Sprite.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Format.h"
#include "Engine/Runtime.h"

#include <array>
#include <fstream>

namespace Engine {

std::filesystem::path Sprite::File() const {
    return Runtime::Current().Content().GeneratedFile(Path() + ".png");
}

Vec2 Sprite::Size() const {
    if (!_size) {
        // A PNG file has its width and height, big-endian, at bytes 16 and 20.
        std::array<char, 24> header{};
        // A file of fewer than 24 bytes fails here too. `_size` then stays empty, so the next call
        // tries again.
        if (!std::ifstream(File(), std::ios::binary).read(header.data(), header.size())) {
            throw std::runtime_error(Format("{}: the built picture {} can't be read", Path(), File().native()));
        }
        const auto number = [&](std::size_t at) {
            // Takes the low two of the four bytes, enough up to 65535: 00 00 02 80 gives 2 * 256 +
            // 128 = 640. Without the cast, a byte such as 80 could turn negative where char is
            // signed.
            return static_cast<unsigned char>(header[at + 2]) << 8 | static_cast<unsigned char>(header[at + 3]);
        };
        _size = Vec2(number(16), number(20));
    }
    return *_size;
}

} // namespace Engine
