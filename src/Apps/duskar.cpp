/*
 * Registers the shared debug options before `RunApp` takes over, then runs the game from
 * `Initializer` and returns its exit code.
 */
#include "DebugOptions/LevelsDebugOptions.h"
#include "Desktop/DesktopApp.h"
#include "Engine/Core/DebugOptions.h"
#include "Scripts/GameTypes.h"

int main() {
    Engine::DebugOptions::Show(LevelsDebugOptions::Current());
    return Desktop::RunApp({
        .title = "Duskar",
        .name = "duskar",
        .version = DUSKAR_VERSION,
        .types = Duskar::GameTypes(),
        .firstScene = "Initializer",
    });
}
