#pragma once

#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scenes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Duskar::Tools {

/// A launch of the game that nobody sees or hears, over a given content folder, that loads scenes only as far as their
/// objects' creation: no start, update or frame runs, so what is read is what was authored.
///
/// Errors that the engine logs while loading are kept, so that content the game would complain about is refused.
class HeadlessLaunch {
public:
    explicit HeadlessLaunch(const std::filesystem::path& content);
    ~HeadlessLaunch();
    HeadlessLaunch(const HeadlessLaunch&) = delete;
    HeadlessLaunch& operator=(const HeadlessLaunch&) = delete;

    /// Loads the scene alone, in place of those loaded before, or beside them. Throws for a scene that fails to load
    /// or logs an error while it loads.
    Engine::Scene& Load(const std::string& sceneName, Engine::LoadMode mode = Engine::LoadMode::Single);
    /// The errors logged since the last load or call, such as a table's lookup of a row that it lacks.
    std::vector<std::string> TakeErrors();

private:
    class Device;

    std::unique_ptr<Device> _device;
    std::unique_ptr<Engine::Runtime> _runtime;
};

} // namespace Duskar::Tools
