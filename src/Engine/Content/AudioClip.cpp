/*
 * Finds a clip's samples: "Music/Theme.abc" becomes "Music/Theme.abc.wav" in the generated folder.
 */
#include "Engine/Content/AudioClip.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Runtime.h"

namespace Engine {

std::filesystem::path AudioClip::File() const {
    return Runtime::Current().Content().GeneratedFile(Path() + ".wav");
}

} // namespace Engine
