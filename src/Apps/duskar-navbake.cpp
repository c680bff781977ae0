// Bakes the navigation tiles of one scene at build time: duskar-navbake <scene> <file>.
//
// The scene is loaded as the game loads it, with the game's classes, but only as far as its objects' creation: no
// start, update or frame runs, so nothing of the game moves before its solid things are read. A scene that logs an
// error while it loads is refused, as the game would complain of it.

#include "Desktop/DesktopApp.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Tools/Authoring/HeadlessLaunch.h"

#include <fmt/core.h>

#include <chrono>

namespace {

void Bake(const std::string& sceneName, const std::filesystem::path& file) {
    // The load would read an earlier bake of the scene; it is made anew anyway.
    std::filesystem::remove(file);

    Duskar::Tools::HeadlessLaunch launch(Desktop::InstalledContent({}).folder);
    Engine::Scene& scene = launch.Load(sceneName);

    const auto began = std::chrono::steady_clock::now();
    const Engine::NavMeshTiles tiles = Engine::NavMeshBaker::Bake(scene);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    std::filesystem::create_directories(file.parent_path());
    tiles.Write(file);
    fmt::print("duskar-navbake: {} tiles of {} in {:.0f} ms\n", tiles.tiles.size(), sceneName, took.count());
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fmt::print(stderr, "usage: duskar-navbake <scene> <file>\n");
        return EXIT_FAILURE;
    }
    try {
        Bake(arguments[1], arguments[2]); // NOLINT(*-pointer-arithmetic)
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "duskar-navbake: {}: {}\n", arguments[1], error.what()); // NOLINT(*-pointer-arithmetic)
        return EXIT_FAILURE;
    }
}
